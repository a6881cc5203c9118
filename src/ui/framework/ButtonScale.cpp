#include "ui/framework/ButtonScale.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Selectable.h"

void ButtonScale::Setup() {
    if (!scaleTarget)
        scaleTarget = transform();
    if (engine::Transform *target = scaleTarget.Get()) {
        _CurrentBtn = target->gameObject()->GetComponent<engine::Selectable>();
        m_Scale = target->localScale();
    }
}

// The start scale is read from scaleTarget, so scaleTarget is what moves. The last event decides
// where the animation ends.
void ButtonScale::ScaleTo(const engine::Vector3 &scale) {
    engine::Transform *target = scaleTarget.Get();
    if (!target)
        return;
    _last.Kill();
    _last = engine::Tweens::ScaleTo(target, scale, duration);
}

void ButtonScale::Down() {
    if (_isPointerDown)
        return;
    _isPointerDown = true;
    ScaleTo(pressed);
}

void ButtonScale::Up() {
    _isPointerDown = false;
    ScaleTo(_isPointerInside ? hightlight : m_Scale);
}

void ButtonScale::Select() {
    if (!_isPointerDown)
        ScaleTo(hightlight);
}

void ButtonScale::OnDisable() {
    _hasSelection = false;
    _isPointerDown = false;
    _isPointerInside = false;
    // Set at once: a tween on an object that is going inactive may never run.
    _last.Kill();
    if (engine::Transform *target = scaleTarget.Get(); target && target->localScale() != m_Scale)
        target->SetLocalScale(m_Scale);
    ClearSelection();
}
