#pragma once

#include "data/BaseSkillEventModel.h"

// Skill event EndMove: stops the movement started by StartMove.
class EndMoveSkillEventModel : public BaseSkillEventModel {
public:
    EndMoveSkillEventModel() : BaseSkillEventModel(SkillEventType::EndMove) {}
};
