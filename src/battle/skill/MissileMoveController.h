#pragma once

#include <string>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/FieldTraits.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector3.h"

class CharacterEntity;
class SocketController;

// The flight kinds of a missile body.
enum class MissileMoveType : int32_t { line = 0, parabola = 1, bessel = 2 };

template <> struct engine::EnumNames<MissileMoveType> {
    static constexpr std::pair<const char *, int> values[] = {{"line", 0}, {"parabola", 1}, {"bessel", 2}};
};

// Flies a missile body toward its target character and shows a stop effect on the target when
// the flight ends. The owning attack (missile, empty missile, the life-steal drop of an area)
// sets speed and target, calls StartPlay and decides the hit itself. A bessel flight homes on the
// target's bosom socket along the offset curves; a parabola flies a ballistic arc at the aim it
// took at launch; a line does not move.
class MissileMoveController : public engine::Component {
public:
    // Squared distance under which a self-ending flight (needToCal) has arrived.
    static constexpr float kArrivedSquared = 0.1f;

    // Arms a flight toward entityTarget: shows the body at scale 1; without a target it stays
    // where it is, unarmed. A target where the body already is ends the flight at once; a moving
    // kind with a speed of 0 or less is logged with its body and ends at once.
    void StartPlay();
    // One step of the flight.
    void SetDeltaTime(float deltaTime);
    // Ends the flight: hides the body (scale 0) and shows stopEffect at the target's socket
    // socketID (skipped, with the socket line, when the target lacks that socket).
    void Finish();
    // The first socket of the body's socket component, else the body's own position.
    engine::Vector3 GetHitPosition() const;
    // The target's bosom socket, else its position (or the hit position without a target).
    engine::Vector3 GetTargetPosition() const;
    // False between StartPlay with a target and Finish.
    bool IsFinish() const { return _isFinish; }

    // Steps the flight each frame while neither it nor its target is frozen.
    void Update() override;

    // Template fields.
    MissileMoveType moveType = MissileMoveType::line;
    float angle = 0.0f;
    engine::AnimationCurve curveX = engine::AnimationCurve::Constant(0.0f, 1.0f, 0.0f);
    engine::AnimationCurve curveY = engine::AnimationCurve::Constant(0.0f, 1.0f, 0.0f);
    engine::AnimationCurve curveZ = engine::AnimationCurve::Constant(0.0f, 1.0f, 0.0f);
    engine::AnimationCurve curveScale = engine::AnimationCurve::Linear();
    std::string stopEffect;
    int socketID = 0;
    bool needToCal = false;

    // Set by the owning attack before StartPlay.
    float speed = 0.0f;
    engine::Handle<CharacterEntity> entityTarget;
    // Frozen while the owning missile is darkened.
    bool isStop = false;

private:
    engine::Vector3 _direction;
    engine::Vector3 _targetPosition;
    float _acceY = 0.0f;
    float _speedY = 0.0f;
    bool _isSpeedYZero = false;
    float _duration = 0.0f;
    float _time = 0.0f;
    bool _isFinish = true;
    engine::Vector3 _startPosition;
    engine::Vector3 _endPosition;
    float _distance = 0.0f;
    engine::Vector3 _left;
    engine::Vector3 _up;
    engine::Vector3 _forward;
    engine::Handle<SocketController> _socketController;
};
