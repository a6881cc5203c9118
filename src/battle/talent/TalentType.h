#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// The talents; each name is also its talent class and the suffix of its settings keys.
enum class TalentType : int32_t {
    SelfCureTalent = 0,
    SneerTalent = 1,
    RebirthTalent = 2,
    CritSlowTalent = 3,
    FightingTalent = 4,
    BloodThirstyTalent = 5,
    RootTalent = 6,
    CDCoolDownTalent = 7,
    AddCritTalent = 8,
    ControlFlyTalent = 9,
    ControlShieldTalent = 10,
    JSAwakeTalent = 11,
    DLZAwakeTalent = 12,
    FLZSAwakeTalent = 13,
    GSAwakeTalent = 14,
    QSAwakeTalent = 15,
    BMFSAwakeTalent = 16,
    ZHSAwakeTalent = 17,
    YGWLAwakeTalent = 18,
    QLFSAwakeTalent = 19,
    LRAwakeTalent = 20,
    LQSAwakeTalent = 21,
    Count = 22,
};

// The value names, indexed by value (they are parts of settings keys).
constexpr std::array<std::string_view, static_cast<size_t>(TalentType::Count)> kTalentTypeNames = {
    "SelfCureTalent",      "SneerTalent",     "RebirthTalent",    "CritSlowTalent",  "FightingTalent",
    "BloodThirstyTalent",  "RootTalent",      "CDCoolDownTalent", "AddCritTalent",   "ControlFlyTalent",
    "ControlShieldTalent", "JSAwakeTalent",   "DLZAwakeTalent",   "FLZSAwakeTalent", "GSAwakeTalent",
    "QSAwakeTalent",       "BMFSAwakeTalent", "ZHSAwakeTalent",   "YGWLAwakeTalent", "QLFSAwakeTalent",
    "LRAwakeTalent",       "LQSAwakeTalent",
};

// The value name; empty outside 0..21.
constexpr std::string_view TalentTypeName(TalentType type) {
    auto index = static_cast<size_t>(type);
    return index < kTalentTypeNames.size() ? kTalentTypeNames[index] : std::string_view();
}
