/*
 * Declares a feedback component that turns pointer and selection events into scale tweens on one
 * target. The handlers go through ScaleTo, and _last holds the running tween so that the next one
 * can replace it.
 */
#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Vector3.h"
#include "engine/tween/TweenHandle.h"
#include "ui/framework/ButtonFeedback.h"

namespace engine {
class Selectable;
class Transform;
} // namespace engine

// Scales scaleTarget (the own node by default) up under the pointer or the selection and down
// while pressed.
class ButtonScale : public ButtonFeedback {
public:
    engine::Handle<engine::Transform> scaleTarget;
    // These are absolute scales, not factors of the start scale: with the defaults a hover ends at
    // 1 and a press at 0.9.
    engine::Vector3 hightlight = engine::Vector3::One();
    engine::Vector3 pressed = engine::Vector3(0.9f, 0.9f, 0.9f);
    float duration = 0.2f;

    engine::Vector3 startScale() const { return m_Scale; }
    void OnDisable() override;

protected:
    void Setup() override;
    void Enter() override { ScaleTo(hightlight); }
    void Exit() override { ScaleTo(m_Scale); }
    void Down() override;
    void Up() override;
    void Select() override;
    void Deselect() override { ScaleTo(m_Scale); }

private:
    void ScaleTo(const engine::Vector3 &scale);

    engine::Vector3 m_Scale = engine::Vector3::One();
    engine::Handle<engine::Selectable> _CurrentBtn;
    engine::TweenHandle _last;
};
