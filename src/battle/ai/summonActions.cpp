/*
 * Picks whom a summoned or tamed unit attends to, and handles its stopping and facing. The three
 * target searches drop the old target before choosing, so one that finds nobody leaves the unit
 * with none instead of a stale one. StopMove and TurnToLeft act once at each start and leave the
 * update to the base class.
 */
#include "battle/ai/summonActions.h"

#include "app/Main.h"
#include "battle/ai/aiQueries.h"
#include "battle/entity/CharacterEntity.h"
#include "battle/manager/EnemyTeamManager.h"
#include "battle/manager/SelfTeamManager.h"
#include "engine/render/SpriteRenderer.h"

namespace aitasks {

namespace {

// Compared with squared distances, so it reaches about 316 units.
constexpr float kFrontBound = 100000.0f;

} // namespace

engine::TaskStatus SetPlayerAsTarget::OnUpdate() {
    CharacterEntity *c = character();
    EntityManager *entities = aiqueries::Entities();
    if (!c)
        return engine::TaskStatus::Failure;
    c->target = {};
    CharacterEntity *hero = entities ? entities->playerEntity.Get() : nullptr;
    if (!aiqueries::IsAlive(hero))
        return engine::TaskStatus::Failure;
    c->target = hero;
    return engine::TaskStatus::Success;
}

engine::TaskStatus SetFrontAsTarget::OnUpdate() {
    CharacterEntity *c = character();
    EntityManager *entities = aiqueries::Entities();
    if (!c || !entities)
        return engine::TaskStatus::Failure;
    c->target = {};
    float best = kFrontBound;
    CharacterEntity *chosen = nullptr;
    for (CharacterEntity *t : entities->GetTargets(false)) {
        if (t == c || !t->characterInfo.isFront)
            continue;
        float d2 = aiqueries::SqrDistance(*c, *t);
        // Strictly less, so of two units equally far away the one listed first stays chosen.
        if (d2 < best) {
            best = d2;
            chosen = t;
        }
    }
    c->target = chosen;
    return Result(chosen != nullptr);
}

engine::TaskStatus SetMinHpFriendAsTarget::OnUpdate() {
    CharacterEntity *c = character();
    if (!c)
        return engine::TaskStatus::Failure;
    c->target = {};
    std::vector<engine::Handle<CharacterEntity>> allies;
    // Allies are taken from the unit's own side. An enemy may choose itself, while a player-side
    // unit skips itself in the loop below.
    if (c->isEnemy) {
        if (EnemyTeamManager *enemies = Main::GetEnemyTeamManager())
            allies = enemies->enemyList;
    } else if (SelfTeamManager *team = Main::GetSelfTeamManager()) {
        allies = team->teamList;
    }
    CharacterEntity *chosen = nullptr;
    for (const auto &handle : allies) {
        CharacterEntity *ally = handle.Get();
        // A dead ally is never chosen: healing a corpse wastes the skill.
        if (!ally || (!c->isEnemy && ally == c) || ally->fightData.hp <= 0 ||
            ally->fightData.hp == ally->fightData.maxHP)
            continue;
        // Compares plain hit points, not shares of the maximum: an ally with 80 of 100 is chosen
        // before one with 90 of 1000. Unhurt allies were skipped above, so the search fails when
        // nobody needs healing.
        if (!chosen || ally->fightData.hp < chosen->fightData.hp)
            chosen = ally;
    }
    c->target = chosen;
    return Result(chosen != nullptr);
}

void StopMove::OnStart() {
    if (CharacterEntity *c = character())
        c->PlayIdleAnimation(true);
}

void TurnToLeft::OnStart() {
    if (CharacterEntity *c = character())
        if (engine::SpriteRenderer *sprite = c->spriteRenderer.Get())
            sprite->flipX = left.Value();
}

} // namespace aitasks
