/*
 * Decides which character a unit goes for and records it in the unit's target. Claim also writes
 * the unit into the enemy's attacker, so the two fields work as a pair: the next unit to search
 * sees that enemy as taken and looks at its other candidate. When Claim changes or clears a target
 * it gives up the old claim too, or that enemy would stay taken. GetBackTargetInRandom claims
 * nothing, so several characters may share its pick.
 */
#include "battle/ai/claimConditions.h"

#include "app/Main.h"
#include "battle/ai/aiQueries.h"
#include "battle/entity/EnemyEntity.h"
#include "battle/entity/SlotEntity.h"
#include "battle/manager/SelfTeamManager.h"

namespace aitasks {

namespace {

constexpr int kBand = 20;
constexpr int kCrystalBand = 80;
constexpr int kCandidates = 2;

// The slot's guard when the slot and its guard exist.
CharacterEntity *SlotGuard(const SelfTeamManager &team, int index) {
    if (index >= static_cast<int>(team.slotList.size()))
        return nullptr;
    SlotEntity *slot = team.slotList[static_cast<size_t>(index)].Get();
    return slot ? slot->currentGuard.Get() : nullptr;
}

} // namespace

engine::TaskStatus HasMonsterInRange::OnUpdate() {
    return Claim(false);
}

engine::TaskStatus HasMonsterInMoveToRange::OnUpdate() {
    return Claim(true);
}

engine::TaskStatus HasMonsterInRange::Claim(bool isMoveTo) {
    CharacterEntity *c = character();
    EntityManager *entities = aiqueries::Entities();
    if (!c || !entities)
        return engine::TaskStatus::Failure;
    std::optional<EntityManager::CharacterList> found =
        entities->GetNearestTargets(c, range.Value(), kCandidates, isMoveTo);
    std::vector<EnemyEntity *> candidates;
    if (found)
        for (CharacterEntity *t : *found)
            if (auto *enemy = dynamic_cast<EnemyEntity *>(t))
                candidates.push_back(enemy);
    if (candidates.empty()) {
        // Only an enemy carries a claim, and only the own one is let go.
        if (auto *old = dynamic_cast<EnemyEntity *>(c->target.Get()); old && old->attacker == c)
            old->attacker = {};
        c->target = {};
        return engine::TaskStatus::Failure;
    }
    // Stands when no candidate is free: the last one in the list is then taken over from its
    // claimant.
    EnemyEntity *chosen = candidates.back();
    // List order decides between a free enemy and the own one. If the first is free and the second
    // already belongs to this unit, the first is claimed and the second is let go below.
    for (EnemyEntity *enemy : candidates) {
        if (enemy->attacker == c) {
            c->target = enemy;
            return engine::TaskStatus::Success;
        }
        if (!enemy->attacker.Get()) {
            chosen = enemy;
            break;
        }
    }
    // An old enemy that another unit has since taken over keeps its new attacker.
    if (auto *old = dynamic_cast<EnemyEntity *>(c->target.Get()); old && old != chosen && old->attacker == c)
        old->attacker = {};
    c->target = chosen;
    chosen->attacker = c;
    return engine::TaskStatus::Success;
}

bool GetBackTargetInRandom::ChooseByDraw(CharacterEntity &c, int r) {
    SelfTeamManager *team = Main::GetSelfTeamManager();
    // A draw of 45 tries slot 2 (45 / 20), then 65 tries slot 3, and 85 ends the loop and leaves
    // the crystal. An empty slot thus passes its share on to the next one.
    if (team)
        for (; r < kCrystalBand; r += kBand)
            if (CharacterEntity *guard = SlotGuard(*team, r / kBand)) {
                c.target = guard;
                return true;
            }
    CharacterEntity *crystal = team ? team->shuijingEntity.Get() : nullptr;
    if (aiqueries::IsAlive(crystal)) {
        c.target = crystal;
        return true;
    }
    // No band is left past the crystal's: the walk ends here.
    c.target = {};
    return false;
}

engine::TaskStatus GetBackTargetInRandom::OnUpdate() {
    CharacterEntity *c = character();
    if (!c)
        return engine::TaskStatus::Failure;
    if (dontChange.Value())
        c->target = {};
    else if (c->target.Get())
        return engine::TaskStatus::Success;
    return Result(ChooseByDraw(*c, aiqueries::RandomRange(0, 100)));
}

} // namespace aitasks
