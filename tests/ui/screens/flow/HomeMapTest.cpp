// The home map on the fixed clock: the first start with and without the opening story, the
// canvas match on wide screens, the rewarded video, and which buttons click.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "app/GlobalUIVariables.h"
#include "battle/manager/NewTeachManager.h"
#include "battle/manager/StoryManager.h"
#include "battle/manager/TaskManager.h"
#include "data/TaskType.h"
#include "data/WatchMovieTaskModel.h"
#include "effects/BlinkCom.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Text.h"
#include "platform/AdsManager.h"
#include "platform/ScriptedRewardedVideoService.h"
#include "progress/BaseTaskItem.h"
#include "progress/CoinManager.h"
#include "progress/WatchMovieManager.h"
#include "ui/screens/flow/StoryView.h"
#include "ui/screens/flow/homeTestGame.h"

namespace {

// Frames in one second of game time. Step counts frames, so waits given in seconds are multiplied
// by this; kSecond + 2 is one full second plus two frames of slack.
constexpr int kSecond = 64;

// The recorder listens for these messages. The counter test expects exactly two entries per press,
// so a name added here can change that count. OpenGameView is left out, which lets tests bring the
// map back without adding an entry.
const std::vector<std::string_view> kNames = {GlobalUIVariables::OpenStoryView,  GlobalUIVariables::CloseStoryView,
                                              GlobalUIVariables::OpenShopView,   GlobalUIVariables::CloseGameView,
                                              GlobalUIVariables::OpenCharView,   GlobalUIVariables::FirstEnter,
                                              GlobalUIVariables::OpenLoadingView};

// The home map opened by the splash, the title still over it.
class HomeMapTest : public ::testing::Test {
protected:
    HomeMapTest() : rec(t.bus(), kNames) {}
    void SetUp() override {
        ASSERT_TRUE(t.StepToTitle());
        ASSERT_NE(t.Home(), nullptr);
    }
    GameView &Home() { return *t.Home(); }
    BlinkCom *Hint() { return Home().firstTipCom.Get(); }
    bool HintShown() { return Hint() && Hint()->gameObject()->activeSelf(); }

