#pragma once

#include <memory>
#include <vector>

#include "data/BaseBuffModel.h"

class EnemyEffects;

// The buffs the enemy skills give (ids 40000 and up), as the records the buff writer saves.
namespace enemybuffs {

std::vector<std::unique_ptr<BaseBuffModel>> All(EnemyEffects &effects);

} // namespace enemybuffs
