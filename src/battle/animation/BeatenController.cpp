/*
 * Moves a character's body in answer to a hit and flashes its sprite. SelectReaction chooses a
 * movement and stores its values through BeatenBack, Attract or Breakup; OnUpdate then advances
 * the one named by _beatenMoveType frame by frame until EndReaction stops it. Only one movement
 * runs at a time, so starting another replaces it. Bright stands apart from this and runs as its
 * own sequence.
 */
#include "battle/animation/BeatenController.h"

#include <algorithm>

#include "battle/entity/CharacterEntity.h"
#include "battle/entity/mainHost.h"
#include "battle/skill/SkillController.h"
#include "data/BeatenModel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Engine.h"

namespace {

constexpr float kAttractRate = 5.0f;
constexpr float kAttractArrived = 0.5f;
constexpr float kFlashBrightness = 3.0f;
constexpr float kFlashSeconds = 0.2f;

engine::Sequence Flash(engine::Handle<engine::SpriteRenderer> handle) {
    engine::SpriteRenderer *render = handle.Get();
    if (!render)
        co_return;
    // The alpha comes from the renderer's own colour, not from the material. The flash ends on
    // white with this alpha, whatever _Color held before or was given during the wait.
    float a = render->color.a;
    render->material().SetColor("_Color", engine::Color(kFlashBrightness, kFlashBrightness, kFlashBrightness, a));
    co_await engine::WaitSeconds(kFlashSeconds);
    if (engine::SpriteRenderer *after = handle.Get())
        after->material().SetColor("_Color", engine::Color(1, 1, 1, a));
}

} // namespace

BeatenController::BeatenController(CharacterEntity *owner) : entity(owner) {}

void BeatenController::BeatenBack(float duration, float speed) {
    _beatenMoveType = BeatenMoveType::BACK;
    _speed = speed;
    _duration = duration;
    _ySpeed = 1.0f;
    _halfDuration = duration * 0.5f;
}

void BeatenController::Attract(const engine::Vector3 &targetPosition, float percent) {
    _beatenMoveType = BeatenMoveType::ATTRACT;
    CharacterEntity *owner = entity.Get();
    engine::Vector3 from = owner ? owner->GetPosition() : targetPosition;
    // The end point is fixed once, so an attacker that moves later does not shift it. With the
    // body at x 2, the attacker at x 6 and a percent of 0.5, the body is pulled to x 4.
    _attractTargetPosition = engine::Vector3::LerpUnclamped(from, targetPosition, percent);
}

void BeatenController::Breakup(float duration, float speed, const engine::Vector3 &attackerPos) {
    CharacterEntity *owner = entity.Get();
    engine::Vector3 from = owner ? owner->GetPosition() : attackerPos;
    _direction = (from - attackerPos).Normalized();
    _beatenMoveType = BeatenMoveType::BREAK_UP;
    _speed = speed;
    _duration = duration;
}

void BeatenController::SelectReaction(const BeatenModel *beatenInfo, const CharacterEntity *attacker) {
    CharacterEntity *owner = entity.Get();
    if (!owner)
        return;
    // A cast that may not be broken ignores the reaction altogether. This has to be tested before
    // the state is overwritten below.
    if (owner->state == StateType::SkillState && owner->skillController &&
        !owner->skillController->CanCurrentSkillBeBreak())
        return;
    if (!beatenInfo || owner->state == StateType::ControlState || owner->fightData.hp <= 0 ||
        owner->characterInfo.enemyType == EnemyType::Boss)
        return;
    // Without an attacker the body's own position stands in, so a pull has no distance to cover.
    engine::Vector3 attackerPos = attacker ? attacker->GetPosition() : owner->GetPosition();
    bool canMove = owner->characterInfo.canBeHitBack;
    // The three blocks do not exclude each other. With several values set they run in order and
    // the last one decides the movement: a back duration together with a breakup duration ends as
    // BREAK_UP.
    if (beatenInfo->backDuration != 0.0f) {
        if (!canMove)
            return;
        owner->state = StateType::BeatenState;
        BeatenBack(beatenInfo->backDuration, beatenInfo->backSpeed);
    }
    if (beatenInfo->attractPercent != 0.0f) {
        if (!canMove)
            return;
        owner->state = StateType::BeatenState;
        Attract(attackerPos, beatenInfo->attractPercent);
    }
    if (beatenInfo->breakupDuration != 0.0f && canMove) {
        owner->state = StateType::BeatenState;
        Breakup(beatenInfo->breakupDuration, beatenInfo->breakupSpeed, attackerPos);
    }
}

void BeatenController::EndReaction() {
    // The movement stops even when a control or a death holds the state; only the return to idle
    // is skipped then.
    _beatenMoveType = BeatenMoveType::NOT_MOVE;
    if (CharacterEntity *owner = entity.Get(); owner && !owner->IsStateHeld()) {
        owner->state = StateType::IdleState;
        owner->PlayIdleAnimation(true);
    }
}

void BeatenController::OnUpdate() {
    CharacterEntity *owner = entity.Get();
    engine::GameObject *body = owner ? owner->go.Get() : nullptr;
    if (!body)
        return;
    engine::Transform *t = body->transform();
    float dt = engine::Engine::Current().time().deltaTime();
    switch (_beatenMoveType) {
    case BeatenMoveType::BACK: {
        if (_speed == 0.0f)
            return;
        engine::Vector3 p = t->position();
        // The cap limits only x. A body pinned at the edge still finishes its hop and its time.
        p.x = std::min(p.x + dt * _speed, kMaxBackX);
        // The body rises at 1 unit per second while more than half the time is left, then sinks at
        // the same rate. A duration of 0.4 s lifts it by about 0.2 and brings it back to about its
        // old height.
        p.y = _duration > _halfDuration ? p.y + dt * _ySpeed : p.y - dt * _ySpeed;
        t->SetPosition(p);
        _duration -= dt;
        if (_duration <= 0.0f) {
            _speed = 0.0f;
            EndReaction();
        }
        break;
    }
    case BeatenMoveType::ATTRACT: {
        // Each frame covers a share of the remaining gap, a tenth of it at a dt of 0.02, so the
        // pull slows down as it closes in and needs the threshold below to end.
        engine::Vector3 p = engine::Vector3::Lerp(t->position(), _attractTargetPosition, dt * kAttractRate);
        t->SetPosition(p);
        // The threshold is a squared distance: the pull ends within about 0.71 units of the point,
        // and the body is not snapped onto it.
        if ((p - _attractTargetPosition).SqrMagnitude() < kAttractArrived)
            EndReaction();
        break;
    }
    case BeatenMoveType::BREAK_UP:
        if (_speed == 0.0f)
            return;
        t->SetPosition(t->position() + _direction * (dt * _speed));
        _duration -= dt;
        if (_duration <= 0.0f) {
            _speed = 0.0f;
            _duration = 0.0f;
            EndReaction();
        }
        break;
    case BeatenMoveType::NOT_MOVE:
        break;
    }
}

void BeatenController::Bright(engine::SpriteRenderer *render) {
    if (!render)
        return;
    mainhost::Start(Flash(engine::Handle<engine::SpriteRenderer>(render)), *render);
}
