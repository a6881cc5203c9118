// The pause screen: it pauses and freezes, continue lifts only its own reason, the mutes toggle
// and persist, back goes home paying nothing, replay builds the level again, and the crystal's
// report of a lost focus opens it only while a battle runs.
#include <gtest/gtest.h>

#include <string>

#include "app/BattleLauncher.h"
#include "app/GlobalUIVariables.h"
#include "app/SettingsKeys.h"
#include "battle/entity/CrystalEntity.h"
#include "battle/entity/PlayerEntity.h"
#include "battle/manager/EnemyTeamManager.h"
#include "battle/manager/MyGameManager.h"
#include "battle/manager/NewTeachManager.h"
#include "battle/manager/SelfTeamManager.h"
#include "core/AudioManager.h"
#include "engine/assets/SettingsStore.h"
#include "engine/core/Log.h"
#include "progress/CoinManager.h"
#include "ui/framework/HButton.h"
#include "ui/framework/UIManager.h"
#include "ui/screens/battle/JingshiView.h"
#include "ui/screens/battle/PauseView.h"
#include "ui/screens/battle/hudTestBattle.h"
#include "ui/screens/flow/homeTestGame.h"

namespace {

using G = GlobalUIVariables;

// Opens the screen by the notification the game itself uses, then looks up the view bound to its
// action. The result is null when nothing was bound, so each caller asserts on it before pressing
// a button.
PauseView *OpenPause(test::HudBattle &t) {
    t.Send(G::OpenPauseView);
    return t.Bound<PauseView>("PauseViewAction");
}

// Reads activeInHierarchy, so a view under an inactive parent counts as hidden. A missing manager
// or a view that was never created gives false instead of a crash.
bool Shown(const char *view) {
    UIManager *ui = Main::GetUIManager();
    engine::GameObject *v = ui ? ui->GetPersistentView(view) : nullptr;
    return v && v->activeInHierarchy();
}

// Submits the button directly, without the pointer-down and pointer-up handlers. The assert leaves
// this helper alone, not the calling test, which carries on after a null button with the failure
// recorded.
void Press(const engine::Handle<HButton> &btn) {
    ASSERT_NE(btn.Get(), nullptr);
    btn->OnSubmit();
}

// Reads the marker's own switch and not its parents', so the answer does not depend on whether the
// screen around it is visible.
bool MarkerShown(const engine::Handle<HButton> &btn) {
    engine::GameObject *marker = PauseView::Marker(btn.Get());
    return marker && marker->activeSelf();
}

MyGameManager &Game() {
    return *Main::GetGameManager();
}

// Steps until the battle that a loading builds is running; false after 10 s.
bool UntilFighting(test::HudBattle &t) {
    // 600 frames make the 10 s. If isFighting is already true no frame runs and the result is
    // true, so a caller must have it false before waiting for a new battle.
    for (int i = 0; i < 600 && !Main::isFighting; ++i)
        t.Frame();
    return Main::isFighting;
}

TEST(PauseViewTest, OpeningPausesAndFreezesAndContinueResumes) {
    test::HudBattle t;
    PlayerEntity *hero = t.Hero();
    ASSERT_NE(hero, nullptr);
    t.Frame(2);
    // A baseline, so the check further down counts what opening the screen adds and not what the
    // battle had already played.
    const int sounds = t.Plays(PauseView::kPauseSound);
    PauseView *pause = OpenPause(t);
    ASSERT_NE(pause, nullptr);
    EXPECT_TRUE(Shown(PauseView::kViewName));
    EXPECT_TRUE(Game().IsPausedBy(PauseReason::PauseScreen()));
    EXPECT_TRUE(hero->isStop());
    EXPECT_TRUE(Main::GetSelfTeamManager()->tapUI);
    t.Seconds(0.2f);
    EXPECT_EQ(t.Plays(PauseView::kPauseSound), sounds + 1);
    EXPECT_TRUE(hero->isStop()) << "the pause holds while time passes";

    // Continue has to undo everything the opening did: the view, the pause reason, the hero's stop
    // and the tapUI flag are checked one by one.
    Press(pause->continueBtn);
    t.Seconds(0.5f);
    EXPECT_FALSE(Shown(PauseView::kViewName));
    EXPECT_FALSE(Game().isPause());
    EXPECT_FALSE(hero->isStop());
    EXPECT_FALSE(Main::GetSelfTeamManager()->tapUI);
}

TEST(PauseViewTest, ContinueLiftsOnlyThePauseScreensReason) {
    test::HudBattle t;
    PlayerEntity *hero = t.Hero();
    ASSERT_NE(hero, nullptr);
    // A career tutorial up: it holds its own reason until its career is taken.
    const PauseReason tutorial = PauseReason::Tutorial(static_cast<int>(NewTeachType::Teach_7));
    // Pauses are held by reason, and the battle stays paused while one is left. Here the
    // tutorial's comes first and the pause screen adds a second; continue takes away the second,
    // and the battle moves again once Resume removes the tutorial's.
    Game().Pause(tutorial);
    PauseView *pause = OpenPause(t);
    ASSERT_NE(pause, nullptr);
    Press(pause->continueBtn);
    EXPECT_TRUE(Game().isPause());
    EXPECT_TRUE(Game().IsPausedBy(tutorial));
    EXPECT_TRUE(hero->isStop());
    Game().Resume(tutorial);
    EXPECT_FALSE(Game().isPause());
    EXPECT_FALSE(hero->isStop());
}

TEST(PauseViewTest, ClosingAloneLeavesTheBattlePaused) {
    test::HudBattle t;
    PlayerEntity *hero = t.Hero();
    ASSERT_NE(hero, nullptr);
    ASSERT_NE(OpenPause(t), nullptr);
    // The notification hides the view and nothing more. Lifting the pause reason belongs to the
    // buttons, so code that sends ClosePauseView by itself leaves the battle frozen.
    t.Send(G::ClosePauseView);
    t.Seconds(0.5f);
    EXPECT_FALSE(Shown(PauseView::kViewName));
    EXPECT_TRUE(Game().IsPausedBy(PauseReason::PauseScreen()));
    EXPECT_TRUE(hero->isStop());
}

TEST(PauseViewTest, EachMuteToggledTwiceIsBackAndEveryToggleIsStored) {
    struct Case {
        const char *name;
        // A pointer to member, because the table is built before any view exists; each case
        // applies it to the view its own battle opens.
        engine::Handle<HButton> PauseView::*btn;
        bool *flag;
        std::string_view key;
    };
    const Case cases[] = {{"music", &PauseView::musicBtn, &AudioManager::isMusicMute, SettingsKeys::musicMute},
                          {"sound", &PauseView::soundBtn, &AudioManager::isSoundMute, SettingsKeys::soundMute}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        test::HudBattle t;
        PauseView *pause = OpenPause(t);
        ASSERT_NE(pause, nullptr);
        // The starting state is read and not assumed, as the flag is static and may carry over.
        // The checks are all written relative to it.
        const bool first = *c.flag;
        EXPECT_EQ(MarkerShown(pause->*c.btn), first);
        Press(pause->*c.btn);
        EXPECT_EQ(*c.flag, !first);
        EXPECT_EQ(MarkerShown(pause->*c.btn), !first);
        // The store keeps 1 for muted and 0 for audible. Starting audible, first is false, so one
        // press must store 1 and the second press 0. The fallback of -1 matches neither and
        // exposes a key that was not written.
        EXPECT_EQ(t.b.engine().settings().GetInt(c.key, -1), first ? 0 : 1);
        // The next start reads it back.
        *c.flag = first;
        // The flag was just put back by hand to its old value, so if it reads !first after OnInit,
        // that can have come only from the stored setting.
        Main::GetAudioManager()->OnInit();
        EXPECT_EQ(*c.flag, !first);
        Press(pause->*c.btn);
        EXPECT_EQ(*c.flag, first);
        EXPECT_EQ(MarkerShown(pause->*c.btn), first);
        EXPECT_EQ(t.b.engine().settings().GetInt(c.key, -1), first ? 1 : 0);
    }
}

TEST(PauseViewTest, BackGoesHomePayingNoneOfTheBattlesDrops) {
    test::HudBattle t;
    test::BusRecorder rec(t.bus(), {G::OpenGameView, G::CloseJingshiView});
    CoinManager &coins = CoinManager::GetInstance();
    const int gold = coins.GetCoin(CoinType::jinbi);
    const int diamonds = coins.GetCoin(CoinType::zuanshi);
    // Non-zero drops give the test something to lose: if going back paid them out, gold would rise
    // by 40 and diamonds by 3 over the amounts read above.
    MyGameManager::dropJinbi = 40;
    MyGameManager::dropZuanshi = 3;
    PauseView *pause = OpenPause(t);
    ASSERT_NE(pause, nullptr);
    Press(pause->backBtn);
    t.Seconds(0.5f);
    EXPECT_EQ(rec.Count(G::OpenGameView), 1);
    // The count is exactly one for each notification, so leaving twice from one press would fail
    // as well as not leaving.
    EXPECT_EQ(rec.Count(G::CloseJingshiView), 1);
    EXPECT_FALSE(Main::isFighting);
    EXPECT_FALSE(Game().isPause());
    EXPECT_FALSE(Main::GetSelfTeamManager()->tapUI);
    EXPECT_FALSE(Shown(PauseView::kViewName));
    EXPECT_EQ(coins.GetCoin(CoinType::jinbi), gold);
    EXPECT_EQ(coins.GetCoin(CoinType::zuanshi), diamonds);
}

// A real level-3 battle entered through the loading screen.
class PauseBattleTest : public ::testing::Test {
protected:
    // Each test of this fixture begins inside a running level 3. A failed assert here makes gtest
    // skip the test body, so the bodies can rely on the battle. The flag is cleared first because
    // UntilFighting would otherwise return at once.
    void SetUp() override {
        Main::isFighting = false;
        ASSERT_TRUE(BattleLauncher::ChooseLevel(3, 0));
        ASSERT_TRUE(Main::GetNewTeachManager()->SetPass(NewTeachType::teach_3));
        t.Send(G::OpenLoadingView);
        ASSERT_TRUE(UntilFighting(t));
        t.Seconds(1.0f);
    }
    test::HudBattle t;
};

TEST_F(PauseBattleTest, ReplayBuildsTheLevelAgainWithItsStartingSparAndAFreshSkillBar) {
    // Created after SetUp has loaded the first battle, so the single OpenLoadingView,
    // OpenArmControlView and OpenJingshiViewAction expected below are those of the replay.
    test::BusRecorder rec(t.bus(), {G::OpenLoadingView, G::OpenArmControlView, G::OpenJingshiViewAction});
    EnemyTeamManager *enemies = Main::GetEnemyTeamManager();
    const int starts = enemies->startGameCalls;
    // Moves the spar away from its starting amount. The 50 expected after the replay then proves a
    // reset, as a battle that merely went on would still hold 20.
    CoinManager::GetInstance().SetCoin(CoinType::jingshi, 20);
    t.Send(G::SetJingshiValue, {20});
    JingshiView *top = t.Bound<JingshiView>("JingshiViewAction");
    ASSERT_NE(top, nullptr);
    // Goes through the top bar's own pause button instead of the helper, so the link from that
    // button to the pause screen is covered too.
    Press(top->pauseBtn);
    PauseView *pause = t.Bound<PauseView>("PauseViewAction");
    ASSERT_NE(pause, nullptr);
    ASSERT_TRUE(Game().isPause());
    Press(pause->replayBtn);
    // Read straight after the press, before any frame: replay has already ended the fight and
    // lifted the pause, which also lets the UntilFighting below wait for the new battle and not
    // see the old one.
    EXPECT_FALSE(Main::isFighting);
    EXPECT_FALSE(Game().isPause());
    EXPECT_EQ(rec.Count(G::OpenLoadingView), 1);
    ASSERT_TRUE(UntilFighting(t));
    t.Seconds(0.5f);
    EXPECT_EQ(enemies->startGameCalls, starts + 1);
    EXPECT_EQ(LevelManager::currentFightLevel, 3);
    EXPECT_EQ(CoinManager::GetInstance().GetCoin(CoinType::jingshi), 50);
    // Looked up again, since the loading opened the bar anew and the pointer from before the
    // replay need not be the view now bound.
    top = t.Bound<JingshiView>("JingshiViewAction");
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->valueText->text, "50");
    EXPECT_EQ(rec.Count(G::OpenArmControlView), 1);
    EXPECT_EQ(rec.Count(G::OpenJingshiViewAction), 1);
    EXPECT_FALSE(Shown(PauseView::kViewName));
    EXPECT_FALSE(Game().isPause());
}

