#pragma once

#include <memory>
#include <vector>

class ConfigLoader;

namespace engine {
class AssetStore;
}

// The eight configuration tables, loaded at start-up in this fixed order: property, level_drop,
// character_info, enemy_property, translate, strategy_tips, shop_article, game_level. No table
// refers to another while loading; a missing table stays empty and loading goes on.
namespace configtables {

// One loader of each table, in loading order.
std::vector<std::unique_ptr<ConfigLoader>> Loaders();
// Loads every table from the store (the step Main runs at start-up).
void LoadAll(engine::AssetStore &store);

}  // namespace configtables
