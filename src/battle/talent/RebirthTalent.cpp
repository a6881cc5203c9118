/*
 * Rolls a revival chance chosen by talent level and, on success, starts the character's revive
 * sequence through mainhost.
 */
#include "battle/talent/RebirthTalent.h"

#include "battle/entity/CharacterEntity.h"
#include "battle/entity/mainHost.h"
#include "engine/core/Random.h"
#include "progress/progressSettings.h"

bool RebirthTalent::Deal(const TalentModel &model) {
    std::optional<int> chance = ByLevel<int>({5, 10, 15, 20});
    CharacterEntity *character = model.character.Get();
    if (!chance || !character)
        return false;
    // The roll runs from 0 to 99, so a chance of 5 passes on 0 to 4.
    if (*chance <= progress::RandomSource().Range(0, 100))
        return false;
    mainhost::Start(CharacterEntity::ReviveCor(model.character), *character);
    return true;
}
