// The battle loading screen: when the doors open, the finish step, the give-up, a second opening
// during a loading, the three ways on (pages, showcase, rounds) and the showcase choice.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/GlobalUIVariables.h"
#include "battle/manager/EnemyTeamManager.h"
#include "battle/manager/MyGameManager.h"
#include "battle/manager/NewTeachManager.h"
#include "battle/manager/SelfTeamManager.h"
#include "data/CharacterInfoConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "progress/LevelManager.h"
#include "ui/framework/HButton.h"
#include "ui/framework/UIManager.h"
#include "ui/screens/flow/LoadingView.h"
#include "ui/screens/flow/homeTestGame.h"

namespace {

using G = GlobalUIVariables;

// The loads behind the doors: `expected` objects, `loaded` of them in place `loadAt` seconds after
// the set-up (never when negative).
struct Loads {
    int expected = 3;
    int loaded = 3;
    float loadAt = 0.0f;
};

// Drives the loading screen with a hook in place of the real battle set-up. A test sends
// OpenLoadingView, steps until the loads are in, lets the doors open and then checks the messages
// and the view.
class LoadingViewTest : public ::testing::Test {
protected:
    test::ScreenTestGame t{"English"};
    test::BusRecorder rec{t.bus(),
                          {G::CloseGameView, G::OpenArmControlView, G::ResetShuijingValue, G::OpenJingshiViewAction,
                           G::OpenTeachMoveView, G::OpenCharShowView, G::OpenGameView}};
    int setUps = 0;
    // Empty until the hook has run. Tests that load more than once reset it, or the times would be
    // measured from the previous set-up.
    std::optional<double> setUpAt;
    Loads loads;

    void SetUp() override {
        // The hook reads loads when it is called, so a test can change them before each opening.
        // It announces how many objects to wait for, sets the loaded count to 0 and notes the game
        // time; Frame fills in the loaded count later.
        LoadingView::buildBattle = [this] {
            ++setUps;
            setUpAt = t.game.engine().time().timeAsDouble();
            MyGameManager::loadingObjectNumberStartFightScene = loads.expected;
            MyGameManager::currentLoadedNumberStartFightScene = 0;
            return true;
        };
    }
    // buildBattle is static and its lambda holds this, so it must not outlive the fixture.
    void TearDown() override { LoadingView::buildBattle = nullptr; }

