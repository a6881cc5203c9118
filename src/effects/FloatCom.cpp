/*
 * Moves an icon by two separate phases, one for each axis, whose paces are redrawn at intervals.
 * Start randomises the phases and the scale pulse so that several icons do not move in step.
 */
#include "effects/FloatCom.h"

#include <cmath>

#include "effects/scaleStep.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/runtime/Engine.h"

void FloatCom::Start() {
    engine::Random &random = engine::Engine::Current().random();
    // Kept: drawn from 0 to 90 and used as radians.
    _radianX = random.Range(0.0f, 90.0f);
    radian = random.Range(0.0f, 90.0f);
    _oldPos = transform()->localPosition();
    _tickScale = random.Range(0.0f, 1.0f);
    speed = random.Range(0.5f, 0.9f);
}

void FloatCom::Update() {
    float dt = engine::Engine::Current().time().deltaTime();
    _tick -= dt;
    // _tick begins at 0, so the first update with time elapsed draws the paces, and later draws
    // come about 4 seconds apart.
    if (_tick < 0.0f) {
        engine::Random &random = engine::Engine::Current().random();
        // With perRadian at 0.03 the pace lies between -0.01 and 0.02, so an axis may also run
        // backwards.
        _perX = random.Range(perRadian - 0.04f, perRadian - 0.01f);
        _perY = random.Range(perRadian - 0.04f, perRadian - 0.01f);
        _tick = 4.0f;
    }
    // Per frame, not per second.
    radian += _perX;
    _radianX += _perY;
    // The offset is added to the starting position, not the current one, so no drift builds up.
    transform()->SetLocalPosition(_oldPos +
                                  engine::Vector3(std::sin(_radianX) * radius, std::cos(radian) * radius, 0.0f));
    if (scaleChange)
        effects::ScaleStep(*transform(), _tickScale, speed, min, max, dt);
}
