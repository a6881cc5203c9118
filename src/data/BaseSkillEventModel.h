#pragma once

#include <memory>

#include "data/skillTypes.h"

// Base of the skill-event records: one step of a skill's timeline, one record kind per
// SkillEventType. Records are plain data, read once per skill and shared read-only by every
// character that has the skill; the skill events of the runtime only read them.
class BaseSkillEventModel {
public:
    explicit BaseSkillEventModel(SkillEventType type) : eventType(type) {}
    virtual ~BaseSkillEventModel() = default;
    BaseSkillEventModel(const BaseSkillEventModel &) = delete;
    BaseSkillEventModel &operator=(const BaseSkillEventModel &) = delete;

    // A new record of that kind with its defaults; none for RemoveBuff (11), PlaySkill (12) and
    // any value outside 0 to 38, which have no record.
    static std::unique_ptr<BaseSkillEventModel> Create(int type);

    SkillEventType eventType;
};
