// The level panel inside the booted home map: locks and starts over the progress, the difficulty
// buttons, the boss sprites, a level start, and chapters without (enough) levels.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "app/GlobalUIVariables.h"
#include "battle/manager/EnemyTeamManager.h"
#include "data/GameLevelConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "progress/LevelManager.h"
#include "support/AnalyticsRecorder.h"
#include "ui/screens/flow/LevelContainer.h"
#include "ui/screens/flow/LevelItem.h"
#include "ui/screens/flow/homeTestGame.h"

namespace {

using Progress = std::map<int, int>;

// Progress maps a difficulty to the highest level passed on it. It is static in LevelManager, like
// the chosen difficulty, so the fixture saves both and puts them back for the tests that follow.
class LevelPanelTest : public ::testing::Test {
protected:
    LevelPanelTest() : rec(t.bus(), {GlobalUIVariables::OpenLoadingView, GlobalUIVariables::RefreshGameView}) {}
    void SetUp() override {
        // A warning is given once until it is forgotten, so the tests that count warnings need a
        // clean slate. The progress is saved before the first ASSERT because TearDown runs even
        // when SetUp fails and would otherwise restore empty values.
        LevelContainer::ForgetWarnings();
        savedProgress = LevelManager::diffLevelDic;
        savedDifficulty = LevelManager::difficulty;
        ASSERT_TRUE(t.StepToTitle());
        ASSERT_NE(t.Home(), nullptr);
        ASSERT_NE(Panel(), nullptr);
    }
    void TearDown() override {
        LevelManager::diffLevelDic = savedProgress;
        LevelManager::difficulty = savedDifficulty;
        LevelContainer::ForgetWarnings();
    }
    LevelContainer *Panel() { return t.Home()->levelContainer1.Get(); }
    // n is 1 to 5 and picks from a zero-based array. The 20 frames after the tap give the panel
    // time to open.
    void TapChapter(int n) {
        const engine::Handle<HButton> *chapters[] = {&t.Home()->chapter1Btn, &t.Home()->chapter2Btn,
                                                     &t.Home()->chapter3Btn, &t.Home()->chapter4Btn,
                                                     &t.Home()->chapter5Btn};
        t.Press(chapters[n - 1]->Get());
        t.Step(20);
    }
    // Both overloads count a missing object as not shown.
    static bool Shown(const engine::Handle<engine::Transform> &tr) {
        return tr.Get() && tr->gameObject()->activeSelf();
    }
    static bool Shown(engine::Image *image) { return image && image->gameObject()->activeSelf(); }

