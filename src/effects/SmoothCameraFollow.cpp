/*
 * Places a camera around a target once per frame, in LateUpdate so that the target has already
 * moved. Heading and height are smoothed separately, the place is built from them, and the
 * rotation is worked out last because it depends on the final place. _RefRotation carries the
 * turning speed from frame to frame.
 */
#include "effects/SmoothCameraFollow.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Quaternion.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/mathf.h"
#include "engine/runtime/Engine.h"

namespace {

// The signed shortest turn from one heading to another, in degrees (−180 to 180).
float DeltaAngle(float from, float to) {
    // From 350 to 10 the remainder is -340, which becomes a turn of 20.
    float d = std::fmod(to - from, 360.0f);
    if (d > 180.0f)
        d -= 360.0f;
    else if (d < -180.0f)
        d += 360.0f;
    return d;
}

// Critically damped smoothing of an angle towards a target heading the short way round; velocity
// is the state carried between frames. A smoothing time of 0 (or less) arrives at once.
float SmoothDampAngle(float current, float target, float &velocity, float smoothTime, float dt) {
    // The goal is not wrapped: from 350 towards 10 it is 370, so the smoothing does not swing back
    // through 180.
    float goal = current + DeltaAngle(current, target);
    // This also keeps the division by smoothTime below away from zero. A frame without time holds
    // the angle but drops the velocity.
    if (!(smoothTime > 0.0f) || !(dt > 0.0f)) {
        velocity = 0.0f;
        return smoothTime > 0.0f ? current : goal;
    }
    float omega = 2.0f / smoothTime;
    float x = omega * dt;
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - goal;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float result = goal + (change + temp) * decay;
    // Never past the goal.
    if ((goal - current > 0.0f) == (result > goal)) {
        result = goal;
        velocity = 0.0f;
    }
    return result;
}

// The rotation whose forward axis (+z) points along direction.
engine::Quaternion LookRotation(const engine::Vector3 &direction) {
    float length = std::sqrt(direction.SqrMagnitude());
    if (!(length > 0.0f))
        return engine::Quaternion::Identity();
    engine::Vector3 d = direction * (1.0f / length);
    float yaw = std::atan2(d.x, d.z) * engine::mathf::Rad2Deg;
    // The clamp keeps rounding from pushing asin out of its range, which would give NaN.
    float pitch = -std::asin(std::clamp(d.y, -1.0f, 1.0f)) * engine::mathf::Rad2Deg;
    return engine::Quaternion::Euler(pitch, yaw, 0.0f);
}

} // namespace

float SmoothCameraFollow::LookHeight() const {
    // The height above the target where a view line tilted down by angle crosses the target's
    // vertical: 8.5 - tan(40°) * 9 is about 0.95.
    return height - std::tan(angle * engine::mathf::Deg2Rad) * distance;
}

void SmoothCameraFollow::Start() {
    lookAtHeight = LookHeight();
    lookAtVector = {0.0f, lookAtHeight, 0.0f};
}

void SmoothCameraFollow::LateUpdate() {
    engine::Transform *t = target.Get();
    if (!t)
        return;
    float dt = engine::Engine::Current().time().deltaTime();
    lookAtHeight = LookHeight() * Lenght;
    lookAtVector.y = lookAtHeight;
    engine::Transform *self = transform();
    float heading = SmoothDampAngle(self->eulerAngles().y, hdirection, _RefRotation, rotationDamping, dt);
    engine::Vector3 goal = t->position();
    float wantedHeight = goal.y + height * Lenght;
    float currentHeight = self->position().y;
    // The share of the gap closed this frame; capping it at 1 keeps a long frame from
    // overshooting.
    currentHeight += (wantedHeight - currentHeight) * std::clamp(heightDamping * dt, 0.0f, 1.0f);
    engine::Quaternion turn = engine::Quaternion::Euler(0.0f, heading, 0.0f);
    // At a heading of 180 forward points to -z, so the camera stands at +z of the target.
    engine::Vector3 place = goal - turn * engine::Vector3::Forward() * (distance * Lenght);
    place.y = currentHeight;
    self->SetPosition(place);
    self->SetRotation(LookRotation(goal + lookAtVector - place));
}
