/*
 * Rebuilds the caster's target list from the finder the record names, searching a radius of 1000.
 * The old list and its index are reset before the search, so a search with no result leaves the
 * caster without targets rather than with stale ones.
 */
#include "battle/skill/events/FindTargetsEvent.h"

#include "app/Main.h"
#include "battle/entity/CharacterEntity.h"
#include "battle/manager/EntityManager.h"
#include "battle/manager/SelfTeamManager.h"
#include "data/FindTargetsSkillEventModel.h"

namespace {

constexpr float kRadius = 1000.0f;

} // namespace

void FindTargetsEvent::OnEventStart() {
    CharacterEntity *caster = _entity.Get();
    EntityManager *entities = Main::GetEntityManager();
    if (!caster || !entities || !model)
        return;
    caster->targets.clear();
    // The index goes back with the list, since a position in the old list means nothing in the new
    // one.
    caster->findTargetIndex = 0;
    auto record = Record<FindTargetsSkillEventModel>();
    std::optional<EntityManager::CharacterList> found;
    switch (record->findTargetWay) {
    case FindTargetWay::none:
        found = entities->GetTargets(caster, kRadius, false);
        break;
    case FindTargetWay::nearest:
        found = entities->GetNearestTargets(caster, kRadius, record->number, false);
        break;
    case FindTargetWay::minangle:
        found = entities->GetMinAngleTargets(caster, kRadius, record->number);
        break;
    // Distance is measured from the crystal here, not from the caster; without a crystal the list
    // stays empty.
    case FindTargetWay::nearestToShuijing: {
        SelfTeamManager *team = Main::GetSelfTeamManager();
        if (CharacterEntity *crystal = team ? team->shuijingEntity.Get() : nullptr)
            found = entities->GetNearestTargets(crystal, kRadius, record->number, false);
        break;
    }
    }
    // A finder that answers nothing leaves the emptied list.
    if (found)
        for (CharacterEntity *t : *found)
            caster->targets.emplace_back(t);
}
