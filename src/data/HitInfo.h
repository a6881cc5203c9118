#pragma once

#include <string>

// The hit rhythm of an area attack.
class HitInfo {
public:
    // Share of the damage dealt that the attacker heals (0.2 heals a fifth of it).
    float drinkBloodPercent = 0.0f;
    std::string drinkBloodEffect;
    int hitCount = 0;
    float hitInterval = 0.0f;
    // Damage coefficient.
    float percent = 1.0f;
};
