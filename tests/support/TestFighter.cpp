#include "support/TestFighter.h"

#include <cmath>

namespace test {

void TestFighter::LoadFinish() {
    CharacterEntity::LoadFinish();
    typeSeenAtLoad = type;
    isEnemy = enemySide;
    entityType = enemySide ? EntityType::EnemySoldier : EntityType::Soldier;
    if (!go)
        return;
    fightData.SetHitPoints(hitPoints, hitPoints);
    fightData.setAttr(AttributeType::PHYSICS_AP, attack);
    fightData.setAttr(AttributeType::PHYSICS_DEF, defence);
    fightData.setAttr(AttributeType::CRIT, crit);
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

} // namespace test
