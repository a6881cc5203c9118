#pragma once

#include <cstdint>

// The kind of a battle entity (field entityType). The values are not contiguous.
enum class EntityType : int32_t {
    Player = 1,
    // Guards, summons and tamed enemies.
    Soldier = 2,
    Missile = 3,
    // The crystal.
    General = 4,
    // Every stage object: attacks, effects, markers, camps.
    Stage = 5,
    EnemySoldier = 8,
    EnemyGeneral = 16,
};
