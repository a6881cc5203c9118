/*
 * Exercises the medal timer, the shop's medal offer, the currency amounts and the medal found in
 * battle. The timer compares the clock with the stored time of the last drop, using a cooldown
 * chosen by the current difficulty. The offer and the find both depend on character levels, since
 * characters at the highest level are left out. A find is noted in MyGameManager's tally and does
 * not raise the medals held.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "battle/manager/MyGameManager.h"
#include "engine/assets/SettingsStore.h"
#include "progress/CharacterLevelManager.h"
#include "progress/CoinManager.h"
#include "progress/LevelManager.h"
#include "progress/ProgressTestGame.h"

namespace {

// Clock ticks in a minute: 60 seconds of 10,000,000 ticks each.
constexpr int64_t kMinute = 600'000'000;

TEST(CoinManagerTest, TheMedalTimerWaitsForTheDifficultysCooldown) {
    struct Case {
        const char *name;
        int difficulty;
        int64_t elapsed;
        bool canDrop;
    };
    // The elapsed time must exceed the cooldown, not equal it. On easy, 3,000,000,000 ticks are
    // refused and 3,000,000,001 are accepted. The same strict comparison refuses 0 ticks where
    // there is no cooldown, and a negative gap.
    const Case cases[] = {
        {"easy: exactly 5 minutes is not enough", 0, 5 * kMinute, false},
        {"easy: just over 5 minutes", 0, 5 * kMinute + 1, true},
        {"difficulty 1: 3 minutes", 1, 3 * kMinute, false},
        {"difficulty 1: over 3 minutes", 1, 3 * kMinute + 1, true},
        {"difficulty 2: 1 minute", 2, kMinute, false},
        {"difficulty 2: over 1 minute", 2, kMinute + 1, true},
        {"difficulty 3: no time at all", 3, 0, false},
        {"difficulty 3: one tick", 3, 1, true},
        {"difficulty 4: one tick", 4, 1, true},
        {"a clock set back blocks drops", 4, -kMinute, false},
    };
    test::ProgressTestGame g;
    test::ManualClock clock;
    CoinManager &coins = g.coins();
    // -1 stands for no recorded drop, which leaves the timer open.
    EXPECT_EQ(coins.GetDropXunzhangTime(), -1);
    EXPECT_TRUE(coins.CanDropXunzhang()) << "no drop recorded yet";
    ASSERT_TRUE(coins.SetDropXunzhangTime());
    EXPECT_EQ(g.store().GetString("XunzhangTime"), std::to_string(clock.now));
    // Kept aside because the loop overwrites clock.now; each case is measured from this one drop.
    const int64_t dropped = clock.now;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(g.game().SetDifficulty(c.difficulty));
        clock.now = dropped + c.elapsed;
        EXPECT_EQ(coins.CanDropXunzhang(), c.canDrop);
    }
    g.Restart();
    EXPECT_EQ(g.coins().GetDropXunzhangTime(), dropped) << "the time survives a restart";
}

TEST(CoinManagerTest, TheShopOffersFiveDrawsAmongAvailableCharactersBelowTheirHighestLevel) {
    {
        test::TempDir dir;
        // Of the three characters available from the start, only the hero can still rise.
        test::SeedStore(dir.path(), {{"firstEnter", 1}, {"200level", 10}, {"300level", 10}});
        test::ProgressTestGame g(dir.path());
        // Draws may repeat, so a single candidate fills all five places.
        EXPECT_EQ(g.coins().CanBayXunzhang(), (std::vector<int>{100, 100, 100, 100, 100}));
    }
    test::TempDir dir;
    test::SeedStore(dir.path(), {{"firstEnter", 1}, {"100level", 10}, {"200level", 10}, {"300level", 10}});
    test::ProgressTestGame g(dir.path());
    // With no candidate left the offer is empty, so callers cannot count on five entries.
    EXPECT_TRUE(g.coins().CanBayXunzhang().empty());
}

TEST(CoinManagerTest, AmountsChangeOnlyByTheirRules) {
    test::ProgressTestGame g;
    CoinManager &coins = g.coins();
    engine::SettingsStore &store = g.store();

    EXPECT_TRUE(coins.SetCoin(CoinType::jingshi, 30));
    EXPECT_TRUE(coins.AddCoin(CoinType::jingshi, 5));
    EXPECT_EQ(coins.GetCoin(CoinType::jingshi), 35);
    EXPECT_FALSE(store.HasKey("jingshi")) << "spar is never stored";

    EXPECT_TRUE(coins.AddCoin(CoinType::jinbi, 50));
    EXPECT_FALSE(coins.UseCoin(CoinType::jinbi, 51));
    EXPECT_EQ(coins.GetCoin(CoinType::jinbi), 50);
    EXPECT_TRUE(coins.UseCoin(CoinType::jinbi, 50));
    EXPECT_EQ(store.GetInt("jinbi", -1), 0);

    // Diamonds start at 1000 in memory, so the first spending stores 1000 - 100 = 900.
    EXPECT_TRUE(coins.UseCoin(CoinType::zuanshi, 100));
    EXPECT_EQ(store.GetInt("zuanshi"), 900);
    EXPECT_EQ(coins.GetZuanshiTotal(), 0) << "spending leaves the lifetime total";
    // AddCoin applies the amount to the balance and to the lifetime total, so 0 becomes -10.
    EXPECT_TRUE(coins.AddCoin(CoinType::zuanshi, -10));
    EXPECT_EQ(coins.GetZuanshiTotal(), -10) << "kept: a negative gain lowers the lifetime total";

    EXPECT_TRUE(coins.SetXunzhang(XunzhangType::sniper, 2));
    EXPECT_TRUE(coins.SetXunzhang(XunzhangType::sniper, 2));
    EXPECT_EQ(store.GetInt("Xunzhang_201"), 4) << "kept: SetXunzhang adds";
    // A refused spending takes nothing, not even the 4 medals that are there.
    EXPECT_FALSE(coins.UseXunzhang(XunzhangType::sniper, 5));
    EXPECT_EQ(coins.GetXunzhang(XunzhangType::sniper), 4);

    EXPECT_TRUE(coins.SetTalentStone(TalentType::RootTalent, 2, 3));
    EXPECT_EQ(store.GetInt("Talent_RootTalent_2"), 3);
    // An unknown talent type gives -1, whereas a known type with a level outside 1 to 3 gives 0.
    EXPECT_EQ(coins.GetTalentStone(static_cast<TalentType>(22), 1), -1);
    EXPECT_EQ(coins.GetTalentStone(TalentType::RootTalent, 4), 0);

    EXPECT_TRUE(coins.AddStar(2));
    // Returns true although only 2 stars are held: 2 - 5 leaves -3, which is why even a need of 0
    // is not met afterwards.
    EXPECT_TRUE(coins.UseStar(5));
    EXPECT_EQ(store.GetInt("totalstar"), -3) << "kept: UseStar does not check";
    EXPECT_FALSE(coins.IsStarEnough(0));
}

TEST(CoinManagerTest, AFoundMedalIsRecordedForTheCreditNotGranted) {
    test::ProgressTestGame g;
    CoinManager &coins = g.coins();
    MyGameManager::ResetBattleDrops();
    int kind = coins.DropXunzhang();
    ASSERT_NE(kind, -1);
    EXPECT_EQ(MyGameManager::dropXunzhangType, kind);
    EXPECT_EQ(coins.GetXunzhang(static_cast<XunzhangType>(kind)), 0);
    // Assigns only to keys already in the map, so nothing is inserted while it is being iterated.
    for (const auto &[type, level] : CharacterLevelManager::characterLevelMap)
        CharacterLevelManager::characterLevelMap[type] = 10;
    EXPECT_EQ(coins.DropXunzhang(), -1) << "every character at its highest level";
}

} // namespace
