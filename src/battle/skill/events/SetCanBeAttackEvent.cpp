/*
 * Copies the record's flag into the caster's characterInfo.
 */
#include "battle/skill/events/SetCanBeAttackEvent.h"

#include "app/Main.h"
#include "battle/entity/CharacterEntity.h"
#include "battle/manager/SelfTeamManager.h"
#include "data/SetCanBeAttackSkillEventModel.h"

void SetCanBeAttackEvent::OnEventStart() {
    CharacterEntity *caster = _entity.Get();
    if (!caster || !model)
        return;
    bool canBeAttack = Record<SetCanBeAttackSkillEventModel>()->canbeAttack;
    caster->characterInfo.canBeAttack = canBeAttack;
    // A caster that becomes unattackable is also dropped from the selection; turning the flag back
    // on does not reselect it.
    if (SelfTeamManager *team = Main::GetSelfTeamManager(); !canBeAttack && team)
        team->ClearSelectEntity(caster);
}
