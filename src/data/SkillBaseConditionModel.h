#pragma once

#include <memory>

#include "data/skillTypes.h"

// A condition that must hold for a skill to be cast; one kind per ConditionType.
class SkillBaseConditionModel {
public:
    explicit SkillBaseConditionModel(ConditionType type) : conditionType(type) {}
    virtual ~SkillBaseConditionModel() = default;

    // A new condition of that kind; none for an unknown kind.
    static std::unique_ptr<SkillBaseConditionModel> Create(int type);

    ConditionType conditionType;
};
