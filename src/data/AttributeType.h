#pragma once

#include <cstdint>

// The attribute slots of FightData: base, percent and final value of six groups. HP and MAX_MP
// are not slots; the attribute buffs handle those two themselves.
enum class AttributeType : int32_t {
    HP = -2,
    MAX_MP = -1,
    MAX_HP_PER = 0,
    PHYSICS_AP = 1,
    PHYSICS_AP_PER = 2,
    PHYSICS_AP_FINAL = 3,
    MAGIC_AP = 4,
    MAGIC_AP_PER = 5,
    MAGIC_AP_FINAL = 6,
    PHYSICS_DEF = 7,
    PHYSICS_DEF_PER = 8,
    PHYSICS_DEF_FINAL = 9,
    MAGIC_DEF = 10,
    MAGIC_DEF_PER = 11,
    MAGIC_DEF_FINAL = 12,
    CRIT = 13,
    CRIT_PER = 14,
    CRIT_FINAL = 15,
    SPEED = 16,
    SPEED_PER = 17,
    SPEED_FINAL = 18,
    COUNT = 19,
};
