#include "battle/skill/SkillController.h"

#include "battle/entity/CharacterEntity.h"

void SkillController::OnInit(CharacterEntity *entity, std::vector<int> skills, std::vector<int> normalSkills) {
    _entity = entity;
    skillList = std::move(skills);
    normalSkillList = std::move(normalSkills);
}

void SkillController::OnUpdate(float deltaTime) {
    (void)deltaTime;
}

bool SkillController::PlaySkill(int skillID, bool needMove) {
    (void)skillID;
    (void)needMove;
    return false;
}

void SkillController::StopCurrentSkill() {}

bool SkillController::IsLevelUnlock(int skillID) const {
    (void)skillID;
    return true;
}
