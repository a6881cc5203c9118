/*
 * Checks and picks targets for a character's AI, with each condition giving its Success or Failure
 * within a single OnUpdate call. HasBackCharacter, HasChooseTarget and IsTargetInRangeOnce write
 * c->target when they succeed; the checks on a current target read it and fail while there is
 * none, so a target has to be set before they can pass. HasTargetFront looks through the opponents
 * itself and leaves c->target alone.
 */
#include "battle/ai/targetConditions.h"

#include <algorithm>
#include <cmath>

#include "app/Main.h"
#include "battle/ai/aiQueries.h"
#include "battle/entity/CharacterEntity.h"
#include "battle/manager/SelfTeamManager.h"
#include "engine/render/SpriteRenderer.h"

namespace aitasks {

engine::TaskStatus HasBackCharacter::OnUpdate() {
    CharacterEntity *c = character();
    SelfTeamManager *team = Main::GetSelfTeamManager();
    // A failure leaves the earlier c->target as it was; nothing here clears it.
    if (!c || !team || team->backList.empty())
        return engine::TaskStatus::Failure;
    c->target = team->backList.front();
    return engine::TaskStatus::Success;
}

engine::TaskStatus HasChooseTarget::OnUpdate() {
    CharacterEntity *c = character();
    SelfTeamManager *team = Main::GetSelfTeamManager();
    CharacterEntity *chosen = team ? team->target.Get() : nullptr;
    if (!c || !aiqueries::IsAlive(chosen))
        return engine::TaskStatus::Failure;
    c->target = chosen;
    return engine::TaskStatus::Success;
}

engine::TaskStatus HasTargetFront::OnUpdate() {
    CharacterEntity *c = character();
    if (!c)
        return engine::TaskStatus::Failure;
    engine::SpriteRenderer *sprite = c->spriteRenderer.Get();
    bool flipped = sprite && sprite->flipX;
    // An unflipped sprite faces +x on the player's side and -x on the enemy's, so flipX has to be
    // read against isEnemy. Without a renderer the character counts as unflipped.
    bool facesPlusX = c->isEnemy ? flipped : !flipped;
    engine::Vector3 own = c->GetPosition();
    for (CharacterEntity *t : aiqueries::Opponents(*c)) {
        engine::Vector3 at = t->GetPosition();
        // The lane reaches further up than down: with own.y at 2, opponents between 1.5 and 3.5
        // are in it, both ends excluded.
        bool inLane = own.y - at.y < 0.5f && at.y - own.y < 1.5f;
        bool ahead = facesPlusX ? at.x > own.x : at.x < own.x;
        if (inLane && ahead)
            return engine::TaskStatus::Success;
    }
    return engine::TaskStatus::Failure;
}

engine::TaskStatus IsTargetLeft::OnUpdate() {
    CharacterEntity *c = character();
    CharacterEntity *t = c ? c->target.Get() : nullptr;
    return Result(t && t->GetPosition().x < c->GetPosition().x);
}

engine::TaskStatus IsTargetCanbeXunhua::OnUpdate() {
    CharacterEntity *c = character();
    CharacterEntity *t = c ? c->target.Get() : nullptr;
    return Result(t && t->characterInfo.enemyCanBeiXunhua);
}

engine::TaskStatus IsTargetInRange::OnUpdate() {
    CharacterEntity *c = character();
    CharacterEntity *t = c ? c->target.Get() : nullptr;
    // Kept: the squared distance is compared with range itself, as designed.
    return Result(t && aiqueries::SqrDistance(*c, *t) < range.Value());
}

engine::TaskStatus IsInAttackRange::OnUpdate() {
    CharacterEntity *c = character();
    CharacterEntity *t = c ? c->target.Get() : nullptr;
    if (!t)
        return engine::TaskStatus::Failure;
    float r = attackRange.Value();
    if (aiqueries::SqrDistance(*c, *t) >= r * r)
        return engine::TaskStatus::Failure;
    // In other states, such as a cast, the check still succeeds but the character keeps its
    // facing.
    if (c->state == StateType::IdleState || c->state == StateType::MoveState)
        aiqueries::Face(*c, *t);
    return engine::TaskStatus::Success;
}

engine::TaskStatus IsTargetInAngle::OnUpdate() {
    CharacterEntity *c = character();
    CharacterEntity *t = c ? c->target.Get() : nullptr;
    if (!t)
        return engine::TaskStatus::Failure;
    engine::Vector3 d = t->GetPosition() - c->GetPosition();
    // Kept: a target level with the character never passes, as designed.
    if (d.y == 0.0f)
        return engine::TaskStatus::Failure;
    float a = aiqueries::AngleToX(d);
    // The sign comes from d.y alone: if AngleToX gives 30, a target above is tested as 30 and one
    // below as -30, so bounds of -45 and 0 accept only the lower one.
    float signedAngle = d.y > 0.0f ? a : -a;
    return Result(angleMin.Value() < signedAngle && signedAngle < angleMax.Value());
}

void IsTargetInRangeOnce::OnAwake() {
    AITask::OnAwake();
    _remembered.clear();
}

engine::TaskStatus IsTargetInRangeOnce::OnUpdate() {
    CharacterEntity *c = character();
    if (!c)
        return engine::TaskStatus::Failure;
    float r = range.Value();
    for (CharacterEntity *t : aiqueries::Opponents(*c)) {
        engine::Handle<CharacterEntity> handle(t);
        // The first new opponent in list order wins, not the nearest. Once all those in range have
        // been picked, the task fails until another comes in.
        if (std::find(_remembered.begin(), _remembered.end(), handle) != _remembered.end())
            continue;
        if (aiqueries::SqrDistance(*c, *t) < r * r) {
            c->target = handle;
            _remembered.push_back(handle);
            return engine::TaskStatus::Success;
        }
    }
    return engine::TaskStatus::Failure;
}

} // namespace aitasks
