#include "battle/ai/AIController.h"

#include "battle/entity/CharacterEntity.h"

void AIController::OnInit(CharacterEntity *entity, std::string aiFile) {
    _entity = entity;
    _aiFile = std::move(aiFile);
    _running = true;
}

void AIController::OnUpdate() {}

void AIController::StopAI() {
    _running = false;
}

void AIController::StartAI() {
    _running = true;
}
