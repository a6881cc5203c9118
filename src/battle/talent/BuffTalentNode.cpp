/*
 * Gives the hook's character the level's buff; a missing character still answers true, an unlisted
 * level answers _trueOutsideLevels.
 */
#include "battle/talent/BuffTalentNode.h"

#include "battle/entity/CharacterEntity.h"

bool BuffTalentNode::Deal(const TalentModel &model) {
    std::optional<int> buff = ByLevel<int>({buff1, buff2, buff3, buff4});
    if (!buff)
        return _trueOutsideLevels;
    if (CharacterEntity *character = model.character.Get())
        character->AddBuff(*buff, nullptr, false);
    return true;
}
