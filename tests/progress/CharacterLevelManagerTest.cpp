/*
 * Checks how characters are upgraded and bought, and how the highest level is recognised. An
 * upgrade takes its prices from two neighbouring config rows, tests medals before gold, and
 * changes level, medals and gold together or not at all. The result code tells the caller which
 * condition failed. Levels live in a static map that the queries read, so the last test edits that
 * map directly to reach states a store would not give.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/GlobalUIVariables.h"
#include "battle/manager/MyGameManager.h"
#include "data/CharacterLevelPropertyConfig.h"
#include "engine/assets/SettingsStore.h"
#include "progress/CharacterLevelManager.h"
#include "progress/CoinManager.h"
#include "progress/ProgressTestGame.h"

namespace {

// The hero (100) from a given level, with medals and gold relative to the two prices: the
// medals of the next row's cost_card and the gold of the current row's cost.
TEST(CharacterLevelManagerTest, UpgradeTestsMedalsThenGoldAndSpendsBothOrNothing) {
    struct Case {
        const char *name;
        int level;
        int medalsOverPrice; // held minus the next row's cost_card
        int goldOverPrice;   // held minus the current row's cost
        int code;
    };
    // Offsets count from the price: -1 is one short and 0 is just enough. From level 6 with
    // offsets 2 and 7, the upgrade must leave exactly 2 medals and 7 gold.
    const Case cases[] = {
        {"the highest level, with nothing held", 10, 0, 0, CharacterLevelManager::kHighestLevel},
        {"medals and gold short: medals first", 1, -1, -1, CharacterLevelManager::kMedalsShort},
        {"medals short", 3, -1, 500, CharacterLevelManager::kMedalsShort},
        {"gold short", 3, 4, -1, CharacterLevelManager::kGoldShort},
        {"exactly enough", 1, 0, 0, CharacterLevelManager::kUpgraded},
        {"prices of a later level", 6, 2, 7, CharacterLevelManager::kUpgraded},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        test::TempDir dir;
        test::SeedStore(dir.path(), {{"firstEnter", 1}, {"100level", c.level}});
        test::ProgressTestGame g(dir.path());
        // There is no row above level 10, so this is null for the highest level and both prices
        // below become 0.
        const CharacterLevelPropertyConfig *next = CharacterLevelPropertyConfig::GetConfig(100, c.level + 1);
        const CharacterLevelPropertyConfig *current = CharacterLevelPropertyConfig::GetConfig(100, c.level);
        ASSERT_NE(current, nullptr);
        int medalPrice = next ? next->cost_card : 0;
        int goldPrice = next ? current->cost : 0;
        if (next) {
            // If neighbouring rows had equal prices, an upgrade that read the wrong row would
            // still pass.
            ASSERT_NE(medalPrice, current->cost_card) << "the test needs prices that tell the rows apart";
            ASSERT_NE(goldPrice, next->cost);
        }
        CoinManager &coins = g.coins();
        // SetXunzhang adds to the amount held, which is 0 in this new store, so the sum is exactly
        // the intended holding.
        coins.SetXunzhang(XunzhangType::pc, medalPrice + c.medalsOverPrice);
        coins.AddCoin(CoinType::jinbi, goldPrice + c.goldOverPrice);
        // Has to exist before Upgrade is called, or the notification would go uncounted.
        test::NotificationCount hints(GlobalUIVariables::ShowHintTip);
        EXPECT_EQ(g.game().Upgrade(100), c.code);
        bool done = c.code == CharacterLevelManager::kUpgraded;
        EXPECT_EQ(g.game().GetLevel(100), done ? c.level + 1 : c.level);
        EXPECT_EQ(g.store().GetInt("100level"), done ? c.level + 1 : c.level);
        EXPECT_EQ(coins.GetXunzhang(XunzhangType::pc), medalPrice + c.medalsOverPrice - (done ? medalPrice : 0));
        EXPECT_EQ(coins.GetCoin(CoinType::jinbi), goldPrice + c.goldOverPrice - (done ? goldPrice : 0));
        // Only the highest level raises a hint here; shortages are reported through the returned
        // code alone.
        EXPECT_EQ(hints.count() > 0, c.code == CharacterLevelManager::kHighestLevel);
    }
}

TEST(CharacterLevelManagerTest, ADiamondCharacterIsBoughtForItsPrice) {
    test::ProgressTestGame g;
    CharacterLevelManager &levels = g.game().characterLevelManager();
    EXPECT_TRUE(CharacterLevelManager::isNeedtoBuy(102));
    EXPECT_FALSE(CharacterLevelManager::isNeedtoBuy(100));
    // The default of -1 tells a stored 0 apart from a missing key.
    EXPECT_EQ(g.store().GetInt("102buy", -1), 0);
    // Replaces the starting diamonds. The price is 600: 599 is refused, and one more makes the
    // purchase succeed and leaves 0.
    ASSERT_TRUE(g.coins().SetCoin(CoinType::zuanshi, 599));
    EXPECT_EQ(levels.SetBuy(102), CharacterLevelManager::kDiamondsShort);
    EXPECT_FALSE(CharacterLevelManager::isBuy(102));
    ASSERT_TRUE(g.coins().AddCoin(CoinType::zuanshi, 1));
    EXPECT_EQ(levels.SetBuy(102), CharacterLevelManager::kBought);
    EXPECT_TRUE(CharacterLevelManager::isBuy(102));
    EXPECT_EQ(g.coins().GetCoin(CoinType::zuanshi), 0);
    g.Restart();
    EXPECT_TRUE(CharacterLevelManager::isBuy(102));
    EXPECT_EQ(g.store().GetInt("zuanshi", -1), 0);
}

TEST(CharacterLevelManagerTest, HighestLevels) {
    test::TempDir dir;
    std::map<std::string, test::StoredValue> topped = {{"firstEnter", 1}};
    // Ten characters are seeded at the highest level and 501 is left out, so the random pick has a
    // single candidate and a predictable result.
    for (int type : {100, 101, 102, 200, 201, 300, 301, 400, 401, 500})
        topped[std::to_string(type) + "level"] = 10;
    test::SeedStore(dir.path(), topped);
    test::ProgressTestGame g(dir.path());
    EXPECT_TRUE(CharacterLevelManager::IsLevelMax(100));
    EXPECT_FALSE(CharacterLevelManager::IsAllMaxLevel());
    EXPECT_EQ(CharacterLevelManager::GetRandomLevelNotMaxType(), 501) << "the one left";
    // Changes the map in memory only; the queries that follow read it without a reload.
    CharacterLevelManager::characterLevelMap[501] = 10;
    EXPECT_TRUE(CharacterLevelManager::IsAllMaxLevel());
    EXPECT_EQ(CharacterLevelManager::GetRandomLevelNotMaxType(), -1);
    // With no entries, nothing is below the highest level, and GetLevel falls back to 1 for a
    // character it cannot find.
    CharacterLevelManager::characterLevelMap.clear();
    EXPECT_TRUE(CharacterLevelManager::IsAllMaxLevel()) << "kept: true for an empty map";
    EXPECT_EQ(CharacterLevelManager::GetLevel(100), 1);
}

} // namespace
