#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/tween/TweenHandle.h"
#include "ui/framework/IToggleState.h"

namespace engine {
class Graphic;
}

class HButton;

// Tints a label toward _SelectColor while the button on the same object is toggled on. The
// template names the label in _HoverText; there is no default (a missing one is logged).
class ToggleLabelHoverColor : public engine::Component, public IToggleState {
public:
    float duration = 0.8f;
    engine::Handle<engine::Graphic> _HoverText;
    engine::Color _SelectColor = engine::Color(1, 0.9882353f, 0.8745098f, 1);

    void Awake() override;
    void ToggleState(bool isSelect) override;

private:
    HButton *LinkButton();

    engine::Handle<HButton> linkBtn;
    engine::Color _InitColor = engine::Color::White();
    engine::TweenHandle _tweener;
    bool m_Started = false;
};
