/*
 * Marks a loaded character as an enemy general with its own shape data, and stops its AI after the
 * base death.
 */
#include "battle/entity/EnemyGeneralEntity.h"

#include "battle/ai/AIController.h"

void EnemyGeneralEntity::LoadFinish() {
    CharacterEntity::LoadFinish();
    entityType = EntityType::EnemyGeneral;
    shapeData = std::make_unique<BaseShapeInfo>();
    isEnemy = true;
}

void EnemyGeneralEntity::Dead() {
    CharacterEntity::Dead();
    if (aiController)
        aiController->StopAI();
}
