/*
 * Sets the character's rootParam from its share of hit points left, with threshold and value
 * chosen by level.
 */
#include "battle/talent/RootTalent.h"

#include "battle/entity/CharacterEntity.h"

bool RootTalent::Deal(const TalentModel &model) {
    struct Step {
        float param;
        float below;
    };
    std::optional<Step> step =
        ByLevel<Step>({Step{0.05f, 0.10f}, Step{0.08f, 0.15f}, Step{0.11f, 0.20f}, Step{0.15f, 0.25f}});
    CharacterEntity *character = model.character.Get();
    if (!step || !character)
        return true;
    FightData &fight = character->fightData;
    float ratio = fight.maxHP > 0 ? static_cast<float>(fight.hp) / static_cast<float>(fight.maxHP) : 0.0f;
    // Writing 0 clears a bonus from an earlier hit: with the first step, 9 of 100 hit points gives
    // 0.05, 10 gives 0.
    fight.rootParam = ratio < step->below ? step->param : 0.0f;
    return true;
}
