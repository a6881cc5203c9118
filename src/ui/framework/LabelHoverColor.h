#pragma once

#include "engine/core/Color.h"
#include "engine/core/Handle.h"
#include "engine/tween/TweenHandle.h"
#include "ui/framework/ButtonFeedback.h"

namespace engine {
class Graphic;
}

// Tints a label (_Text, set on the template) toward _SelectColor while the pointer is over the
// button or it is selected.
class LabelHoverColor : public ButtonFeedback {
public:
    engine::Handle<engine::Graphic> _Text;
    float durTime = 0.8f;
    engine::Color _SelectColor = engine::Color(1, 0.9882353f, 0.8745098f, 1);

    void OnDisable() override;

protected:
    void Setup() override;
    void Enter() override { ColorTo(_SelectColor); }
    void Exit() override { ColorTo(_InitColor); }
    void Select() override { ColorTo(_SelectColor); }
    void Deselect() override { ColorTo(_InitColor); }

private:
    void ColorTo(const engine::Color &to);

    engine::Color _InitColor = engine::Color::White();
    engine::TweenHandle _tweener;
};
