#pragma once

#include "data/BaseSkillEventModel.h"

// Skill event Kuangbao: sends the caster into a rage: faster, then a finishing skill.
class KuangbaoSkillEventModel : public BaseSkillEventModel {
public:
    KuangbaoSkillEventModel() : BaseSkillEventModel(SkillEventType::Kuangbao) {}

    float speed = 0.0f;
    int finishSkillId = 0;
};
