/*
 * Turns the kind fields set before load into battle attributes, and counts the calls of the
 * virtuals while still doing their work.
 */
#include "support/TestFighter.h"

#include "battle/entity/CharacterHud.h"

#include <cmath>

namespace test {

void TestFighter::LoadFinish() {
    CharacterEntity::LoadFinish();
    // Read after the base completion, so the test sees the type as the base left it.
    typeSeenAtLoad = type;
    isEnemy = enemySide;
    entityType = enemySide ? EntityType::EnemySoldier : EntityType::Soldier;
    // Every character kind is a point for the area searches.
    shapeData = std::make_unique<BaseShapeInfo>();
    // When go is null the side, entity type and shape above are still set, but no attributes are.
    if (!go)
        return;
    fightData.SetHitPoints(hitPoints, hitPoints);
    fightData.setAttr(AttributeType::PHYSICS_AP, attack);
    fightData.setAttr(AttributeType::PHYSICS_DEF, defence);
    fightData.setAttr(AttributeType::CRIT, crit);
    // Speed is kept as whole hundredths: a walkSpeed of 1.25 becomes 125. Rounding keeps a product
    // just under a whole number from losing one.
    fightData.setAttr(AttributeType::SPEED, static_cast<int>(std::lround(walkSpeed * 100.0f)));
    fightData.refreshFightPerData();
}

void TestFighter::Dead() {
    ++deadCalls;
    CharacterEntity::Dead();
}

void TestFighter::KillTarget(CharacterEntity *killed) {
    ++killCredits;
    CharacterEntity::KillTarget(killed);
}

void TestFighter::ShowProgress() {
    ++progressCalls;
    // A maximum of 0 gives an empty bar instead of a division by zero.
    float fill = fightData.maxHP > 0 ? static_cast<float>(fightData.hp) / static_cast<float>(fightData.maxHP) : 0.0f;
    CharacterHud::UpdateHpBar(*this, enemySide ? CharacterHud::BarKind::Monster : CharacterHud::BarKind::Player, fill);
}

} // namespace test
