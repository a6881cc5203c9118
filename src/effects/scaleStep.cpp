/*
 * Advances a pulse by one step and applies it as a uniform scale, with the caller keeping phase
 * and speed between calls.
 */
#include "effects/scaleStep.h"

#include <algorithm>

#include "engine/core/Transform.h"

namespace effects {

void ScaleStep(engine::Transform &transform, float &phase, float &speed, float min, float max, float dt) {
    if (phase >= 1.0f) {
        phase = 1.0f;
        speed = -speed;
    } else if (phase <= -1.0f) {
        phase = -1.0f;
        speed = -speed;
    }
    phase += speed * dt;
    // A negative phase clamps to 0, so the scale rests at min for that half; from 1 to 2, phase
    // 0.5 gives 1.5.
    float s = min + (max - min) * std::clamp(phase, 0.0f, 1.0f);
    transform.SetLocalScale({s, s, s});
}

} // namespace effects
