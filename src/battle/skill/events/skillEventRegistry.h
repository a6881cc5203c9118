#pragma once

#include <memory>

#include "data/skillTypes.h"

class BaseSAEvent;

// The skill-event classes by SkillEventType: a fixed table of factories (C++ has no reflection
// to find them), one class for every value from 0 to 38 except PlaySkill (12), which has no
// record either. Each class's skillEventType is its key.
namespace skillevents {

constexpr int kClassCount = 38;

// A new event of that kind; null for PlaySkill and for values outside 0 to 38.
std::unique_ptr<BaseSAEvent> Create(SkillEventType type);

} // namespace skillevents