    LoadingView *View() { return t.Bound<LoadingView>("LoadingViewAction"); }
    double SinceSetUp() { return setUpAt ? t.game.engine().time().timeAsDouble() - *setUpAt : -1.0; }
    // One frame, with the loads put in place when their time has come.
    void Frame() {
        // The loaded count is written after the step, so the screen can see it in the next frame
        // at the earliest. The timing checks leave a few frames for this.
        t.Step();
        if (setUpAt && loads.loadAt >= 0.0f && SinceSetUp() >= loads.loadAt)
            MyGameManager::currentLoadedNumberStartFightScene = loads.loaded;
    }
    // Steps until the door lights stop (the share check passed or the loading gave up); returns
    // the seconds since the set-up then, or -1 after limit seconds.
    double StepUntilLoaded(double limit = 40.0) {
        // The default limit of 40 s outlasts the loading's own time-out of 30 s, so a loading that
        // gives up still ends here. SinceSetUp() > 0 skips the set-up frame itself, so that lights
        // not yet started are not taken for finished ones.
        for (int i = 0; i < static_cast<int>(limit * 64); ++i) {
            Frame();
            LoadingView *v = View();
            if (v && setUpAt && !v->lightsRunning() && SinceSetUp() > 0.0)
                return SinceSetUp();
        }
        return -1.0;
    }
    void StepSeconds(double s) {
        for (int i = 0; i < static_cast<int>(s * 64); ++i)
            Frame();
    }
    bool Shown(const engine::Handle<engine::Transform> &t) { return t.Get() && t->gameObject()->activeInHierarchy(); }
    // Submits the button directly, without a pointer event or a frame in between, so what it does
    // at once can be checked on the next line.
    static void Press(HButton *button) {
        ASSERT_NE(button, nullptr);
        button->OnSubmit();
    }
    bool TapUI() { return Main::GetSelfTeamManager()->tapUI; }
    // With teach_3 passed the loading goes on to the showcase or the rounds; without it, to the
    // pages of the first battle.
    void PassMoveTutorial() { ASSERT_TRUE(Main::GetNewTeachManager()->SetPass(NewTeachType::teach_3)); }
};

TEST_F(LoadingViewTest, TheDoorsOpenOnceLoadedAndAfterTheMinimumWaitThenTheFinishStepRunsOnce) {
    struct Case {
        const char *name;
        Loads loads;
        double loadedAt; // seconds after the set-up
        bool givesUp;
    };
    // The doors wait for the later of 1.5 s and the loads: 0.2 s gives 1.5, 2.3 s gives 2.3. A
    // share of 49/50 = 0.98 is enough, an expected count of 0 counts as loaded, and 2/3 = 0.67 is
    // too little, so that loading gives up at the time-out.
    const Case cases[] = {
        {"loaded before 1.5 s", {3, 3, 0.2f}, 1.5, false},       {"loaded at 2.3 s", {3, 3, 2.3f}, 2.3, false},
        {"a share of exactly 0.98", {50, 49, 0.0f}, 1.5, false}, {"nothing expected", {0, 0, 0.0f}, 1.5, false},
        {"never", {3, 2, 0.0f}, LoadingView::kTimeOut, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        loads = c.loads;
        setUpAt.reset();
        // The recorder and the view keep counting across the cases, so each case compares with its
        // own baseline. Before the first opening there may be no view, hence the 0.
        const int finishes = View() ? View()->finishSteps() : 0;
        const int homes = rec.Count(G::OpenGameView);
        engine::LogCapture log;
        t.Send(G::OpenLoadingView);
        ASSERT_NE(View(), nullptr);
        EXPECT_TRUE(TapUI());
        const double at = StepUntilLoaded();
        EXPECT_GE(at, c.loadedAt);
        EXPECT_LT(at, c.loadedAt + 3.0 / 64.0);
        EXPECT_EQ(View()->finishSteps(), finishes) << "the finish step waits for the open doors";
        StepSeconds(View()->duration + 0.1);
        ASSERT_NE(View()->leftDoor.Get(), nullptr);
        EXPECT_FALSE(View()->loading());
        // Giving up skips the finish step; the home map is asked for instead and tapUI is
        // released.
        EXPECT_EQ(View()->finishSteps(), finishes + (c.givesUp ? 0 : 1));
        EXPECT_EQ(log.Contains(engine::LogLevel::Error, "gave up after 30 s: 2/3 loaded"), c.givesUp) << log.Dump();
        EXPECT_EQ(rec.Count(G::OpenGameView), homes + (c.givesUp ? 1 : 0));
        if (c.givesUp) {
            EXPECT_FALSE(TapUI());
        }
        // Let the pages of the first battle go for the next case.
        if (HButton *back = View()->firstbackBtn.Get(); back && Shown(View()->firstNewTeachTrans))
            Press(back);
        StepSeconds(1.5);
        EXPECT_EQ(MyGameManager::loadingObjectNumberStartFightScene, 0);
    }
}

TEST_F(LoadingViewTest, ASecondOpeningDuringALoadingIsIgnored) {
    PassMoveTutorial();
    engine::LogCapture log;
    t.Send(G::OpenLoadingView);
    t.Step();
    // One frame in, the doors are still closing, so this message arrives before the battle has
    // been set up. The counts below must still end at 1.
    t.Send(G::OpenLoadingView);
    EXPECT_TRUE(log.Contains("OpenLoadingView while a loading runs: ignored")) << log.Dump();
    ASSERT_GE(StepUntilLoaded(), 0.0);
    StepSeconds(View()->duration + 0.1);
    EXPECT_EQ(setUps, 1);
    EXPECT_EQ(View()->finishSteps(), 1);
    EXPECT_EQ(Main::GetEnemyTeamManager()->startGameCalls, 1);
    EXPECT_EQ(rec.Count(G::OpenJingshiViewAction), 1);
}

TEST_F(LoadingViewTest, TheDoorsCloseFirstThenTheBattleIsBuiltAndTheLightsChase) {
    PassMoveTutorial();
    t.Send(G::OpenLoadingView);
    LoadingView *view = View();
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->leftDoorTarget.Get(), nullptr);
    // Read before the first step, while the doors are still open; the end of the test expects
    // exactly this position again.
    const engine::Vector3 open = view->leftDoor->localPosition();
    // Two frames short of the closing time nothing may be built yet. The three frames after that
    // bring the doors onto their targets and run the set-up.
    t.Step(static_cast<int>(view->duration * 64) - 2);
    EXPECT_EQ(setUps, 0);
    EXPECT_EQ(rec.Count(G::OpenArmControlView), 0);
    t.Step(3);
    EXPECT_EQ(setUps, 1);
    EXPECT_EQ(view->leftDoor->localPosition(), view->leftDoorTarget->localPosition());
    const std::vector<std::string> names = rec.Names();
    ASSERT_GE(names.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 3),
              test::Strings({G::CloseGameView, G::OpenArmControlView, G::ResetShuijingValue}));
    // One light step every 0.3 s round left 1, right 1, right 2, left 2.
    const int before = view->doorIndex();
    // 20 frames are 0.31 s, enough for one step of 0.3 s and too short for two.
    t.Step(20);
    EXPECT_EQ(view->doorIndex(), (before + 1) % 4);
    StepUntilLoaded();
    StepSeconds(view->duration + 0.1);
    EXPECT_EQ(view->leftDoor->localPosition(), open);
    StepSeconds(1.5);
    EXPECT_FALSE(Main::GetUIManager()->IsPersistentViewShow(LoadingView::kViewName));
}

