/*
 * Ties component names to their C++ types; SlotPlayerEntity also exposes two members as named
 * fields, while FracturedObject is registered with none.
 */
#include "battle/manager/battleManagerComponents.h"

#include "battle/manager/FracturedObject.h"
#include "battle/manager/SlotPlayerEntity.h"
#include "engine/core/ComponentRegistry.h"

void RegisterBattleManagerComponents(engine::ComponentRegistry &registry) {
    registry.Register<FracturedObject>("FracturedObject");
    registry.Register<SlotPlayerEntity>("SlotPlayerEntity")
        .Field("originalObject", &SlotPlayerEntity::originalObject)
        .Field("playerTypeList", &SlotPlayerEntity::playerTypeList);
}
