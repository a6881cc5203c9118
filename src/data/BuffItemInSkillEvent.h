#pragma once

#include "data/skillTypes.h"

// One buff of an AddBuff event: which characters within radius receive it, and how many.
class BuffItemInSkillEvent {
public:
    float radius = 0.0f;
    int numbers = 0;
    TargetType targetType = TargetType::enemy;
    int buffID = 0;
};
