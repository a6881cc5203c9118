/*
 * Creates one loader for each configuration table and runs them in turn against an asset store.
 * Each call to Loaders builds fresh objects owned by the returned vector, and LoadAll lets them go
 * once loading is done. A new table takes part in start-up loading only when its loader is added
 * to Loaders.
 */
#include "data/configTables.h"

#include "data/CharacterInfoConfigLoader.h"
#include "data/CharacterPropertyConfigLoader.h"
#include "data/EnemyLevelProperyConfigLoader.h"
#include "data/GameLevelConfigLoader.h"
#include "data/LevelDropConfigLoader.h"
#include "data/ShopArticleConfigLoader.h"
#include "data/StrategyTipsConfigLoader.h"
#include "data/TranslateConfigLoader.h"

namespace configtables {

std::vector<std::unique_ptr<ConfigLoader>> Loaders() {
    std::vector<std::unique_ptr<ConfigLoader>> loaders;
    loaders.push_back(std::make_unique<CharacterPropertyConfigLoader>());
    loaders.push_back(std::make_unique<LevelDropConfigLoader>());
    loaders.push_back(std::make_unique<CharacterInfoConfigLoader>());
    loaders.push_back(std::make_unique<EnemyLevelProperyConfigLoader>());
    loaders.push_back(std::make_unique<TranslateConfigLoader>());
    loaders.push_back(std::make_unique<StrategyTipsConfigLoader>());
    loaders.push_back(std::make_unique<ShopArticleConfigLoader>());
    loaders.push_back(std::make_unique<GameLevelConfigLoader>());
    return loaders;
}

void LoadAll(engine::AssetStore &store) {
    // The range-for keeps the returned vector alive until the loop ends, so the loaders stay valid
    // throughout.
    for (const auto &loader : Loaders())
        loader->loadConfigData(store);
}

}  // namespace configtables
