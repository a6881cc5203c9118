#include "battle/buff/BuffController.h"

#include "battle/entity/CharacterEntity.h"

BuffController::BuffController(CharacterEntity *entity) : _entity(entity) {}

void BuffController::OnUpdate(float deltaTime) {
    (void)deltaTime;
}

void BuffController::AddBuff(int buffID, CharacterEntity *attacker, bool isInHalo) {
    (void)buffID;
    (void)attacker;
    (void)isInHalo;
}

void BuffController::RemoveBuff(int buffID) {
    (void)buffID;
}

void BuffController::ClearAllBuffs() {}
