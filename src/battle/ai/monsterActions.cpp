/*
 * Performs single steps of a monster's behaviour: picking a target, ordering a walk, starting a
 * skill, counting time or growing the body. The target field of the character links them, since
 * MoveToTarget walks to whatever an earlier action stored there. Walks and casts are only ordered
 * here and the task does not wait for them to finish. MoveRandom, SetPosition and ChangeBig also
 * keep state of their own between runs, which limits how often they act.
 */
#include "battle/ai/monsterActions.h"

#include <algorithm>

#include "app/Main.h"
#include "battle/ai/aiQueries.h"
#include "battle/entity/CharacterEntity.h"
#include "battle/manager/SelfTeamManager.h"
#include "battle/skill/SkillController.h"
#include "battle/skill/SkillObject.h"
#include "core/AudioManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Sequence.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Engine.h"

namespace aitasks {

namespace {

constexpr float kNearestRange = 100.0f;
constexpr float kWanderPause = 2.0f;
constexpr float kOffFieldX = 10.0f;
constexpr float kGrowDelay = 1.0f;

CharacterEntity *Crystal() {
    SelfTeamManager *team = Main::GetSelfTeamManager();
    return team ? team->shuijingEntity.Get() : nullptr;
}

// Null when the body is gone or has no child; callers then leave the scale alone.
engine::Transform *FirstChild(CharacterEntity &c) {
    engine::GameObject *body = c.go.Get();
    return body && body->childCount() > 0 ? body->child(0)->transform() : nullptr;
}

// Holds a handle, not a pointer, because the character may be destroyed between two frames; it is
// looked up again after each wait. The scale passed in is the final one, already multiplied.
engine::Sequence GrowCor(engine::Handle<CharacterEntity> entity, engine::Vector3 scale) {
    float waited = 0.0f;
    while (waited < kGrowDelay) {
        co_await engine::NextFrame{};
        CharacterEntity *c = entity.Get();
        if (!c)
            co_return;
        // Stopped frames add nothing, so a stop of 0.5 s in the middle makes the growth come after
        // 1.5 s.
        if (!c->isStop())
            waited += aiqueries::DeltaTime();
    }
    if (CharacterEntity *c = entity.Get())
        if (engine::Transform *child = FirstChild(*c))
            child->SetLocalScale(scale);
    co_await engine::NextFrame{};
    if (CharacterEntity *c = entity.Get())
        c->PlayIdleAnimation(true);
}

} // namespace

void PlaySkill::OnStart() {
    if (CharacterEntity *c = character())
        c->PlaySkill(skillID.Value(), false);
}

// The flag is set before the cast, so it already holds the new value when the skill starts.
// IsZuanchu reads the same flag.
void Zuanchu::OnStart() {
    if (CharacterEntity *c = character()) {
        c->characterInfo.isZuanchu = true;
        c->PlaySkill(skillId.Value(), true);
    }
}

void Zuanru::OnStart() {
    if (CharacterEntity *c = character()) {
        c->characterInfo.isZuanchu = false;
        c->PlaySkill(skillId.Value(), true);
    }
}

engine::TaskStatus FindTarget::OnUpdate() {
    CharacterEntity *c = character();
    if (!c)
        return engine::TaskStatus::Failure;
    EntityManager::CharacterList candidates = aiqueries::Opponents(*c);
    if (c->isEnemy && !isAttackShuijing)
        std::erase(candidates, Crystal());
    // Tested before the draw, because an empty list has no valid index. This failure leaves the
    // previous target in place, whereas GetNearestTarget clears it.
    if (candidates.empty())
        return engine::TaskStatus::Failure;
    c->target = candidates[aiqueries::RandomRange(0, static_cast<int>(candidates.size()))];
    return engine::TaskStatus::Success;
}

engine::TaskStatus GetNearestTarget::OnUpdate() {
    CharacterEntity *c = character();
    EntityManager *entities = aiqueries::Entities();
    if (!c || !entities)
        return engine::TaskStatus::Failure;
    c->target = {};
    // Kept: the enemy list is searched for enemies too, as designed.
    CharacterEntity *nearest = entities->GetNearestTarget(c->GetPosition(), kNearestRange, entities->GetTargets(true));
    c->target = nearest;
    return Result(nearest != nullptr);
}

// Succeeds in every case, also for a character that is not an enemy. When there is no crystal, an
// enemy's target becomes empty.
engine::TaskStatus GetShuijingAsTarget::OnUpdate() {
    if (CharacterEntity *c = character(); c && c->isEnemy)
        c->target = Crystal();
    return engine::TaskStatus::Success;
}

// Needs no bound character: the rectangle is in world coordinates, and z plays no part.
engine::TaskStatus CheckAreaHasMonster::OnUpdate() {
    EntityManager *entities = aiqueries::Entities();
    if (!entities)
        return engine::TaskStatus::Failure;
    for (CharacterEntity *t : entities->GetTargets(true)) {
        engine::Vector3 at = t->transform()->position();
        if (xMin.Value() < at.x && at.x < xMax.Value() && yMin.Value() < at.y && at.y < yMax.Value())
            return engine::TaskStatus::Success;
    }
    return engine::TaskStatus::Failure;
}

engine::TaskStatus MoveToTarget::OnUpdate() {
    CharacterEntity *c = character();
    CharacterEntity *t = c ? c->target.Get() : nullptr;
    if (!t)
        return engine::TaskStatus::Failure;
    // Aims at where the target stands now. Following a moving target takes repeated runs of this
    // task.
    c->MoveTo(t->GetPosition());
    return engine::TaskStatus::Success;
}

engine::TaskStatus GoAhead::OnUpdate() {
    if (CharacterEntity *c = character(); c && c->isEnemy)
        c->GoAhead();
    return engine::TaskStatus::Success;
}

engine::Vector3 MoveRandom::RandomPoint() const {
    return {aiqueries::RandomRange(xMin.Value(), xMax.Value()), aiqueries::RandomRange(yMin.Value(), yMax.Value()),
            0.0f};
}

void MoveRandom::OnAwake() {
    AITask::OnAwake();
    _point = RandomPoint();
    _timer = 0.0f;
}

// OnUpdate advances the clock and OnStart spends it, so only time in which this task is updated
// counts. With steps of 0.5 s the fourth update reaches 2.0, which is not yet enough; after the
// fifth, at 2.5, the next start orders a walk. A start during a skill returns without resetting
// the clock, so the walk can follow at the first start after the cast.
void MoveRandom::OnStart() {
    CharacterEntity *c = character();
    if (!c || c->state == StateType::SkillState || _timer <= kWanderPause)
        return;
    _point = RandomPoint();
    _timer = 0.0f;
    c->MoveTo(_point);
}

engine::TaskStatus MoveRandom::OnUpdate() {
    _timer += deltaTime();
    return engine::TaskStatus::Success;
}

void SetPosition::OnStart() {
    CharacterEntity *c = character();
    if (_done || !c)
        return;
    // Set before the position is looked at, so the one attempt is spent even if nothing moves. A
    // body at x 12 goes to xPosition with y and z kept; one at x 9 stays, and is not moved by this
    // task later either.
    _done = true;
    if (engine::GameObject *body = c->go.Get()) {
        engine::Vector3 at = body->transform()->position();
        if (at.x > kOffFieldX)
            body->transform()->SetPosition({xPosition.Value(), at.y, at.z});
    }
}

engine::TaskStatus StartTimer::OnUpdate() {
    // The value goes on falling below 0, so the task keeps succeeding until startTime is set
    // again.
    startTime.SetValue(startTime.Value() - deltaTime());
    return Result(startTime.Value() <= 0.0f);
}

engine::TaskStatus WaitForTapSkill::OnUpdate() {
    CharacterEntity *c = character();
    // The waiting skill is held in one static weak pointer for all characters, hence the
    // comparison with the own entity. Once that skill is gone the lock gives null and the test
    // fails.
    std::shared_ptr<SkillObject> waiting = SkillController::waitSkillObject.lock();
    return Result(c && waiting && waiting->entity.Get() == c);
}

// The scale is taken before any growth, so value multiplies the original size. Without a child it
// stays at one.
void ChangeBig::OnAwake() {
    AITask::OnAwake();
    if (CharacterEntity *c = character())
        if (engine::Transform *child = FirstChild(*c))
            _scale = child->localScale();
}

engine::TaskStatus ChangeBig::OnUpdate() {
    CharacterEntity *c = character();
    if (_started || !c)
        return engine::TaskStatus::Success;
    // Never reset, so later updates succeed at once without a second sound or growth.
    _started = true;
    c->AddAnimation("skill2", true);
    if (AudioManager *audio = Main::GetAudioManager()) {
        engine::Camera *camera = engine::Camera::main();
        audio->PlayAudio(kSound, false, camera ? camera->transform() : nullptr, false);
    }
    // A scale of (0.8, 0.8, 1) and a value of 1.5 give (1.2, 1.2, 1.5). The sequence runs on after
    // this update has reported success.
    StartSequence(GrowCor(c, _scale * value.Value()));
    return engine::TaskStatus::Success;
}

} // namespace aitasks
