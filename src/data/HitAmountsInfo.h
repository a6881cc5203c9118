#pragma once

#include "data/skillTypes.h"

// How many victims a hit takes and how they are chosen. The two maxima are carried through the
// files; nothing in the game reads them.
class HitAmountsInfo {
public:
    AttackAmountsType attackAmountsType = AttackAmountsType::all;
    int numbers = 0;
    int pvpMaxNumber = 0;
    int pveMaxNumber = 0;
};
