#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Vector3.h"
#include "engine/tween/TweenHandle.h"
#include "ui/framework/ButtonFeedback.h"

namespace engine {
class Transform;
}

// Moves scaleTarget (the own node by default) toward the viewer under the pointer or the
// selection and less far while pressed.
class ButtonPosition : public ButtonFeedback {
public:
    static constexpr float duration = 0.3f;

    engine::Handle<engine::Transform> scaleTarget;

    engine::Vector3 startPosition() const { return m_startLocalPos; }
    void OnDisable() override;

protected:
    void Setup() override;
    void Enter() override { MoveTo(hightlight); }
    void Exit() override { MoveTo(m_startLocalPos); }
    void Down() override;
    void Up() override;
    void Select() override;
    void Deselect() override { MoveTo(m_startLocalPos); }

private:
    void MoveTo(const engine::Vector3 &position);

    const engine::Vector3 hightlight = engine::Vector3(0, 0, -80);
    const engine::Vector3 pressed = engine::Vector3(0, 0, -30);
    engine::Vector3 m_startLocalPos;
    engine::TweenHandle _last;
};
