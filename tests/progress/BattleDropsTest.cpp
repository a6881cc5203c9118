/*
 * Follows what is found in a battle up to the saved amounts. FightAndFind clears the static tally
 * in MyGameManager, records a boss death and adds the finds; CoinManager's amounts stay as they
 * are until CreditBattleDrops pays the tally out and empties it. A battle that is never credited
 * loses its finds at the next reset. The second test covers the conditions for a medal: rank,
 * draw, difficulty and one per battle.
 */
#include <gtest/gtest.h>

#include "battle/manager/MyGameManager.h"
#include "engine/assets/SettingsStore.h"
#include "progress/CoinManager.h"
#include "progress/LevelManager.h"
#include "progress/ProgressTestGame.h"
#include "progress/enemyDeathProgress.h"

namespace {

// A battle as the battle code runs it: the start clears the tally, a boss drops a medal, the
// enemies leave gold, diamonds and a talent stone.
void FightAndFind(int gold, int diamonds, bool stone) {
    // Has to come before the boss is recorded: it discards uncredited finds and opens the new
    // battle's allowance of one medal.
    MyGameManager::ResetBattleDrops();
    enemydeath::Result boss = enemydeath::Record(15, 30, enemydeath::Rank::Boss, 0.9f);
    // A failed ASSERT leaves this helper only; the calling test carries on.
    ASSERT_TRUE(boss.saved);
    if (boss.medalDropped)
        CoinManager::GetInstance().DropXunzhang();
    MyGameManager::dropJinbi += gold;
    MyGameManager::dropZuanshi += diamonds;
    if (stone) {
        MyGameManager::dropTianfushiType = static_cast<int>(TalentType::RootTalent);
        MyGameManager::dropTianfushiLevel = 1;
    }
}

// Adds up all kinds because DropXunzhang picks the kind itself, and the tests only need to know
// how many medals were paid.
int Medals() {
    int medals = 0;
    for (XunzhangType kind : kXunzhangTypes)
        medals += CoinManager::GetInstance().GetXunzhang(kind);
    return medals;
}

TEST(BattleDropsTest, FindsArePaidOnceByTheResultScreenAndNeverAfterLeavingThroughPause) {
    test::ProgressTestGame g;
    CoinManager &coins = g.coins();
    // A clock that moves a minute at each look, and the hardest difficulty, whose medal timer
    // has no wait: a find, then the way home through the pause screen.
    test::ManualClock clock;
    // The step guarantees that time has passed since the previous drop, so the second and third
    // fights can yield medals as well.
    clock.step = 600'000'000;
    ASSERT_TRUE(g.game().SetDifficulty(4));
    FightAndFind(10, 2, true);
    EXPECT_EQ(MyGameManager::dropXunzhang, 1);
    EXPECT_EQ(coins.GetCoin(CoinType::jinbi), 0) << "nothing is paid during the battle";
    EXPECT_EQ(Medals(), 0);
    EXPECT_EQ(coins.GetTalentStone(TalentType::RootTalent, 1), 0);

    // The next battle, won.
    FightAndFind(5, 0, false);
    EXPECT_TRUE(MyGameManager::CreditBattleDrops());
    EXPECT_EQ(coins.GetCoin(CoinType::jinbi), 5);
    // 1000 is the starting amount held in memory. The missing key below shows that a credit
    // without diamonds does not even write it.
    EXPECT_EQ(coins.GetCoin(CoinType::zuanshi), 1000);
    EXPECT_FALSE(g.store().HasKey("zuanshi")) << "no diamonds found, none credited";
    EXPECT_EQ(Medals(), 1) << "the second battle's medal";
    EXPECT_EQ(coins.GetTalentStone(TalentType::RootTalent, 1), 0) << "the first battle's stone is gone";
    EXPECT_EQ(MyGameManager::dropJinbi, 0);
    EXPECT_EQ(MyGameManager::dropXunzhang, 0);
    EXPECT_EQ(MyGameManager::dropTianfushiType, -1);

    EXPECT_TRUE(MyGameManager::CreditBattleDrops()) << "a second credit pays nothing";
    EXPECT_EQ(coins.GetCoin(CoinType::jinbi), 5);
    EXPECT_EQ(Medals(), 1);

    // Adds 3 to the starting 1000, giving 1003, while the lifetime total counts only what was
    // gained and becomes 3.
    FightAndFind(0, 3, true);
    MyGameManager::fightDropXunzhangIcon = "Tex/UI/Character/xunzhang/pc";
    EXPECT_TRUE(MyGameManager::CreditBattleDrops());
    EXPECT_EQ(coins.GetCoin(CoinType::zuanshi), 1003);
    EXPECT_EQ(coins.GetZuanshiTotal(), 3);
    EXPECT_EQ(coins.GetTalentStone(TalentType::RootTalent, 1), 1);
    EXPECT_EQ(Medals(), 2);
    EXPECT_TRUE(MyGameManager::fightDropXunzhangIcon.empty());
    g.Restart();
    EXPECT_EQ(g.coins().GetCoin(CoinType::jinbi), 5);
    EXPECT_EQ(g.coins().GetCoin(CoinType::zuanshi), 1003);
    EXPECT_EQ(Medals(), 2);
}

TEST(BattleDropsTest, OneMedalPerBattleAndOnlyWhenTheTimerAllows) {
    test::ProgressTestGame g;
    test::ManualClock clock;
    struct Case {
        const char *name;
        enemydeath::Rank rank;
        float draw;
        int difficulty;
        bool drops;
    };
    // A draw of 0.1 fails at difficulty 0 while 0.39 passes at difficulty 4, so an elite's chance
    // depends on the difficulty.
    const Case cases[] = {
        {"a normal enemy never", enemydeath::Rank::Normal, 0.0f, 4, false},
        {"an elite below its chance", enemydeath::Rank::Elite, 0.39f, 4, true},
        {"an elite at its chance", enemydeath::Rank::Elite, 0.1f, 0, false},
        {"a boss always", enemydeath::Rank::Boss, 0.99f, 3, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, the drop time left by the preceding case would be loaded again and could
        // block the medal expected here.
        g.store().DeleteKey("XunzhangTime");
        g.Restart();
        ASSERT_TRUE(g.game().SetDifficulty(c.difficulty));
        MyGameManager::ResetBattleDrops();
        EXPECT_EQ(enemydeath::Record(1, 6, c.rank, c.draw).medalDropped, c.drops);
        // Record stores the drop time itself; DropXunzhang is not called in this test.
        EXPECT_EQ(g.store().HasKey("XunzhangTime"), c.drops);
        if (c.drops) {
            EXPECT_FALSE(enemydeath::Record(15, 30, enemydeath::Rank::Boss, 0.0f).medalDropped) << "one per battle";
        }
    }
}

} // namespace