    // Declared before rec because rec is built from t.bus(): members are built in this order and
    // destroyed in reverse, so the recorder goes before the game.
    test::HomeTestGame t;
    test::BusRecorder rec;
};

TEST_F(HomeMapTest, TheFirstLaunchPlaysTheOpeningStoryThenPointsAtChapterOne) {
    StoryManager *stories = Main::GetStoryManager();
    ASSERT_NE(stories, nullptr);
    ASSERT_FALSE(stories->IsPass(StoryType::Enter));
    t.Send(GlobalUIVariables::FirstEnter);
    t.Step(kSecond + 2);
    ASSERT_EQ(rec.Count(GlobalUIVariables::OpenStoryView), 1);
    EXPECT_TRUE(stories->IsPass(StoryType::Enter)) << "marked passed when it starts";
    EXPECT_FALSE(HintShown());
    const auto *lines = rec.First(GlobalUIVariables::OpenStoryView)->data.Arg<std::vector<StoryItem>>(0);
    ASSERT_NE(lines, nullptr);
    // Each pair gives the first and third argument of CreateStoryItem. The wanted items are built
    // by the manager itself, so the test pins the ids and their order rather than the wording.
    const int expected[][2] = {{300, 5001}, {100, 5002}, {300, 5003}, {100, 5004}};
    ASSERT_EQ(lines->size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE("line " + std::to_string(i));
        StoryItem want = stories->CreateStoryItem(expected[i][0], false, expected[i][1]);
        EXPECT_EQ((*lines)[i].characterType, want.characterType);
        EXPECT_FALSE((*lines)[i].isEnemy);
        EXPECT_EQ((*lines)[i].content, want.content);
    }
    // Tapped through: each tap completes a line, the next moves on.
    StoryView *story = t.Bound<StoryView>("StoryViewAction");
    ASSERT_NE(story, nullptr);
    // Four lines at two taps each need about eight presses. The cap of 40 ends the loop if the
    // story never finishes, and the ASSERT after it tells the two exits apart.
    for (int i = 0; i < 40 && story->IsPlaying(); ++i) {
        t.Press(story->nextBtn.Get());
        t.Step(8);
    }
    ASSERT_FALSE(story->IsPlaying());
    EXPECT_TRUE(HintShown());
    EXPECT_EQ(Hint()->teachType(), NewTeachType::teach_1);
    EXPECT_EQ(t.game.engine().settings().GetInt("_isFirstStory"), 1);
    EXPECT_EQ(t.Plays(GameView::kMusic, true), 1);
}

TEST_F(HomeMapTest, ALaterLaunchShowsNoStoryAndTheHintWhileTeachOneIsOpen) {
    ASSERT_TRUE(Main::GetStoryManager()->SetPass(StoryType::Enter));
    t.Send(GlobalUIVariables::FirstEnter);
    t.Step(kSecond + 2);
    EXPECT_EQ(rec.Count(GlobalUIVariables::OpenStoryView), 0);
    EXPECT_TRUE(HintShown());
    // Once teach_1 is passed the hint stays hidden.
    ASSERT_TRUE(Main::GetNewTeachManager()->SetPass(NewTeachType::teach_1));
    t.Send(GlobalUIVariables::FirstEnter);
    t.Step(kSecond + 2);
    EXPECT_FALSE(HintShown());
    EXPECT_EQ(rec.Count(GlobalUIVariables::OpenStoryView), 0);
}

TEST_F(HomeMapTest, AnEntryWhileAnotherScreenHidesTheMapWaitsForTheMapToShowAgain) {
    // A tap on the map under the closing title opens the character screen and hides the map.
    t.Press(Home().characterBtn.Get());
    t.Step(kSecond);
    ASSERT_FALSE(Home().gameObject()->activeInHierarchy());
    engine::LogCapture log;
    t.Send(GlobalUIVariables::FirstEnter);
    t.Step(kSecond + 2);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << log.Dump();
    EXPECT_EQ(rec.Count(GlobalUIVariables::OpenStoryView), 0) << "nothing plays behind the other screen";
    // Showing the map releases the waiting entry, and the wait is again a second and two frames,
    // as after a direct FirstEnter.
    t.Send(GlobalUIVariables::OpenGameView, {std::any(false)});
    t.Step(kSecond + 2);
    EXPECT_EQ(rec.Count(GlobalUIVariables::OpenStoryView), 1) << "the opening story plays once the map shows";
    // Hiding and showing the map once more must not play the story again, so the count stays at 1
    // instead of growing with each OpenGameView.
    t.Send(GlobalUIVariables::CloseGameView, {std::any(false)});
    t.Step(kSecond);
    t.Send(GlobalUIVariables::OpenGameView, {std::any(false)});
    t.Step(kSecond + 2);
    EXPECT_EQ(rec.Count(GlobalUIVariables::OpenStoryView), 1) << "and only once";
}

TEST_F(HomeMapTest, CountersOpenTheShopWithoutTheClickAndTheShopButtonClicks) {
    struct Row {
        const char *name;
        engine::Handle<HButton> GameView::*button;
        std::string_view opens;
        int clicks;
    };
    const Row rows[] = {{"gold counter", &GameView::jinbiBtn, GlobalUIVariables::OpenShopView, 0},
                        {"diamond counter", &GameView::zuanshiBtn, GlobalUIVariables::OpenShopView, 0},
                        {"shop button", &GameView::shopBtn, GlobalUIVariables::OpenShopView, 1},
                        {"character button", &GameView::characterBtn, GlobalUIVariables::OpenCharView, 1}};
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        rec.entries.clear();
        int before = t.Plays(GameView::kClick, false);
        t.Press((Home().*row.button).Get());
        t.Step(2);
        // Exactly two messages, in this order: the screen to open, then CloseGameView for the map.
        // A third recorded message or a swapped pair fails.
        ASSERT_EQ(rec.entries.size(), 2u);
        EXPECT_EQ(rec.entries[0].name, row.opens);
        if (row.opens == GlobalUIVariables::OpenShopView) {
            const int *source = rec.entries[0].data.Arg<int>(0);
            ASSERT_NE(source, nullptr);
            EXPECT_EQ(*source, 0);
        }
        EXPECT_EQ(rec.entries[1].name, GlobalUIVariables::CloseGameView);
        EXPECT_EQ(t.Plays(GameView::kClick, false) - before, row.clicks);
        t.Send(GlobalUIVariables::OpenGameView, {std::any(false)});
    }
}

