/*
 * Enabling rewinds the clock and puts the moving part at its start point; each update then pulls
 * it toward the target's current position, so a moving target is followed, until the clock passes
 * the duration and the part is hidden.
 */
#include "battle/skill/EffectPathController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/runtime/Engine.h"

void EffectPathController::OnEnable() {
    _tick = 0.0f;
    engine::Transform *part = go.Get();
    if (!part)
        return;
    part->gameObject()->SetActive(true);
    if (engine::Transform *start = original.Get())
        part->SetPosition(start->position());
}

void EffectPathController::Update() {
    _tick += engine::Engine::Current().time().deltaTime();
    engine::Transform *part = go.Get();
    if (!part)
        return;
    if (_tick > duration) {
        if (part->gameObject()->activeSelf())
            part->gameObject()->SetActive(false);
        return;
    }
    engine::Transform *end = target.Get();
    if (!end)
        return;
    // The share applies to the gap left, not to the whole path: with a constant curve of 0.5, a
    // gap of 8 shrinks to 4, 2, 1 over three frames.
    float k = std::clamp(curve.Evaluate(_tick / duration), 0.0f, 1.0f);
    part->SetPosition(engine::Vector3::LerpUnclamped(part->position(), end->position(), k));
}
