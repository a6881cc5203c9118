#pragma once

#include "engine/core/Color.h"
#include "engine/core/Handle.h"
#include "engine/tween/TweenHandle.h"
#include "ui/framework/ButtonFeedback.h"

namespace engine {
class SpriteRenderer;
}

// Tints the first sprite renderer below the button toward the selection colour while the pointer
// is over it or it is selected.
class ButtonHoverColor : public ButtonFeedback {
public:
    static constexpr float durTime = 0.8f;
    static constexpr engine::Color _InitColor = engine::Color(1, 1, 1, 1);
    static constexpr engine::Color _SelectColor = engine::Color(1, 0.9882353f, 0.8745098f, 1);

    void OnDisable() override;

protected:
    void Setup() override;
    void Enter() override { ColorTo(_SelectColor); }
    void Exit() override { ColorTo(_InitColor); }
    void Select() override { ColorTo(_SelectColor); }
    void Deselect() override { ColorTo(_InitColor); }

private:
    void ColorTo(const engine::Color &to);

    engine::Handle<engine::SpriteRenderer> _MeshRender;
    engine::TweenHandle _tweener;
};
