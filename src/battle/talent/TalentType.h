#pragma once

#include <cstdint>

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
