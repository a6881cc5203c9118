#pragma once

// Asset paths of the game data (logical paths without extension, see engine::AssetStore).
namespace datapaths {

constexpr const char *kPropertyTable = "config/property";
constexpr const char *kLevelDropTable = "config/level_drop";
constexpr const char *kCharacterInfoTable = "config/character_info";
constexpr const char *kEnemyPropertyTable = "config/enemy_property";
constexpr const char *kTranslateTable = "config/translate";
constexpr const char *kStrategyTipsTable = "config/strategy_tips";
constexpr const char *kShopArticleTable = "config/shop_article";
constexpr const char *kGameLevelTable = "config/game_level";

// Followed by the id: "skill/1001", "buff/501".
constexpr const char *kSkillFolder = "skill/";
constexpr const char *kBuffFolder = "buff/";
constexpr const char *kTaskFile = "task/task";
constexpr const char *kStringFile = "Localization/LocalizationStrings";

// The level round templates by difficulty group.
constexpr const char *kEasyLevels = "GameLevel/easylevel";
constexpr const char *kHardLevels = "GameLevel/hardlevel";
constexpr const char *kCrazyLevels = "GameLevel/crazylevel";

}  // namespace datapaths
