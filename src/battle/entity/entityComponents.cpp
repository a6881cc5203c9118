/*
 * Ties component names to their C++ types in the registry; SlotEntity also exposes three fields
 * under their names, while EnemyCallEntity is registered without fields.
 */
#include "battle/entity/entityComponents.h"

#include "battle/entity/EnemyCallEntity.h"
#include "battle/entity/SlotEntity.h"
#include "engine/core/ComponentRegistry.h"

void RegisterEntityComponents(engine::ComponentRegistry &registry) {
    registry.Register<SlotEntity>("SlotEntity")
        .Field("index", &SlotEntity::index)
        .Field("originalObject", &SlotEntity::originalObject)
        .Field("guardTypeList", &SlotEntity::guardTypeList);
    registry.Register<EnemyCallEntity>("EnemyCallEntity");
}
