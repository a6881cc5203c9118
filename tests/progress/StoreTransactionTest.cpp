/*
 * Checks that a player action is saved as a whole or not at all. A key is made to fail, the action
 * runs, and the managers' dump, the static battle tally and the rows of the store file are
 * compared with snapshots taken before. Further tests nest an action inside a caller's
 * StoreTransaction, and put a recording game centre behind the manager to see which reports get
 * out. The snapshots must be taken after the setup and before the failure.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/Main.h"
#include "battle/manager/MyGameManager.h"
#include "battle/manager/TaskManager.h"
#include "engine/core/Log.h"
#include "platform/GameCenterService.h"
#include "platform/IOSGameCenterManager.h"
#include "progress/CharacterLevelManager.h"
#include "progress/CoinManager.h"
#include "progress/KillEnemyCountManager.h"
#include "progress/LevelManager.h"
#include "progress/ProgressTestGame.h"
#include "progress/StoreTransaction.h"
#include "progress/enemyDeathProgress.h"

namespace {

// The battle's tally and the spar: memory the store does not hold.
std::string Tally() {
    // Joins the values into one string with slashes, so a single comparison covers them all and a
    // mismatch shows which position changed. Dump does not stand in for this, as these values live
    // in memory outside the store.
    return std::to_string(MyGameManager::dropXunzhang) + "/" + std::to_string(MyGameManager::dropXunzhangType) + "/" +
           std::to_string(MyGameManager::dropJinbi) + "/" + std::to_string(MyGameManager::dropZuanshi) + "/" +
           std::to_string(MyGameManager::dropTianfushiType) + "/" +
           std::to_string(CoinManager::GetInstance().GetCoin(CoinType::jingshi));
}

// A player action whose last write fails: the store, the managers and the tally stay as they
// were, one line names the action and the action reports the failure.
TEST(StoreTransactionTest, AFailedCommitChangesNothing) {
    struct Case {
        const char *name;
        // The action's last write.
        const char *failingKey;
        // Returns true when the action reported the failure, not when it succeeded, so the loop
        // can expect true from each case.
        std::function<bool()> action;
        const char *logged;
        // Runs after the common setup and before the snapshots, so what it changes belongs to the
        // expected state. By default it does nothing.
        std::function<void()> prepare = [] {};
    };
    const Case cases[] = {
        {"a level-up", "100level",
         [] { return Main::GetGameManager()->Upgrade(100) == CharacterLevelManager::kUpgradeNotSaved; },
         "Not saved: the level-up of character 100"},
        {"a purchase", "102buy",
         [] {
             return Main::GetGameManager()->characterLevelManager().SetBuy(102) == CharacterLevelManager::kBuyNotSaved;
         },
         "Not saved: the purchase of character 102"},
        {"a task collect with its reward", "jinbi",
         [] { return Main::GetTaskManager()->Collect(1) == TaskManager::kCollectNotSaved; },
         "Not saved: collecting task 1"},
        {"the result screen's credit", "Talent_RootTalent_2", [] { return !MyGameManager::CreditBattleDrops(); },
         "Not saved: the battle's drops"},
        {"an enemy death with its task and medal", "XunzhangTime",
         [] { return !enemydeath::Record(15, 30, enemydeath::Rank::Boss, 0.5f).saved; },
         "Not saved: the death of enemy 15", [] { MyGameManager::dropXunzhang = 0; }},
        {"a star record with its total", "totalstar", [] { return !LevelManager::SetLevelStar(2, 3); },
         "Not saved: the stars of level 2"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A new game for each case gives it a folder of its own, so no case starts from rows
        // another one wrote.
        test::ProgressTestGame g;
        CoinManager &coins = g.coins();
        // Enough for everything: 5 medals and 200 gold for the hero's level-up, task 1 finished,
        // a full tally.
        coins.SetXunzhang(XunzhangType::pc, 5);
        coins.AddCoin(CoinType::jinbi, 200);
        // The finish event takes its level from this static, so it is 1 while task 1 is being
        // finished and moves on to 2 afterwards.
        LevelManager::currentFightLevel = 1;
        g.tasks().CheckTaskFinish(TaskType::FINISH_LEVEL);
        LevelManager::currentFightLevel = 2;
        MyGameManager::dropJinbi = 7;
        MyGameManager::dropZuanshi = 2;
        MyGameManager::dropXunzhang = 1;
        MyGameManager::dropXunzhangType = 200;
        // RootTalent at level 2 is the drop whose key, Talent_RootTalent_2, fails in the credit
        // case. Changing the type or the level here means changing that key too.
        MyGameManager::dropTianfushiType = static_cast<int>(TalentType::RootTalent);
        MyGameManager::dropTianfushiLevel = 2;
        coins.SetCoin(CoinType::jingshi, 40);
        c.prepare();
        // From here to the action nothing may touch the managers, the tally or the store, or the
        // comparisons below would blame the action for it.
        std::string dump = g.Dump();
        std::string tally = Tally();
        std::map<std::string, std::string> rows = test::ReadStoreFile(g.storeFile());

        engine::LogCapture log;
        {
            // The failure is limited to this block, so the file is read back below without it.
            test::FailingKey failing(g.storeFile(), c.failingKey);
            EXPECT_TRUE(c.action());
        }
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.logged)) << log.Dump();
        EXPECT_EQ(g.Dump(), dump);
        EXPECT_EQ(Tally(), tally);
        EXPECT_EQ(test::ReadStoreFile(g.storeFile()), rows);
        // The 200 gold of the setup must still be there in all cases, including the task collect,
        // where the write of this very key fails.
        EXPECT_EQ(g.store().GetInt("jinbi"), 200) << "the store's own view is rolled back too";
    }
}

TEST(StoreTransactionTest, NestedActionsJoinTheCallersChange) {
    test::ProgressTestGame g;
    CoinManager &coins = g.coins();
    coins.SetXunzhang(XunzhangType::pc, 5);
    coins.AddCoin(CoinType::jinbi, 200);
    std::string dump = g.Dump();
    std::map<std::string, std::string> rows = test::ReadStoreFile(g.storeFile());
    {
        // The caller gives up after the inner level-up succeeded: nothing of it stays.
        StoreTransaction caller;
        EXPECT_EQ(g.game().Upgrade(100), CharacterLevelManager::kUpgraded);
        // The new level is already visible in memory before the caller commits. Leaving the scope
        // without Commit therefore has to undo memory as well as the store, which the two
        // comparisons below check.
        EXPECT_EQ(CharacterLevelManager::GetLevel(100), 2);
    }
    EXPECT_EQ(g.Dump(), dump);
    EXPECT_EQ(test::ReadStoreFile(g.storeFile()), rows);
    {
        // The caller's own later write fails: the inner level-up goes with it.
        test::FailingKey failing(g.storeFile(), "watch_movie_count");
        // Declared after the failing key and so destroyed before it, which keeps the whole
        // transaction, its end included, under the failure.
        StoreTransaction caller;
        // The inner level-up still reports success, because none of its own writes hits the
        // failing key. The failure shows up when the caller commits.
        EXPECT_EQ(g.game().Upgrade(100), CharacterLevelManager::kUpgraded);
        caller.store().SetInt("watch_movie_count", 1);
        EXPECT_FALSE(caller.Commit("a level-up with its task"));
    }
    EXPECT_EQ(g.Dump(), dump);
    EXPECT_EQ(test::ReadStoreFile(g.storeFile()), rows);
    {
        // Both earlier attempts were undone, so the 5 medals and 200 gold are there to be spent a
        // third time, now with a commit.
        StoreTransaction caller;
        EXPECT_EQ(g.game().Upgrade(100), CharacterLevelManager::kUpgraded);
        EXPECT_TRUE(g.tasks().CheckTaskFinish(TaskType::STRENGTHEN, 0));
        EXPECT_TRUE(caller.Commit("a level-up with its task"));
    }
    // Booting again makes the values come from the store: level 2, and nothing left of the 200
    // gold and the 5 medals.
    g.Restart();
    EXPECT_EQ(CharacterLevelManager::GetLevel(100), 2);
    EXPECT_EQ(g.coins().GetCoin(CoinType::jinbi), 0);
    EXPECT_EQ(g.coins().GetXunzhang(XunzhangType::pc), 0);
}

// A signed-in game centre that writes down the scores it is sent.
class RecordingGameCenter : public GameCenterService {
public:
    // The records go into the test's own vector, because the recorder itself is handed over to the
    // manager. The vector has to outlive the recorder.
    explicit RecordingGameCenter(std::vector<std::string> &reports) : _reports(reports) {}
    bool IsAuthenticated() const override { return true; }
    void Authenticate(ResultCallback) override {}
    void ReportScore(const std::string &leaderboardId, int64_t score, ResultCallback) override {
        // One entry is the leaderboard id, a space and the score, such as "kill_enemy_count 1".
        _reports.push_back(leaderboardId + " " + std::to_string(score));
    }
    void ReportProgress(const std::string &, double, ResultCallback) override {}
    void LoadAchievements(AchievementsCallback) override {}
    void ShowAchievementsUI() override {}

private:
    std::vector<std::string> &_reports;
};

// Reports to outside services wait for the change to be saved; they reach the game centre.
TEST(StoreTransactionTest, LeaderboardReportsFollowOnlySavedChanges) {
    test::ProgressTestGame g;
    std::vector<std::string> reports;
    IOSGameCenterManager &center = IOSGameCenterManager::GetInstance();
    center.SetService(std::make_unique<RecordingGameCenter>(reports));
    {
        // This kill is not saved, so it must leave no report. The next one is reported as 1 rather
        // than 2, which shows that the failed kill was not counted either.
        test::FailingKey failing(g.storeFile(), "kill_enemy_count");
        EXPECT_FALSE(g.game().AddKillEnemyCount());
    }
    EXPECT_TRUE(g.game().AddKillEnemyCount());
    EXPECT_TRUE(g.coins().AddCoin(CoinType::zuanshi, 0));
    // The manager is a shared instance that outlives this test, so the recorder is taken out while
    // the vector it refers to still exists.
    center.SetService(nullptr);
    EXPECT_EQ(reports, (std::vector<std::string>{"kill_enemy_count 1", "zuanshi_count 0"}));
    EXPECT_EQ(g.store().GetInt("zuanshi", -1), 1000) << "a gain of 0 still writes the amount";
}

} // namespace