TEST_F(LoadingViewTest, TheFirstBattlesPagesEndInTheMoveTutorialByEachWayOut) {
    struct Case {
        const char *name;
        bool viaSecondPage;
        bool secondBack;
    };
    const Case cases[] = {{"second next", true, false}, {"second back", true, true}, {"first back", false, false}};
    // teach_3 is not passed here, so each loading ends in the pages again and one game can try all
    // three ways out.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        rec.entries.clear();
        setUpAt.reset();
        t.Send(G::OpenLoadingView);
        LoadingView *view = View();
        ASSERT_NE(view, nullptr);
        StepUntilLoaded();
        StepSeconds(view->duration + 0.1);
        ASSERT_TRUE(Shown(view->firstNewTeachTrans));
        EXPECT_TRUE(TapUI());
        if (c.viaSecondPage) {
            Press(view->firstNextBtn.Get());
            EXPECT_FALSE(Shown(view->firstNewTeachTrans));
            ASSERT_TRUE(Shown(view->secondNewTeachTrans));
            Press(c.secondBack ? view->secondBackBtn.Get() : view->secondNextBtn.Get());
        } else {
            Press(view->firstbackBtn.Get());
        }
        EXPECT_FALSE(Shown(view->firstNewTeachTrans));
        EXPECT_FALSE(Shown(view->secondNewTeachTrans));
        EXPECT_FALSE(TapUI());
        const std::vector<std::string> names = rec.Names();
        ASSERT_GE(names.size(), 2u);
        EXPECT_EQ(std::vector<std::string>(names.end() - 2, names.end()),
                  test::Strings({G::OpenJingshiViewAction, G::OpenTeachMoveView}));
        EXPECT_EQ(Main::GetEnemyTeamManager()->startGameCalls, 0) << "the move tutorial starts the rounds";
        StepSeconds(1.5);
    }
}

TEST_F(LoadingViewTest, ALevelAfterAnUnlockAsksForTheShowcaseOtherwiseTheRoundsStart) {
    PassMoveTutorial();
    struct Case {
        const char *name;
        int level;
        int showcase; // -1: none
    };
    // Type 200 unlocks at 0 and 101 at 12; 201, 300 and 400 are never shown.
    const Case cases[] = {{"level 1 shows 200", 1, 200},
                          {"level 13 shows 101", 13, 101},
                          {"level 3 none", 3, -1},
                          {"level 2 skips 201", 2, -1}};
    // A type is shown on the level right after the one it unlocks at: 12 gives 101 on level 13,
    // and 0 gives 200 on level 1. Level 3 has no type to show, so its rounds start without a
    // showcase.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        LevelManager::currentFightLevel = c.level;
        rec.entries.clear();
        setUpAt.reset();
        const int starts = Main::GetEnemyTeamManager()->startGameCalls;
        t.Send(G::OpenLoadingView);
        ASSERT_NE(View(), nullptr);
        EXPECT_EQ(View()->IsShowChar(), c.showcase);
        StepUntilLoaded();
        StepSeconds(View()->duration + 0.1);
        const test::BusRecorder::Entry *asked = rec.First(G::OpenCharShowView);
        ASSERT_EQ(asked != nullptr, c.showcase != -1);
        if (asked) {
            EXPECT_EQ(asked->data.ReadOr<int>(0, -1).value_or(-1), c.showcase);
        }
        if (asked) {
            // The rounds wait for the showcase's confirmation.
            EXPECT_EQ(Main::GetEnemyTeamManager()->startGameCalls, starts);
            EXPECT_EQ(rec.Count(G::OpenJingshiViewAction), 0);
            ASSERT_TRUE(t.Click("CharShowView/Panel/OkBtn"));
            Frame();
        }
        // By both routes the rounds start exactly once: at the finish step without a showcase,
        // after OkBtn with one.
        EXPECT_EQ(Main::GetEnemyTeamManager()->startGameCalls, starts + 1);
        EXPECT_EQ(rec.Count(G::OpenJingshiViewAction), 1);
        StepSeconds(1.5);
    }
}

} // namespace