// Wide screens shift the layout from width to height matching over the first second.
TEST(HomeMapWideTest, TheCanvasMatchMovesFromZeroToOneOnlyAboveAnAspectOfTwo) {
    struct Row {
        int width;
        bool shifts;
    };
    // The width is fixed when the game is built, so each row boots a game of its own, which is
    // destroyed at the end of its pass.
    for (Row row : {Row{1680, true}, Row{1280, false}}) {
        SCOPED_TRACE(row.width);
        test::GameFixture::Options options;
        options.width = row.width;
        options.bootScreens = true;
        test::GameFixture game(options);
        Main *main = Main::GetInstance();
        ASSERT_NE(main, nullptr);
        engine::CanvasScaler *scaler = main->canvasScaler.Get();
        ASSERT_NE(scaler, nullptr);
        for (int i = 0; i < 70; ++i)
            game.engine().Step(test::kFrame);
        ASSERT_NE(Main::GetNotificationManager(), nullptr);
        const float start = scaler->matchWidthOrHeight;
        Main::GetNotificationManager()->SendNotification(GlobalUIVariables::FirstEnter);
        std::vector<float> seen;
        // One sample per frame: seen[i] is the match after i + 1 frames, and 70 frames run a
        // little past the 64 of one second.
        for (int i = 0; i < 70; ++i) {
            game.engine().Step(test::kFrame);
            seen.push_back(scaler->matchWidthOrHeight);
        }
        // One frame in, an even shift has reached about 1/64 = 0.016, below 0.05. seen[31] is
        // taken after 32 frames, half a second, so it should be near 0.5. The last sample must
        // have arrived at 1.
        if (row.shifts) {
            EXPECT_LT(seen.front(), 0.05f);
            EXPECT_GT(seen[31], 0.4f);
            EXPECT_LT(seen[31], 0.6f);
            for (size_t i = 1; i < seen.size(); ++i)
                EXPECT_GE(seen[i], seen[i - 1]);
            EXPECT_FLOAT_EQ(seen.back(), 1.0f);
        } else {
            for (float m : seen)
                EXPECT_FLOAT_EQ(m, start);
        }
    }
}

// The rewarded video over a scripted service installed before the boot.
class HomeVideoTest : public ::testing::Test {
protected:
    // The lambda copies script because the parameter is gone once the constructor returns, while
    // the factory stays installed. The default of two completed videos matches the two rows of the
    // first test and also gives TEST_F the default constructor it needs.
    explicit HomeVideoTest(std::vector<AdOutcome> script = {AdOutcome::Completed, AdOutcome::Completed}) {
        AdsManager::GetInstance().SetServiceFactory(
            [script] { return std::make_unique<ScriptedRewardedVideoService>(script); });
        game = std::make_unique<test::HomeTestGame>();
    }
    ~HomeVideoTest() override {
        // The game goes first, while the factory is still in place. The empty function then clears
        // it, because AdsManager is a singleton that outlives the fixture and would keep the
        // scripted factory for later tests.
        game.reset();
        AdsManager::GetInstance().SetServiceFactory({});
    }
    int Diamonds() { return CoinManager::GetInstance().GetCoin(CoinType::zuanshi); }
    std::string Counter() { return game->Home()->monengText.Get() ? game->Home()->monengText->text : "<none>"; }
    // Returns the first movie task, or null when there is none. The task list keeps ownership, so
    // the pointer is valid only as long as the list holds that item.
    BaseTaskItem *MovieTask() {
        for (const auto &item : Main::GetTaskManager()->taskList())
            if (item->model && item->model->taskType == TaskType::WATCH_MOVIE)
                return item.get();
        return nullptr;
    }
    std::unique_ptr<test::HomeTestGame> game;
};

