#pragma once

#include "engine/core/Handle.h"
#include "engine/tween/TweenHandle.h"
#include "ui/framework/ButtonFeedback.h"

namespace engine {
class GameObject;
}

// Fades a hover picture in while the pointer is over the button or it is selected. The picture is
// _HoverSprite's image; by default the object "HoverSprite" below the own object.
// ButtonNormalSprite is the same with the opposite fades and "NormalSprite".
class ButtonHoverSprite : public ButtonFeedback {
public:
    static constexpr float durTime = 0.8f;

    engine::Handle<engine::GameObject> _HoverSprite;

    void OnDisable() override;

protected:
    virtual const char *DefaultPath() const { return "HoverSprite"; }
    // Opacity at rest; the hover opacity is the other one.
    virtual float RestAlpha() const { return 0.0f; }

    void Setup() override;
    void Enter() override { FadeTo(1.0f - RestAlpha()); }
    void Exit() override { FadeTo(RestAlpha()); }
    void Select() override { FadeTo(1.0f - RestAlpha()); }
    void Deselect() override { FadeTo(RestAlpha()); }

private:
    void FadeTo(float alpha);

    engine::TweenHandle _tweener;
};
