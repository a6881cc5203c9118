/*
 * Keeps one local-position tween running on scaleTarget. Pointer and selection events end in
 * MoveTo, which kills the running tween before it starts the next, so the last event decides where
 * the node comes to rest. Setup has to record the rest position first, because disabling and
 * releasing outside the button return to it.
 */
#include "ui/framework/ButtonPosition.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

void ButtonPosition::Setup() {
    if (!scaleTarget)
        scaleTarget = transform();
    if (engine::Transform *target = scaleTarget.Get())
        m_startLocalPos = target->localPosition();
}

void ButtonPosition::MoveTo(const engine::Vector3 &position) {
    engine::Transform *target = scaleTarget.Get();
    if (!target)
        return;
    _last.Kill();
    _last = engine::Tweens::LocalMoveTo(target, position, duration);
}

void ButtonPosition::Down() {
    if (_isPointerDown)
        return;
    _isPointerDown = true;
    MoveTo(pressed);
}

void ButtonPosition::Up() {
    _isPointerDown = false;
    // hightlight is an absolute local position, not an offset from the rest position.
    MoveTo(_isPointerInside ? hightlight : m_startLocalPos);
}

void ButtonPosition::Select() {
    if (!_isPointerDown)
        MoveTo(hightlight);
}

void ButtonPosition::OnDisable() {
    _hasSelection = false;
    _isPointerDown = false;
    _isPointerInside = false;
    _last.Kill();
    if (engine::Transform *target = scaleTarget.Get(); target && target->localPosition() != m_startLocalPos)
        target->SetLocalPosition(m_startLocalPos);
    ClearSelection();
}
