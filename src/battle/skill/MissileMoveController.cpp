/*
 * Moves a missile body in steps: StartPlay works out the flight's numbers, Update feeds frame time
 * to SetDeltaTime, and Finish hides the body and shows the stop effect. The bessel kind computes
 * each position from elapsed time and an aim refreshed every step, while the parabola adds to its
 * current position using a direction and vertical speed taken at launch. StartPlay has to run
 * first, since the bessel step divides by the distance and duration it sets.
 */
#include "battle/skill/MissileMoveController.h"

#include <cmath>
#include <string>

#include "battle/entity/CharacterEntity.h"
#include "battle/entity/EffectEntity.h"
#include "battle/skill/SocketController.h"
#include "data/SocketID.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/core/mathf.h"
#include "engine/runtime/Engine.h"

namespace {

constexpr float kStopEffectSeconds = 2.0f;

engine::Vector3 Flat(const engine::Vector3 &v) {
    return {v.x, 0.0f, v.z};
}

} // namespace

void MissileMoveController::StartPlay() {
    _socketController = GetComponent<SocketController>();
    transform()->SetLocalScale(engine::Vector3::One());
    // Returning here leaves _isFinish as it was, which is true on a new component; Update also
    // refuses to step without a target.
    if (!entityTarget.Get())
        return;
    _time = 0.0f;
    _isFinish = false;
    if (moveType == MissileMoveType::line)
        return;
    // Both moving kinds divide by speed below, so this comes first; the line kind has already
    // returned and may have any speed.
    if (speed <= 0.0f) {
        engine::Log::Error("Missile speed is " + std::to_string(speed) +
                           " (must be above 0), the flight ends : " + gameObject()->name());
        Finish();
        return;
    }
    const engine::Vector3 here = transform()->position();
    if (moveType == MissileMoveType::bessel) {
        _startPosition = here;
        _endPosition = GetTargetPosition();
        _distance = (_endPosition - _startPosition).Magnitude();
        // A zero distance would make the forward axis below a division of zero by zero.
        if (_distance == 0.0f) {
            Finish();
            return;
        }
        // Fixed at launch: 10 units at speed 5 give 2 s, even if the target moves later and the
        // path grows longer.
        _duration = _distance / speed;
        _forward = (_endPosition - _startPosition) / _distance;
        _left = engine::Vector3::Forward();
        // The order of the operands sets the sign: for a flight along +x, (0,0,1) cross (1,0,0)
        // gives (0,1,0), so positive curveY values lift the body.
        _up = engine::Vector3::Cross(_left, _forward);
        return;
    }
    _targetPosition = GetTargetPosition();
    // Height is left out, so the flight time depends on ground distance alone and the vertical
    // speed has to cover the height within that time.
    _direction = Flat(_targetPosition - here);
    float d = _direction.Magnitude();
    if (d == 0.0f) {
        Finish();
        return;
    }
    _duration = d / speed;
    _speedY = speed * std::tan(angle * engine::mathf::PI / 180.0f);
    // Solves height = speed * t + acceleration * t * t / 2 for the acceleration. With speed 5,
    // angle 45, 10 units of ground and equal heights, t is 2 and _speedY is 5, giving (0 - 20) / 4
    // = -5.
    _acceY = (2.0f * (_targetPosition.y - here.y) - 2.0f * _duration * _speedY) / _duration / _duration;
    // Taken once at launch because _speedY also passes through zero at the top of an arc; an angle
    // of 0 keeps the body at its launch height.
    _isSpeedYZero = _speedY == 0.0f;
}

void MissileMoveController::Update() {
    if (isStop || _isFinish)
        return;
    CharacterEntity *target = entityTarget.Get();
    if (!target || target->isStop())
        return;
    SetDeltaTime(engine::Engine::Current().time().deltaTime());
}

// Arrival is tested before moving, on the position the last step left; a squared distance under
// 0.1 is about 0.32 units. Without needToCal no step ends the flight.
void MissileMoveController::SetDeltaTime(float deltaTime) {
    // Kept: a parabola never advances _time, so only arrival ends it here, as designed.
    if (needToCal && !_isFinish &&
        ((GetHitPosition() - GetTargetPosition()).SqrMagnitude() < kArrivedSquared || _duration < _time)) {
        Finish();
        return;
    }
    engine::Transform *self = transform();
    switch (moveType) {
    case MissileMoveType::bessel: {
        if (!entityTarget.Get() || _distance == 0.0f)
            return;
        _forward = (_endPosition - _startPosition) / _distance;
        _left = engine::Vector3::Forward();
        _up = engine::Vector3::Cross(_left, _forward);
        _endPosition = GetTargetPosition();
        _time += deltaTime;
        // curveScale maps the share of time to a share s of the path, and the offset curves are
        // read at s, not at the time.
        float s = curveScale.Evaluate(_time / _duration);
        engine::Vector3 next = engine::Vector3::Lerp(_startPosition, _endPosition, s) +
                               _left * (curveX.Evaluate(s) * _distance) + _up * (curveY.Evaluate(s) * _distance) +
                               _forward * (curveZ.Evaluate(s) * _distance);
        // Must be taken before SetPosition, or the difference would be zero; a zero step has no
        // direction, so the old rotation stays.
        engine::Vector3 step = (next - self->position()).Normalized();
        self->SetPosition(next);
        if (step.SqrMagnitude() > 0.0f)
            self->SetRotation(engine::Quaternion::LookRotation(step));
        break;
    }
    case MissileMoveType::parabola: {
        engine::Vector3 next = self->position() + _direction.Normalized() * (deltaTime * speed);
        if (!_isSpeedYZero) {
            // Height advances by the speed as it is after this step: with speed 5, acceleration -5
            // and a 0.1 s step, y gains 0.45 and the speed drops to 4.5.
            next.y += _speedY * deltaTime + _acceY * deltaTime * deltaTime;
            _speedY += _acceY * deltaTime;
        }
        self->SetPosition(next);
        break;
    }
    case MissileMoveType::line:
        // Kept: a line missile is not moved by its controller, as designed.
        break;
    }
}

void MissileMoveController::Finish() {
    _time = 0.0f;
    transform()->SetLocalScale(engine::Vector3::Zero());
    // Set ahead of the return below, so the flight also ends when there is no effect or target.
    _isFinish = true;
    CharacterEntity *target = entityTarget.Get();
    if (stopEffect.empty() || !target)
        return;
    // A socket the target lacks is logged and the stop effect left out.
    engine::GameObject *socket = target->GetSocket(socketID);
    if (!socket)
        return;
    if (EffectEntity *effect = EffectEntity::Spawn(stopEffect, kStopEffectSeconds, socket->transform())) {
        effect->transform()->SetParent(socket->transform(), false);
        effect->transform()->SetLocalPosition(engine::Vector3::Zero());
    }
}

engine::Vector3 MissileMoveController::GetHitPosition() const {
    if (SocketController *sockets = _socketController.Get(); sockets && !sockets->socketList.empty())
        if (engine::GameObject *tip = sockets->socketList.front().Get())
            return tip->transform()->position();
    return transform()->position();
}

engine::Vector3 MissileMoveController::GetTargetPosition() const {
    CharacterEntity *target = entityTarget.Get();
    if (!target)
        return GetHitPosition();
    int bosom = SocketID::BosomSocket;
    // The target's socket list may be shorter than this index, and the slot itself may be empty;
    // both cases fall back to the character's position.
    if (bosom < static_cast<int>(target->socketList.size()))
        if (engine::GameObject *socket = target->socketList[bosom].Get())
            return socket->transform()->position();
    return target->GetPosition();
}
