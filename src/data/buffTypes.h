#pragma once

#include <cstdint>

// Kinds used by the buff records. Values are the numbers in the buff files.

enum class BuffType : int32_t { Attribute = 0, Halo = 1, Immune = 2, Shield = 3, State = 4, Clear = 5 };

enum class BuffTargetType : int32_t {
    All = 0,
    Player = 1,
    Monster = 2,
    Summon = 3,
    Guard = 4,
    Boss = 5,
    Fly = 6,
    Dun = 7,
};

enum class BuffAddType : int32_t { None = 0, AddTime = 1, FreshTime = 2, AddValue = 3, AddTimeAndValue = 4 };

enum class ImmuneType : int32_t {
    Control = 0,
    Damage = 1,
    Beaten = 2,
    Debuff = 3,
    Wuxing = 4,
    Silence = 5,
    Curse = 6,
};

enum class StateBuffType : int32_t {
    Control = 0,
    Silence = 1,
    Curse = 2,
    DamageAddBlood = 3,
    BreakDun = 4,
    ImmuneBack = 5,
};
