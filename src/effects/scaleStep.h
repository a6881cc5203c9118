#pragma once

namespace engine {
class Transform;
}

namespace effects {

// The pulsing scale of FloatCom and ScaleController: the phase turns back at ±1 (reversing speed),
// then moves by speed × dt, and the uniform scale is the clamped blend from min to max at it.
void ScaleStep(engine::Transform &transform, float &phase, float &speed, float min, float max, float dt);

} // namespace effects
