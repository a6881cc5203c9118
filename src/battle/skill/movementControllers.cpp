/*
 * Moves characters by adding to their transform's position frame by frame, and steps the hero
 * through a chain of normal attacks. The movers keep a handle to the character and resolve it
 * again on each use, so a character that is gone turns the step into a no-op. OnInit has to come
 * first, since it sets that handle. Direction and speed stay apart: directions are unit vectors,
 * and the pace is read from fightData.speed at the time of the step, except where the stick's
 * caller passes one. The attack chain moves no one; it turns taps and skill endings into PlaySkill
 * calls.
 */
#include "battle/skill/movementControllers.h"

#include <algorithm>

#include "app/Main.h"
#include "battle/ai/AIController.h"
#include "battle/entity/CharacterEntity.h"
#include "battle/manager/EntityManager.h"
#include "battle/skill/FlatNavigation.h"
#include "battle/skill/SkillController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/runtime/Engine.h"

namespace {

constexpr float kArrived = 0.05f;

float FrameTime() {
    return engine::Engine::Current().time().deltaTime();
}

// Does no grid check, so a caller that must respect blocked ground tests the target first. Passing
// 1 as dt applies the vector as a whole offset.
void Walk(CharacterEntity &c, const engine::Vector3 &velocity, float dt) {
    if (engine::GameObject *body = c.go.Get())
        body->transform()->SetPosition(body->transform()->position() + velocity * dt);
}

std::string Format(float v) {
    std::string s = std::to_string(v);
    return s;
}

} // namespace

void PositionController::OnInit(CharacterEntity *entity) {
    _entity = entity;
    _positionSynTemp = _positionSynchronizeTime;
}

void PositionController::MoveByStick(const engine::Vector2 &angle) {
    CharacterEntity *c = _entity.Get();
    MoveByStick(angle, c ? c->fightData.speed : 0.0f);
}

void PositionController::MoveByStick(const engine::Vector2 &angle, float speed) {
    CharacterEntity *c = _entity.Get();
    float length = std::sqrt(angle.x * angle.x + angle.y * angle.y);
    // Leaves before the division below. A centred stick does not clear _isMoving; that takes
    // StopMoveByStick.
    if (!c || length <= 0.0f)
        return;
    // Only the stick's direction counts, not how far it is pushed: (3, 4) and (0.3, 0.4) both
    // become (0.6, 0.8).
    _angle = {angle.x / length, angle.y / length};
    engine::Vector3 dir(_angle.x, _angle.y, 0.0f);
    engine::Vector3 own = c->GetPosition();
    float t = FrameTime() * speed;
    engine::Vector3 probe = own + dir * (speed * t);
    if (!flatnavigation::HasGrid(probe)) {
        engine::Log::Error("grid is null : " + Format(probe.x) + " " + Format(probe.y) + " " + Format(probe.z));
        return;
    }
    if (flatnavigation::GetHeight(probe) < -100.0f)
        return;
    Walk(*c, dir * speed, FrameTime());
    _isMoving = true;
}

void PositionController::StopMoveByStick() {
    _isMoving = false;
    _positionSynTemp = _positionSynchronizeTime;
}

void FollowController::OnInit(CharacterEntity *entity) {
    _entity = entity;
}

// While following, the course is renewed about once a second and held in between. Once following
// is switched off, the companion walks on until _time runs out, then stops.
void FollowController::Update(float deltaTime) {
    CharacterEntity *c = _entity.Get();
    if (!c || !_enable)
        return;
    // Nothing in this class sets _enable back to true, so death or the fight AI ends the following
    // for good.
    if (c->state == StateType::DeadState || (c->aiController && c->aiController->AIType == AIController::fightAIType)) {
        _enable = false;
        return;
    }
    if (isFollowing) {
        _followTick += deltaTime;
        if (_followTick > _followDuration) {
            _followTick = 0.0f;
            GetDestination();
        }
        Move(deltaTime);
    } else if (!_stop) {
        Move(deltaTime);
    }
}

void FollowController::SetIsFollowing(bool following) {
    isFollowing = following;
    if (!following)
        return;
    // The offset must be known before GetDestination, which adds it to the hero's position.
    SetDeltaPosition();
    if (CharacterEntity *c = _entity.Get())
        c->PlayMoveAnimation();
    _stop = false;
    GetDestination();
}

void FollowController::SetDeltaPosition() {
    CharacterEntity *c = _entity.Get();
    EntityManager *entities = Main::GetEntityManager();
    CharacterEntity *hero = entities ? entities->playerEntity.Get() : nullptr;
    // A zero offset means not yet taken. Once set, the companion keeps that same place beside the
    // hero through later calls.
    if (c && hero && localDeltaPosition == engine::Vector3())
        localDeltaPosition = c->GetPosition() - hero->GetPosition();
}

void FollowController::GetDestination() {
    CharacterEntity *c = _entity.Get();
    EntityManager *entities = Main::GetEntityManager();
    CharacterEntity *hero = entities ? entities->playerEntity.Get() : nullptr;
    if (!c || !hero)
        return;
    engine::Vector3 point = hero->GetPosition() + localDeltaPosition;
    // On unusable ground the previous destination, direction and time stay in force.
    if (!flatnavigation::HasGrid(point) || flatnavigation::GetHeight(point) <= -100.0f)
        return;
    _destination = point;
    float d = (_destination - c->GetPosition()).Magnitude();
    // Standing exactly on the point, the division gives a zero direction instead of dividing by
    // zero.
    if (d == 0.0f)
        d = 1.0f;
    // A unit direction despite the name; Move multiplies it by the character's speed.
    _speed = (_destination - c->GetPosition()) / d;
    float speed = c->fightData.speed;
    // Walking time left if following ends now: 6 units at speed 3 give 2 s. Only Move counts it
    // down, and only when not following.
    _time = speed > 0.0f ? d / speed : 0.0f;
}

