#pragma once

#include <cstdint>

// Kinds of floating world labels; the kind decides the glyph shift, size and animation.
enum class ELabel3DType : int32_t {
    bloodLabel = 0,
    headLabel = 1,
    heroBloodLabel = 2,
    monsterBloodLabel = 3,
    critBloodLabel = 4,
    missLabel = 5,
    recoveryBloodLabel = 6,
    heroAddProperty = 7,
    heroReduceProperty = 8,
    monsterAddProperty = 9,
    monsterReduceProperty = 10,
};

// Kinds of world bars. Monster bars use the monster template, every other kind the hero template.
enum class EProgress3DType : int32_t {
    Monster = 0,
    Player = 1,
    NPC = 2,
    PickUp = 3,
    PlayerGreen = 4,
    PlayerBlue = 5,
    PlayerRed = 6,
    PlayerPurple = 7,
};

// Accepted by ShowProgress; it changes nothing.
enum class EHeroType : int32_t {
    lingzhun01 = 0,
    tavrin01 = 1,
    guisha01 = 2,
    wuhuang01 = 3,
    yaoshi01 = 4,
};
