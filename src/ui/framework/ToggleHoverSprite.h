#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/tween/TweenHandle.h"
#include "ui/framework/IToggleState.h"

namespace engine {
class Image;
}

class HButton;

// Fades a picture in while the button on the same object is toggled on (_HoverImage; by default
// the image at "HoverSprite" below). ToggleNormalSprite fades "NormalSprite" the other way.
class ToggleHoverSprite : public engine::Component, public IToggleState {
public:
    float duration = 0.8f;
    engine::Handle<engine::Image> _HoverImage;

    void Awake() override;
    void ToggleState(bool isSelect) override;

protected:
    virtual const char *DefaultPath() const { return "HoverSprite"; }
    virtual float RestAlpha() const { return 0.0f; }

private:
    HButton *LinkButton();

    engine::Handle<HButton> linkBtn;
    engine::TweenHandle _tweener;
    bool m_Started = false;
};
