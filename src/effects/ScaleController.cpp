/*
 * Hands its transform, its settings and the frame time to ScaleStep every frame.
 */
#include "effects/ScaleController.h"

#include "effects/scaleStep.h"
#include "engine/core/Time.h"
#include "engine/runtime/Engine.h"

void ScaleController::Update() {
    effects::ScaleStep(*transform(), _tick, speed, min, max, engine::Engine::Current().time().deltaTime());
}