TEST_F(PauseBattleTest, ALostFocusOpensThePauseScreenOnlyWhileABattleRuns) {
    test::BusRecorder rec(t.bus(), {G::OpenPauseView});
    t.b.engine().ReportFocusLost();
    EXPECT_EQ(rec.Count(G::OpenPauseView), 1);
    EXPECT_TRUE(Shown(PauseView::kViewName));
    EXPECT_TRUE(Game().IsPausedBy(PauseReason::PauseScreen()));
    PauseView *pause = t.Bound<PauseView>("PauseViewAction");
    ASSERT_NE(pause, nullptr);
    // Leaves through the real back button, so the second report reaches the state a player at home
    // would have and not a flag set by hand.
    Press(pause->backBtn);
    t.Seconds(0.5f);
    // Starts after the way home, so the error count covers the second focus report alone.
    engine::LogCapture log;
    t.b.engine().ReportFocusLost();
    // The recorder keeps adding up over the whole test, so a count still at 1 means that the
    // second report sent nothing.
    EXPECT_EQ(rec.Count(G::OpenPauseView), 1) << "at home nothing opens";
    EXPECT_FALSE(Shown(PauseView::kViewName));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << log.Dump();
}

TEST(PauseViewTest, ACrystalOutsideARunningBattleReportsNothing) {
    test::HudBattle t;
    // The same crystal stays alive for both reports and just isFighting changes between them,
    // which pins the difference in outcome on that flag.
    CrystalEntity *crystal = t.b.Spawn<CrystalEntity>("Character/shuijing/shuijing_feng", {-7, 0, 0});
    ASSERT_NE(crystal, nullptr);
    t.Frame(2);
    test::BusRecorder rec(t.bus(), {G::OpenPauseView});
    Main::isFighting = false; // a loading, or a crystal already broken
    t.b.engine().ReportFocusLost();
    EXPECT_EQ(rec.Count(G::OpenPauseView), 0);
    Main::isFighting = true;
    t.b.engine().ReportFocusLost();
    EXPECT_EQ(rec.Count(G::OpenPauseView), 1);
}

} // namespace