TEST_F(HomeVideoTest, ACompletedVideoCreditsItsDiamondsAndCountsOneMovie) {
    ASSERT_TRUE(game->StepToTitle());
    GameView *home = game->Home();
    ASSERT_NE(home, nullptr);
    BaseTaskItem *task = MovieTask();
    ASSERT_NE(task, nullptr);
    // One movie short of the task, so the first video finishes it.
    const int target = static_cast<const WatchMovieTaskModel &>(*task->model).count;
    // With a target of 3 the count starts at 2 and the first video brings it to 3. A target below
    // 1 would make the starting count negative.
    ASSERT_GE(target, 1);
    WatchMovieManager::watchMovieCount = target - 1;
    ASSERT_EQ(task->taskFinishType, TaskFinishType::UnFinish);
    struct Row {
        const char *name;
        std::function<void()> start;
        int reward;
    };
    // Both ways in share one set of checks: the button is worth 50, and the WatchVideo message
    // names its own reward as argument 0, here 60. The second row finds the task already finished
    // and checks that it stays so.
    const Row rows[] = {{"video button", [&] { game->Press(home->videoBtn.Get()); }, 50},
                        {"WatchVideo 60",
                         [&] {
                             game->Send(GlobalUIVariables::WatchVideo, {std::any(60), std::any(1)});
                         },
                         60}};
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        game->Step(3);
        const int before = Diamonds();
        const int movies = WatchMovieManager::watchMovieCount;
        row.start();
        // Stops at the first frame in which the diamonds change, or after 400 frames, so the
        // pop-up timing below counts from the credit.
        for (int i = 0; i < 400 && Diamonds() == before; ++i)
            game->Step();
        EXPECT_EQ(Diamonds(), before + row.reward);
        EXPECT_EQ(Counter(), std::to_string(before + row.reward));
        EXPECT_EQ(WatchMovieManager::watchMovieCount, movies + 1);
        EXPECT_EQ(task->taskFinishType, TaskFinishType::Finish) << "the movie tasks were checked";
        ASSERT_NE(home->jiangliBG.Get(), nullptr);
        EXPECT_TRUE(home->jiangliBG->activeSelf());
        EXPECT_EQ(home->zuanshiJiangliText->text, "+ " + std::to_string(row.reward));
        // With 2.2 s this is 140.8, cut to 140, less 4: after 136 frames (2.13 s) the pop-up still
        // shows. Six more make 142 frames (2.22 s), just past its end.
        game->Step(static_cast<int>(GameView::kRewardShown * kSecond) - 4);
        EXPECT_TRUE(home->jiangliBG->activeSelf());
        game->Step(6);
        EXPECT_FALSE(home->jiangliBG->activeSelf()) << "the pop-up shows for 2.2 s";
    }
}

class HomeVideoUnansweredTest : public HomeVideoTest {
protected:
    HomeVideoUnansweredTest() : HomeVideoTest({AdOutcome::ClosedEarly, AdOutcome::Fail}) {}
};

TEST_F(HomeVideoUnansweredTest, AVideoNotReadyOrNeverCompletedCreditsNothing) {
    ASSERT_TRUE(game->StepToTitle());
    GameView *home = game->Home();
    ASSERT_NE(home, nullptr);
    const int before = Diamonds();
    const std::string counter = Counter();
    const int movies = WatchMovieManager::watchMovieCount;
    // One round more than the script has outcomes. Each round runs 300 frames, about 4.7 s, so
    // that a late credit would still show up in the checks below.
    for (int round = 0; round < 3; ++round) {
        game->Press(home->videoBtn.Get());
        game->Step(300);
    }
    EXPECT_EQ(Diamonds(), before);
    EXPECT_EQ(Counter(), counter);
    EXPECT_EQ(WatchMovieManager::watchMovieCount, movies);
    EXPECT_FALSE(home->jiangliBG->activeSelf());
}

} // namespace
