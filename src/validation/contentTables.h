#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/CharacterInfoConfig.h"
#include "data/CharacterLevelPropertyConfig.h"
#include "data/EnemyLevelPropertyConfig.h"
#include "data/GameLevelConfig.h"
#include "data/LevelDropConfig.h"
#include "data/ShopArticleConfig.h"
#include "data/StrategyTipsConfig.h"
#include "data/TranslateConfig.h"
#include "validation/ContentValidator.h"

// The rows the table checks file, each with its line, for the checks of the other families.
struct ContentValidator::Tables {
    std::vector<std::shared_ptr<CharacterLevelPropertyConfig>> property;
    std::vector<std::shared_ptr<LevelDropConfig>> levelDrop;
    std::vector<std::shared_ptr<CharacterInfoConfig>> characters;
    std::vector<std::shared_ptr<EnemyLevelPropertyConfig>> enemies;
    std::vector<std::shared_ptr<TranslateConfig>> texts;
    std::vector<std::shared_ptr<StrategyTipsConfig>> tips;
    std::vector<std::shared_ptr<ShopArticleConfig>> shop;
    std::vector<std::shared_ptr<GameLevelConfig>> levels;
};

namespace contentfiles {

// The extensions the loaders try for a text asset and for a template.
inline const std::vector<std::string> kTextExtensions = {".txt", ".tsv", ".csv", ".bytes", ".json", ""};
inline const std::vector<std::string> kJsonExtensions = {".json"};

}  // namespace contentfiles
