#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

class CharacterEntity;

// Steering the battle code does not use (nothing creates them): the hero by a joystick, a
// companion following the hero, a walk to a point, and the hero's tapped chain of normal attacks.
// They move over the flat navigation stand-in (FlatNavigation.h), in the field's x-y plane.

// Moves the hero by a virtual joystick; a probe over a blocked or missing grid stops it.
class PositionController : public engine::Component {
public:
    static constexpr float _positionSynchronizeTime = 0.2f;
    void OnInit(CharacterEntity *entity);
    void MoveByStick(const engine::Vector2 &angle);
    void MoveByStick(const engine::Vector2 &angle, float speed);
    void StopMoveByStick();
    bool isMoving() const { return _isMoving; }

private:
    float _positionSynTemp = 0.0f;
    engine::Vector2 _angle;
    engine::Handle<CharacterEntity> _entity;
    bool _isMoving = false;
};

// Keeps a companion at its place beside the hero; a fighting companion stops following for good.
class FollowController {
public:
    static constexpr float _followDuration = 1.0f;
    void OnInit(CharacterEntity *entity);
    void Update(float deltaTime);
    void SetIsFollowing(bool following);
    void SetDeltaPosition();
    void GetDestination();
    void Move(float deltaTime);
    void Stop();
    bool enabled() const { return _enable; }

    bool isFollowing = false;
    engine::Vector3 localDeltaPosition;

private:
    engine::Handle<CharacterEntity> _entity;
    float _followTick = 0.0f;
    engine::Vector3 _destination;
    engine::Vector3 _speed;
    engine::Vector3 _currentSpeed;
    bool _stop = true;
    float _time = 1.0f;
    bool _enable = true;
};

// Walks its character to a point at its speed and reports the arrival once per move. Its end
// ends only its own move: other walkers and the path service go on.
class PathFindingMoveController : public engine::Component {
public:
    using EndMove = std::function<void(bool)>;
    void OnInit(CharacterEntity *entity);
    void MoveTo(const engine::Vector3 &pos);
    bool IsMoving() const { return _moving; }
    void StopNavMeshMove();
    void EndMoveCallback(bool success);
    void Update() override;
    void OnDestroy() override;

    EndMove EndMoveHandler;

private:
    engine::Handle<CharacterEntity> _entity;
    engine::Vector3 _des;
    bool _moving = false;
};

enum class NormalSkillState : int32_t { Idle = 0, Playing = 1, Wait = 2 };

// The hero's chain of normal attacks by taps: each tap during an attack or its 1 s wait plays the
// next, wrapping after the last; a wait longer than 1 s starts over at the first.
class NormalSkillController {
public:
    void OnInit(CharacterEntity *entity);
    void SetIdle();
    void Reset();
    NormalSkillState GetNormalSkillState() const { return _state; }
    int currentIndex() const { return _currentNormalSkillIndex; }
    void MouseDown();
    void MouseUp();
    void SetPlaying();
    void OnUpdate(float deltaTime);
    void IsClickWhenWait();
    void SkillFinishEvent();
    void ToNext();
    void SetWait();

private:
    engine::Handle<CharacterEntity> _entity;
    int _currentNormalSkillIndex = 0;
    NormalSkillState _state = NormalSkillState::Idle;
    bool _isClickDuringSkill = false;
    float _delayTime = 1.0f;
    float _delayTimeTemp = 0.0f;
    bool _isMouseUp = false;
};
