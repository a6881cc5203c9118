#pragma once

#include "battle/entity/CharacterEntity.h"

// An enemy kind without a bar whose death stops its AI. Nothing in the game spawns it.
class EnemyGeneralEntity : public CharacterEntity {
public:
    void LoadFinish() override;
    void Dead() override;
};
