/*
 * Ties the component and field names found in templates to the C++ types and members that receive
 * the values. Each Register call names a component, and the chained Field calls pair a name with a
 * member pointer. The strings belong to the template format, so a member may be renamed in C++ as
 * long as its string here stays the same.
 */
#include "data/dataComponents.h"

#include "data/CharacterResource.h"
#include "data/GameLevelModel.h"
#include "data/levelTemplateFields.h"
#include "engine/core/ComponentRegistry.h"

void RegisterDataComponents(engine::ComponentRegistry &registry) {
    // The readers for the level records come from levelTemplateFields.h, so that include has to
    // stay although nothing here names it.
    registry.Register<GameLevelModel>("GameLevelModel").Field("levelModelList", &GameLevelModel::levelModelList);
    // A member added to CharacterResource is not filled from templates until it gets a Field entry
    // in this chain.
    registry.Register<CharacterResource>("CharacterResource")
        .Field("aiFile", &CharacterResource::aiFile)
        .Field("normalSkillList", &CharacterResource::normalSkillList)
        .Field("skillList", &CharacterResource::skillList)
        .Field("socketList", &CharacterResource::socketList)
        .Field("deadSkill", &CharacterResource::deadSkill)
        .Field("progressHeight", &CharacterResource::progressHeight)
        .Field("jingshi", &CharacterResource::jingshi)
        .Field("enemyCanBeiXunhua", &CharacterResource::enemyCanBeiXunhua)
        .Field("canBeHitback", &CharacterResource::canBeHitback)
        .Field("canBeAttach", &CharacterResource::canBeAttach)
        .Field("canBeAttack", &CharacterResource::canBeAttack)
        .Field("isBlock", &CharacterResource::isBlock)
        .Field("isBlockFront", &CharacterResource::isBlockFront)
        .Field("blockSkillId", &CharacterResource::blockSkillId)
        .Field("enemyType", &CharacterResource::enemyType)
        .Field("characterType", &CharacterResource::characterType)
        .Field("effectScale", &CharacterResource::effectScale)
        .Field("missTime", &CharacterResource::missTime)
        .Field("enemy_duration", &CharacterResource::enemy_duration)
        .Field("isDebug", &CharacterResource::isDebug);
}