    test::HomeTestGame t;
    test::BusRecorder rec;
    Progress savedProgress;
    int savedDifficulty = 0;
};

// The rows fit two rules. A level starts when it is at most one above the highest passed on its
// own difficulty, with a missing entry counting as 0. The lock shows when that fails and also
// when, above difficulty 0, the level is not yet passed one difficulty below.
TEST(LevelItemRulesTest, LockMarkAndStartCheckOverTheProgress) {
    struct Row {
        const char *name;
        Progress progress;
        int difficulty, level;
        bool lock, starts;
    };
    // With 5 passed on both difficulties, level 6 on difficulty 1 starts, since 6 <= 5 + 1, yet
    // shows the lock, since 6 is not passed on difficulty 0. Level 7 is over both limits.
    const Row rows[] = {
        {"fresh, level 1", {}, 0, 1, false, true},
        {"fresh, level 2", {}, 0, 2, true, false},
        {"fresh, level 12", {}, 0, 12, true, false},
        {"level 1 passed, level 2 on difficulty 0", {{0, 1}}, 0, 2, false, true},
        {"level 1 passed, level 1 on difficulty 1", {{0, 1}}, 1, 1, false, true},
        {"level 1 passed, level 2 on difficulty 1", {{0, 1}}, 1, 2, true, false},
        {"5 and 5, level 5 on difficulty 1", {{0, 5}, {1, 5}}, 1, 5, false, true},
        // Kept: the lock shows, and the level still starts.
        {"5 and 5, level 6 on difficulty 1", {{0, 5}, {1, 5}}, 1, 6, true, true},
        {"5 and 5, level 7 on difficulty 1", {{0, 5}, {1, 5}}, 1, 7, true, false},
        {"difficulty 4, level 3 passed below, 2 on it: level 3", {{3, 3}, {4, 2}}, 4, 3, false, true},
        {"difficulty 4: level 4 not passed below", {{3, 3}, {4, 3}}, 4, 4, true, true},
        {"difficulty 4: two ahead", {{3, 9}, {4, 1}}, 4, 4, true, false},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(LevelItem::IsLockShown(row.progress, row.difficulty, row.level), row.lock);
        EXPECT_EQ(LevelItem::CanStart(row.progress, row.difficulty, row.level), row.starts);
    }
}

TEST_F(LevelPanelTest, ARefusedStartLogsTheProgressAndAStartDoesEverythingOnce) {
    test::AnalyticsRecorder analytics;
    EnemyTeamManager *enemies = Main::GetEnemyTeamManager();
    ASSERT_NE(enemies, nullptr);
    // Set before the chapter tap, so that the locks are worked out from it when the panel opens.
    // With nothing passed, only level 1 can start.
    LevelManager::diffLevelDic = {{0, 0}};
    LevelManager::difficulty = 0;
    TapChapter(1);
    ASSERT_TRUE(Panel()->gameObject()->activeSelf());
    // Items are zero-based: items[2] is level 3, more than one above the 0 passed and so locked,
    // while items[0] is level 1.
    std::array<LevelItem *, 12> items = Panel()->Items();
    ASSERT_NE(items[2], nullptr);
    EXPECT_TRUE(Shown(items[2]->passImage));
    EXPECT_FALSE(Shown(items[0]->passImage));
    {
        // The capture covers the refused press alone. Nothing of a start may happen here: no enemy
        // set-up, no loading message, no analytics call.
        engine::LogCapture log;
        const int calls = enemies->initViewCalls;
        t.Press(items[2]->btn.Get());
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                                 "LevelManager.diffLevelDic [LevelManager.difficulty] : 0   level : 3"))
            << log.Dump();
        EXPECT_EQ(enemies->initViewCalls, calls);
        EXPECT_EQ(rec.Count(GlobalUIVariables::OpenLoadingView), 0);
        EXPECT_TRUE(analytics.calls.empty());
    }
    const int calls = enemies->initViewCalls;
    const int clicks = t.Plays("audio/ui/chose_level", false);
    t.Press(items[0]->btn.Get());
    t.Step(2);
    EXPECT_EQ(analytics.calls, (std::vector<std::string>{"start 1"}));
    EXPECT_EQ(LevelManager::currentFightLevel, 1);
    EXPECT_EQ(enemies->initViewCalls, calls + 1);
    EXPECT_EQ(rec.Count(GlobalUIVariables::OpenLoadingView), 1);
    EXPECT_EQ(t.Plays("audio/ui/chose_level", false), clicks + 1);
}

TEST_F(LevelPanelTest, DifficultyButtonsOpenAfterAPassBelowAndRefreshTheItems) {
    // A difficulty opens when the one below has a pass: 3 on 0 opens 1 and 1 on 1 opens 2, but 0
    // on 2 keeps 3 shut and 0 on 3 keeps 4 shut. Difficulty 0 has nothing below it and opens.
    LevelManager::diffLevelDic = {{0, 3}, {1, 1}, {2, 0}, {3, 0}, {4, 0}};
    LevelManager::difficulty = 0;
    TapChapter(1);
    struct Row {
        int button;
        bool opens;
        int difficultyAfter;
    };
    // The order matters: each row starts from the difficulty the previous one left, so the two
    // refused buttons stay on 2.
    const Row rows[] = {{1, true, 1}, {2, true, 2}, {3, false, 2}, {4, false, 2}, {0, true, 0}};
    for (const Row &row : rows) {
        SCOPED_TRACE("button " + std::to_string(row.button));
        rec.entries.clear();
        engine::LogCapture log;
        t.Press(Panel()->DifficultyButtons()[row.button]);
        t.Step(2);
        EXPECT_EQ(LevelManager::difficulty, row.difficultyAfter);
        EXPECT_EQ(rec.Count(GlobalUIVariables::RefreshGameView), row.opens ? 1 : 0);
        EXPECT_EQ(log.Contains(engine::LogLevel::Error, LevelContainer::kLockedDifficulty), !row.opens);
        EXPECT_EQ(Shown(Panel()->LockImages()[row.button]), !row.opens);
        // Exactly one marker is lit, also after a refusal, when it stays on the difficulty still
        // in force.
        std::array<engine::Image *, 5> chose = Panel()->ChoseImages();
        for (int k = 0; k < 5; ++k)
            EXPECT_EQ(Shown(chose[k]), k == row.difficultyAfter) << "marker " << k;
    }
    // On difficulty 0 with 3 passed, level 4 is open and 5 is locked again after the refresh.
    std::array<LevelItem *, 12> items = Panel()->Items();
    EXPECT_FALSE(Shown(items[3]->passImage));
    EXPECT_TRUE(Shown(items[4]->passImage));
}