void FollowController::Move(float deltaTime) {
    CharacterEntity *c = _entity.Get();
    if (!c)
        return;
    if (!isFollowing) {
        _time -= deltaTime;
        if (_time < 0.0f) {
            Stop();
            return;
        }
    }
    // Turns gradually towards the new direction: a 0.02 s frame closes 6% of the gap. The clamp
    // keeps frames longer than a third of a second from overshooting, as the lerp itself has no
    // limit.
    float k = std::clamp(deltaTime * 3.0f, 0.0f, 1.0f);
    _currentSpeed = engine::Vector3::LerpUnclamped(_currentSpeed, _speed, k);
    Walk(*c, _currentSpeed * c->fightData.speed, deltaTime);
}

void FollowController::Stop() {
    _stop = true;
    if (CharacterEntity *c = _entity.Get())
        c->PlayIdleAnimation(true);
    _followTick = 0.0f;
}

void PathFindingMoveController::OnInit(CharacterEntity *entity) {
    _entity = entity;
    _moving = false;
}

// Called during a walk, this redirects it without a report for the old point; the handler then
// answers for the new one.
void PathFindingMoveController::MoveTo(const engine::Vector3 &pos) {
    _des = pos;
    _moving = true;
    if (CharacterEntity *c = _entity.Get())
        c->PlayMoveAnimation();
}

void PathFindingMoveController::Update() {
    CharacterEntity *c = _entity.Get();
    if (!_moving || !c)
        return;
    engine::Vector3 to = _des - c->GetPosition();
    float step = c->fightData.speed * scene().time().deltaTime();
    // Arrival is tested against this frame's step, so a fast walker lands on the point rather than
    // swinging past it. It also keeps Normalized below away from a zero vector.
    if (to.Magnitude() <= std::max(step, kArrived)) {
        Walk(*c, to, 1.0f);
        // Cleared before the report, so a handler may start the next walk with MoveTo.
        _moving = false;
        EndMoveCallback(true);
        return;
    }
    Walk(*c, to.Normalized() * c->fightData.speed, scene().time().deltaTime());
}

void PathFindingMoveController::StopNavMeshMove() {
    // Here the flag is cleared after the report, so a MoveTo made by the handler does not outlive
    // the stop.
    EndMoveCallback(false);
    _moving = false;
}

void PathFindingMoveController::EndMoveCallback(bool success) {
    // One report per move: the handler goes before it is called.
    EndMove handler = std::move(EndMoveHandler);
    // A moved-from std::function has an unspecified value, so it is emptied explicitly.
    EndMoveHandler = nullptr;
    if (handler)
        handler(success);
}

void PathFindingMoveController::OnDestroy() {
    // Ends this walker's own move only; the path service serves everyone else on.
    StopNavMeshMove();
}

void NormalSkillController::OnInit(CharacterEntity *entity) {
    _entity = entity;
    SetIdle();
}

void NormalSkillController::SetIdle() {
    _currentNormalSkillIndex = 0;
    _state = NormalSkillState::Idle;
}

void NormalSkillController::Reset() {
    _isMouseUp = false;
    _delayTimeTemp = 0.0f;
    _isClickDuringSkill = false;
    SetIdle();
}

void NormalSkillController::MouseDown() {
    if (_state != NormalSkillState::Idle)
        _isClickDuringSkill = true;
    else
        SetPlaying();
    _isMouseUp = false;
}

void NormalSkillController::MouseUp() {
    _isMouseUp = true;
}

void NormalSkillController::SetPlaying() {
    // Uses up the stored tap, so one tap advances the chain by one attack.
    _isClickDuringSkill = false;
    _state = NormalSkillState::Playing;
    CharacterEntity *c = _entity.Get();
    if (c && c->skillController &&
        _currentNormalSkillIndex < static_cast<int>(c->skillController->normalSkillList.size()))
        c->skillController->PlaySkill(
            c->skillController->normalSkillList[static_cast<size_t>(_currentNormalSkillIndex)], true);
}

// A button still held counts like a tap and carries the chain on; otherwise the wait for a late
// tap begins.
void NormalSkillController::SkillFinishEvent() {
    if (_isClickDuringSkill || !_isMouseUp)
        ToNext();
    else
        SetWait();
}

void NormalSkillController::SetWait() {
    _state = NormalSkillState::Wait;
    _delayTimeTemp = 0.0f;
}

void NormalSkillController::OnUpdate(float deltaTime) {
    if (_state != NormalSkillState::Wait)
        return;
    _delayTimeTemp += deltaTime;
    // The time limit is tested before the tap, so a tap first seen after it no longer continues
    // the chain.
    if (_delayTimeTemp > _delayTime)
        SetIdle();
    else if (_isClickDuringSkill)
        ToNext();
}

void NormalSkillController::IsClickWhenWait() {
    if (_isClickDuringSkill)
        ToNext();
}

void NormalSkillController::ToNext() {
    CharacterEntity *c = _entity.Get();
    int count = c && c->skillController ? static_cast<int>(c->skillController->normalSkillList.size()) : 0;
    ++_currentNormalSkillIndex;
    // With three attacks, index 2 goes to 3 and wraps to 0. An empty list also gives 0, and the
    // bounds test in SetPlaying then plays nothing.
    if (_currentNormalSkillIndex >= count)
        _currentNormalSkillIndex = 0;
    SetPlaying();
}
