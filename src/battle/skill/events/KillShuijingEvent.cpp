#include "battle/skill/events/KillShuijingEvent.h"

#include "app/Main.h"
#include "battle/entity/CharacterEntity.h"
#include "battle/manager/SelfTeamManager.h"

void KillShuijingEvent::OnEventStart() {
    SelfTeamManager *team = Main::GetSelfTeamManager();
    // Kept: the crystal dies whatever its hit points, and the level is lost, as designed.
    if (CharacterEntity *crystal = team ? team->shuijingEntity.Get() : nullptr)
        crystal->Dead();
}
