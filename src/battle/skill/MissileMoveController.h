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
// sets speed and target, calls StartPlay and decides the hit itself. This is the controller's
// interface: StartPlay arms the flight and Finish ends it; the per-frame flight of the three
// kinds arrives with the skill runtime, so until then only code moves a body.
class MissileMoveController : public engine::Component {
public:
    // Arms a flight toward entityTarget: shows the body at scale 1; without a target it stays
    // where it is, unarmed.
    void StartPlay();
    // Ends the flight: hides the body (scale 0) and shows stopEffect at the target's socket
    // socketID (skipped, with a line, when the target lacks that socket).
    void Finish();
    // The first socket of the body's socket component, else the body's own position.
    engine::Vector3 GetHitPosition() const;
    // The target's bosom socket, else its position (or the hit position without a target).
    engine::Vector3 GetTargetPosition() const;
    // False between StartPlay with a target and Finish.
    bool IsFinish() const { return _isFinish; }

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
    float _time = 0.0f;
    bool _isFinish = true;
    engine::Handle<SocketController> _socketController;
};
