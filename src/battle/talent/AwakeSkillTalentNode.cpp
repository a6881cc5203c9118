/*
 * Swaps the character's whole special skill list for the level's single skill; other levels leave
 * it alone.
 */
#include "battle/talent/AwakeSkillTalentNode.h"

#include "battle/entity/CharacterEntity.h"

bool AwakeSkillTalentNode::Deal(const TalentModel &model) {
    std::optional<int> skill = ByLevel<int>({skill1, skill2, skill3, skill4});
    CharacterEntity *character = model.character.Get();
    if (skill && character)
        character->skillList = {*skill};
    return true;
}