TEST_F(LevelPanelTest, EveryTwelfthLevelShowsItsChaptersBossSprite) {
    for (int chapter = 1; chapter <= 4; ++chapter) {
        SCOPED_TRACE("chapter " + std::to_string(chapter));
        TapChapter(chapter);
        std::array<LevelItem *, 12> items = Panel()->Items();
        ASSERT_NE(items[11], nullptr);
        // Chapter 3, for example, ends with level 12 * 3 = 36 in its last item.
        EXPECT_EQ(items[11]->level, 12 * chapter);
        ASSERT_NE(items[11]->_image.Get(), nullptr);
        EXPECT_EQ(items[11]->_image->sprite, LevelItem::BossItemSprites().at(chapter));
        EXPECT_EQ(items[0]->_image->sprite, LevelItem::ItemSprites().at(chapter));
        t.Send(GlobalUIVariables::CloseLevelContainer);
        t.Step(20);
    }
}

TEST_F(LevelPanelTest, ChaptersWithoutTwelveLevelsOpenNoPanelOrHideTheMissingItems) {
    {
        SCOPED_TRACE("chapter 5 has no list");
        engine::LogCapture log;
        TapChapter(5);
        EXPECT_FALSE(Panel()->gameObject()->activeSelf());
        EXPECT_EQ(log.CountContaining("chapter 5"), 1) << log.Dump();
        TapChapter(5);
        EXPECT_EQ(log.CountContaining("chapter 5"), 1) << "one warning";
    }
    {
        SCOPED_TRACE("a refresh before any chapter tap");
        t.Home()->CloseLevelContainer();
        engine::LogCapture log;
        LevelContainer::ForgetWarnings();
        // The home map remembers the last tap (5); a fresh one would ask for chapter 0.
        EXPECT_FALSE(Panel()->OnInit(0));
        EXPECT_EQ(log.CountContaining("chapter 0"), 1) << log.Dump();
    }
    {
        SCOPED_TRACE("an 11-level chapter");
        std::vector<int> eleven;
        for (int level = 1; level <= 11; ++level)
            eleven.push_back(level);
        // Adds a chapter of 11 levels to the shared table and takes it out right after OnInit, so
        // later tests do not see it. OnInit is checked with EXPECT, because an ASSERT that failed
        // would return before the erase.
        GameLevelConfig::dataMap[9] = eleven;
        engine::LogCapture log;
        EXPECT_TRUE(Panel()->OnInit(9));
        GameLevelConfig::dataMap.erase(9);
        std::array<LevelItem *, 12> items = Panel()->Items();
        // Eleven levels fill items 0 to 10; the twelfth has no level and is hidden.
        for (int i = 0; i < 12; ++i)
            EXPECT_EQ(items[i]->gameObject()->activeSelf(), i < 11) << "item " << i + 1;
        EXPECT_EQ(log.CountContaining("chapter 9"), 1) << log.Dump();
        EXPECT_EQ(LevelItem::SpriteFor(9, 12), "") << "no sprites: the items keep their own";
    }
}

// No chapter has been tapped in this fresh game, so the refresh asks for chapter 0, which is
// refused with one warning.
TEST_F(LevelPanelTest, RefreshGameViewBeforeAnyChapterTapOpensNothing) {
    engine::LogCapture log;
    t.Send(GlobalUIVariables::RefreshGameView);
    t.Step(2);
    EXPECT_FALSE(Panel()->gameObject()->activeSelf());
    EXPECT_EQ(log.CountContaining("chapter 0"), 1) << log.Dump();
}

} // namespace
