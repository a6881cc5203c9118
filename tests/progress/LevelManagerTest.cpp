/*
 * Covers the record of stars per level, the furthest level reached and the count of wins. These
 * calls take their context from static state: the tests set LevelManager::currentFightLevel, and
 * SetDifficulty selects which stars apply. Results are checked both in memory and in the store.
 */
#include <gtest/gtest.h>

#include "app/GlobalUIVariables.h"
#include "app/SettingsKeys.h"
#include "battle/manager/MyGameManager.h"
#include "engine/assets/SettingsStore.h"
#include "progress/CoinManager.h"
#include "progress/LevelManager.h"
#include "progress/ProgressTestGame.h"

namespace {

TEST(LevelManagerTest, StarsAreKeptPerDifficultyAndOnlyImprove) {
    struct Step {
        const char *name;
        int difficulty;
        int stars;
        int record;
        int total;
    };
    // The steps share one game and build on each other. Only the gain over the old record joins
    // the total: 2, then 3 - 2 = 1 more, then nothing twice, then 3 for the new difficulty, making
    // 6.
    const Step steps[] = {
        {"a first clear with 2 stars", 0, 2, 2, 2},
        {"a replay with 3 stars adds one", 0, 3, 3, 3},
        {"a worse replay changes nothing", 0, 1, 3, 3},
        {"a defeat records 0 and changes nothing", 0, 0, 3, 3},
        {"the next difficulty has its own record", 1, 3, 3, 6},
    };
    test::ProgressTestGame g;
    for (const Step &s : steps) {
        SCOPED_TRACE(s.name);
        ASSERT_TRUE(g.game().SetDifficulty(s.difficulty));
        ASSERT_TRUE(LevelManager::SetLevelStar(1, s.stars));
        EXPECT_EQ(LevelManager::GetLevelStar(1), s.record);
        EXPECT_EQ(g.coins().GetTotalStars(), s.total);
        EXPECT_EQ(g.store().GetInt(SettingsKeys::LevelStar(s.difficulty, 1)), s.record);
        EXPECT_EQ(g.store().GetInt("totalstar"), s.total);
    }
    EXPECT_TRUE(LevelManager::SetLevelStar(99, 2)) << "a level outside the table is recorded as given";
    EXPECT_EQ(LevelManager::GetLevelStar(99), 2);
    EXPECT_EQ(g.coins().GetTotalStars(), 6) << "...without stars";
    // Valid difficulties end at 4. A refused change keeps the value set by the last step, which is
    // 1.
    EXPECT_FALSE(g.game().SetDifficulty(5));
    EXPECT_EQ(LevelManager::difficulty, 1);
}

TEST(LevelManagerTest, TheReachedLevelAdvancesOnlyFromTheLevelRightAfterIt) {
    struct Case {
        const char *name;
        int reached;
        int won;
        int after;
        bool refreshes;
    };
    // Progress moves when the level won equals the reached level plus 1, and the result is capped
    // at 48. Winning 49 from 48 meets the condition, so the view is refreshed although the number
    // stays the same.
    const Case cases[] = {
        {"a replay of the reached level", 5, 5, 5, false},
        {"the next level", 5, 6, 6, true},
        {"a level further on", 5, 8, 5, false},
        {"the first level of a fresh install", 0, 1, 1, true},
        {"the last level", 47, 48, 48, true},
        {"capped at 48", 48, 49, 48, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        test::TempDir dir;
        test::SeedStore(dir.path(), {{"firstEnter", 1}, {"Level_Number0", c.reached}});
        test::ProgressTestGame g(dir.path());
        // ToNextLevel has no parameter; it reads the level won from here.
        LevelManager::currentFightLevel = c.won;
        test::NotificationCount refreshes(GlobalUIVariables::RefreshGameView);
        EXPECT_TRUE(g.game().ToNextLevel());
        EXPECT_EQ(LevelManager::GetReachedLevel(0), c.after);
        EXPECT_EQ(g.store().GetInt("Level_Number0"), c.after);
        EXPECT_EQ(refreshes.count() > 0, c.refreshes);
        g.Restart();
        EXPECT_EQ(LevelManager::GetReachedLevel(0), c.after) << "kept across a restart";
    }
}

TEST(LevelManagerTest, WinsOfALevelCountAtEveryDifficulty) {
    test::ProgressTestGame g;
    LevelManager::currentFightLevel = 3;
    EXPECT_TRUE(g.game().PassLevel());
    ASSERT_TRUE(g.game().SetDifficulty(2));
    EXPECT_TRUE(g.game().PassLevel());
    // The count is kept by level alone, so one win at each of two difficulties gives 2 under a
    // single key.
    EXPECT_EQ(g.game().GetLevelPassCount(), 2);
    EXPECT_EQ(g.store().GetInt("passLevel3"), 2);
    ASSERT_NE(g.game().GetLevelDropConfig(), nullptr);
    // 0 means that no level is chosen: the call succeeds, yet writes no key and finds no drop row.
    LevelManager::currentFightLevel = 0;
    EXPECT_TRUE(g.game().PassLevel()) << "no level chosen: nothing to count";
    EXPECT_EQ(g.game().GetLevelPassCount(), 0);
    EXPECT_EQ(g.game().GetLevelDropConfig(), nullptr);
    EXPECT_FALSE(g.store().HasKey("passLevel0"));
}

} // namespace
