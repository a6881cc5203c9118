// The victory and defeat screens on the booted game with a battle's tally set by hand: what they
// show and pay, the bonus, the logo, the rating prompt, their ways out on the fixed clock, the
// grey, the video bonus over a scripted service, and the two mends (an abandoned battle's drops,
// one exit per opening).
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "app/BattleLauncher.h"
#include "app/SettingsKeys.h"
#include "battle/manager/EnemyTeamManager.h"
#include "data/TranslateConfig.h"
#include "effects/TestImageEffectGrey.h"
#include "engine/core/Log.h"
#include "ui/screens/meta/resultTestGame.h"

namespace {

using test::ResultGame;
using test::Tally;

constexpr int kPerSecond = 64;
// Both paths must name real sprites: an icon whose path names none is hidden, and the checks for a
// shown medal or stone would fail.
constexpr const char *kMedal = "Tex/UI/Character/xunzhang/pc";
constexpr const char *kStone = "Tex/UI/TalentView/icon/3/2";

// Reads an int argument of a recorded notification. A null entry and an argument that does not
// read as an int both give -1, which matches no bonus or page expected below, so the caller's
// comparison fails instead of crashing.
int IntArg(const test::BusRecorder::Entry *e, size_t i) {
    const int *v = e ? e->data.Read<int>(i) : nullptr;
    return v ? *v : -1;
}

TEST(ResultScreensTest, AVictoryShowsAndPaysTheTallyOnceAndRecordsThePassInOneChange) {
    ResultGame t;
    struct Row {
        const char *name;
        Tally tally;
        bool medalShown, stoneShown;
    };
    // The rows share one game and its balance, so they add up: 120 gold and 7 diamonds, then 45
    // gold, then nothing. Rows without a stone carry an empty path with -1 and 0 behind it.
    const Row rows[] = {
        {"gold, diamonds, a medal and a stone", {120, 7, kMedal, kStone, 3, 2}, true, true},
        {"gold and a medal", {45, 0, kMedal, "", -1, 0}, true, false},
        {"a battle without kills", {0, 0, "", "", -1, 0}, false, false},
    };
    const std::string passKey = SettingsKeys::PassLevel(3);
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // Read again for every row, before the opening pays, because the balance and the pass
        // count carry over from the row before.
        const int gold = t.Gold(), diamonds = t.Diamonds();
        const int passes = t.store().GetInt(passKey);
        t.Gather(row.tally);
        ASSERT_NE(t.Win(), nullptr);
        EXPECT_EQ(t.TextAt("WinView/Panel/Inner/GoldText"), std::to_string(row.tally.gold));
        EXPECT_EQ(t.TextAt("WinView/Panel/Inner/DiamondText"), std::to_string(row.tally.diamonds));
        EXPECT_EQ(t.Gold(), gold + row.tally.gold);
        EXPECT_EQ(t.Diamonds(), diamonds + row.tally.diamonds);
        // The store is compared with the live balance, so pay that is added in memory but not
        // written fails here.
        EXPECT_EQ(t.store().GetInt(SettingsKeys::jinbi), t.Gold()) << "saved";
        EXPECT_EQ(t.store().GetInt(SettingsKeys::zuanshi), t.Diamonds());
        EXPECT_EQ(t.store().GetInt(passKey), passes + 1) << "the pass is saved with the pay";
        EXPECT_EQ(t.ActiveAt("WinView/Panel/Inner/Xunzhang"), row.medalShown);
        EXPECT_EQ(t.ActiveAt("WinView/Panel/Inner/Tianfushi"), row.stoneShown);
        if (row.medalShown) {
            EXPECT_EQ(t.SpriteAt("WinView/Panel/Inner/Xunzhang"), kMedal);
        }
        // The opening empties the static drop tally once it has paid. The second opening below
        // relies on that: it finds zeros and has nothing left to pay.
        EXPECT_EQ(MyGameManager::dropJinbi, 0);
        EXPECT_EQ(MyGameManager::dropZuanshi, 0);
        EXPECT_EQ(MyGameManager::fightDropXunzhangIcon, "");
        EXPECT_EQ(MyGameManager::fightDropTianfushiIcon, "");
        // A second opening pays nothing more.
        const int paidGold = t.Gold();
        t.Win();
        EXPECT_EQ(t.Gold(), paidGold);
        EXPECT_EQ(t.TextAt("WinView/Panel/Inner/GoldText"), "0");
    }
    EXPECT_EQ(t.analytics.calls.back(), "finish 3");
    // Three rows with two openings each make six: a victory closes the pause screen at every
    // opening, even when there is nothing to pay.
    EXPECT_EQ(t.names->Count(GlobalUIVariables::ClosePauseView), 6);
}

TEST(ResultScreensTest, ADefeatPaysTheTallyAndRecordsNoPass) {
    ResultGame t;
    const int gold = t.Gold(), diamonds = t.Diamonds();
    const int passes = t.store().GetInt(SettingsKeys::PassLevel(3));
    t.Gather({30, 4, kMedal, "", -1, 0});
    ASSERT_NE(t.Lose(), nullptr);
    EXPECT_EQ(t.TextAt("LoseView/Panel/Inner/GoldText"), "30");
    EXPECT_EQ(t.TextAt("LoseView/Panel/Inner/DiamondText"), "4");
    EXPECT_EQ(t.Gold(), gold + 30);
    EXPECT_EQ(t.Diamonds(), diamonds + 4);
    // The same saved counter that a victory raises by one must stay where it was.
    EXPECT_EQ(t.store().GetInt(SettingsKeys::PassLevel(3)), passes);
    EXPECT_EQ(MyGameManager::fightDropXunzhangIcon, "");
    EXPECT_EQ(t.analytics.calls.back(), "fail 3");
}

TEST(ResultScreensTest, AnIconPathThatNamesNoSpriteIsLoggedOnceAndHidden) {
    ResultGame t;
    t.Gather({10, 0, "Tex/UI/Character/xunzhang/nobody", kStone, 3, 2});
    // The capture starts after the tally is set, so the counts cover just the lines logged while
    // the screen opens.
    engine::LogCapture log;
    t.Win();
    EXPECT_EQ(log.CountContaining("Tex/UI/Character/xunzhang/nobody"), 1) << log.Dump();
    // The missing sprite may be reported, but not at error level. The good stone icon beside it
    // must still show, so one bad path does not cost the other icon.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << log.Dump();
    EXPECT_FALSE(t.ActiveAt("WinView/Panel/Inner/Xunzhang"));
    EXPECT_TRUE(t.ActiveAt("WinView/Panel/Inner/Tianfushi"));
}

TEST(ResultScreensTest, TheVideoBonusIs100OnABossLevelOfTheVictoryAnd60OtherwiseAndOnDefeat) {
    ResultGame t;
    struct Row {
        const char *name;
        bool win;
        int level;
        const char *text;
        int bonus, page;
    };
    // Levels 11 and 12 sit on either side of the first boss level, and 24, 36 and 48 are the later
    // ones tried. Defeat at level 12 shows that the larger bonus belongs to the victory alone; its
    // label also has no plus sign.
    const Row rows[] = {{"victory 1", true, 1, "+60", 60, 1},     {"victory 11", true, 11, "+60", 60, 1},
                        {"victory 12", true, 12, "+100", 100, 1}, {"victory 24", true, 24, "+100", 100, 1},
                        {"victory 36", true, 36, "+100", 100, 1}, {"victory 48", true, 48, "+100", 100, 1},
                        {"defeat 12", false, 12, "60", 60, 2}};
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        t.Level(row.level);
        const char *view = row.win ? "WinView" : "LoseView";
        // Win and Lose return different pointer types, which the conditional operator cannot join
        // on its own. Casting both to void gives the two branches one type.
        row.win ? (void)t.Win() : (void)t.Lose();
        EXPECT_EQ(t.TextAt(std::string(view) + "/Panel/VideoBtn/Text"), row.text);
        // The log is not cleared between rows, so its size before the press is the index of the
        // first notification the press sends. That first one has to be WatchVideo, with the bonus
        // and then the page: 1 for victory, 2 for defeat.
        const size_t before = t.names->entries.size();
        ASSERT_TRUE(t.Click(std::string(view) + "/Panel/VideoBtn"));
        ASSERT_GT(t.names->entries.size(), before);
        const test::BusRecorder::Entry &sent = t.names->entries[before];
        EXPECT_EQ(sent.name, GlobalUIVariables::WatchVideo);
        EXPECT_EQ(IntArg(&sent, 0), row.bonus);
        EXPECT_EQ(IntArg(&sent, 1), row.page);
        // Lets the way out finish before the next row opens a screen on the same game.
        t.Seconds(0.6f);
    }
}

TEST(ResultScreensTest, TheChineseLogoShowsForBothChineseScriptsAndTheOtherForEveryOtherLanguage) {
    ResultGame t;
    // Goes through the language numbers 0 to 10 directly, without the language screen. Numbers 0
    // and 2 are the two Chinese scripts; each opening must show exactly one of the two logos.
    for (int language = 0; language <= 10; ++language) {
        SCOPED_TRACE(language);
        LanguageManager::Language = static_cast<LanguageType>(language);
        const bool chinese = language == 0 || language == 2;
        t.Win();
        EXPECT_EQ(t.ActiveAt("WinView/Panel/Logo"), chinese);
        EXPECT_EQ(t.ActiveAt("WinView/Panel/LogoEnglish"), !chinese);
        t.Lose();
        EXPECT_EQ(t.ActiveAt("LoseView/Panel/Logo"), chinese);
        EXPECT_EQ(t.ActiveAt("LoseView/Panel/LogoEnglish"), !chinese);
    }
    // The language is static and outlives this test's game, so it is put back for the tests that
    // follow. The loop has no ASSERT that could return before this line.
    LanguageManager::Language = LanguageType::english;
}

TEST(ResultScreensTest, TheRatingPromptComesFromLevel3UntilThePlayerRates) {
    ResultGame t;
    struct Step {
        const char *name;
        int level;
        const char *press; // in the prompt, or null
        bool shown;        // at the opening
        bool keyAfter;
    };
    // The order matters, because the steps share one store. Putting the prompt off writes no key,
    // so it comes back at the second level 3 victory; rating writes the key, and level 5 then
    // opens without the prompt.
    const Step steps[] = {{"level 2", 2, nullptr, false, false},
                          {"level 3, later", 3, "NextTimeBtn", true, false},
                          {"level 3 again, rate", 3, "ToHaopingBtn", true, true},
                          {"level 5 after rating", 5, nullptr, false, true}};
    for (const Step &step : steps) {
        SCOPED_TRACE(step.name);
        t.Level(step.level);
        t.Win();
        EXPECT_EQ(t.ActiveAt("WinView/Haoping"), step.shown);
        if (step.shown) {
            EXPECT_EQ(t.TextAt("WinView/Haoping/Box/Title"), TranslateConfig::GetLValue(4011));
            EXPECT_EQ(t.TextAt("WinView/Haoping/Box/ToHaopingBtn/Text"), TranslateConfig::GetLValue(4012));
            EXPECT_EQ(t.TextAt("WinView/Haoping/Box/NextTimeBtn/Text"), TranslateConfig::GetLValue(4013));
        }
        // The press is null in the steps where no prompt is expected, so there is nothing to
        // click.
        if (step.press) {
            ASSERT_TRUE(t.Click(std::string("WinView/Haoping/Box/") + step.press));
            EXPECT_FALSE(t.ActiveAt("WinView/Haoping"));
        }
        EXPECT_EQ(t.store().HasKey(SettingsKeys::haoping), step.keyAfter);
    }
}

// The ways out on the fixed clock, from the press: what is sent when, the shatter, the grey.
TEST(ResultScreensTest, EachWayOutGoesHomeOrReplaysOnItsOwnTimeline) {
    struct Row {
        const char *name;
        bool win;
        const char *button;
        float pressAt;
        std::string_view sent; // the name that ends the way out
        int framesAfter;       // from the press to it
        bool shatter;
    };
    // The frame counts run from the press: at 64 frames a second, 7 frames are about 0.11 s and 4
    // about 0.06 s. Zero means the notification goes out within the click itself. Background rows
    // wait 1.6 s because the background ignores earlier presses. Only the OK and background ways
    // out shatter the screen.
    const Row rows[] = {
        {"victory OK", true, "Panel/OkBtn", 0.2f, GlobalUIVariables::OpenGameView, 7, true},
        {"victory background after 1.5 s", true, "BgBtn", 1.6f, GlobalUIVariables::OpenGameView, 7, true},
        {"victory video", true, "Panel/VideoBtn", 0.2f, GlobalUIVariables::OpenGameView, 7, false},
        {"victory replay", true, "Panel/ReGameBtn", 0.2f, GlobalUIVariables::OpenLoadingView, 0, false},
        {"defeat OK", false, "Panel/OkBtn", 0.2f, GlobalUIVariables::OpenGameView, 7, true},
        {"defeat background after 1.5 s", false, "BgBtn", 1.6f, GlobalUIVariables::OpenGameView, 7, true},
        {"defeat video", false, "Panel/VideoBtn", 0.2f, GlobalUIVariables::OpenGameView, 4, false},
        {"defeat replay", false, "Panel/ReGameBtn", 1.0f, GlobalUIVariables::OpenLoadingView, 0, false},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // A new game for each row, so the shatters, the recorded names and the grey start afresh.
        ResultGame t;
        const char *view = row.win ? "WinView" : "LoseView";
        // The cast to the common base gives both branches one type; without it the conditional
        // would not compile.
        ASSERT_NE(row.win ? static_cast<ResultView *>(t.Win()) : t.Lose(), nullptr);
        t.Seconds(row.pressAt);
        const int64_t pressed = t.frame();
        // Drops what the opening sent, so the counts below cover the way out alone. The frame is
        // noted before the click for the same reason: it is the zero point of the timeline.
        t.names->entries.clear();
        ASSERT_TRUE(t.Click(std::string(view) + "/" + row.button));
        // A replay has no closing animation to wait for, so the screen must be down and the
        // fighting flag cleared before another frame runs.
        const bool instant = row.framesAfter == 0;
        if (instant) {
            EXPECT_FALSE(t.Shown(view));
            EXPECT_FALSE(Main::isFighting);
        }
        t.Seconds(0.3f);
        EXPECT_EQ(t.FramesBetween(pressed, row.sent), row.framesAfter);
        EXPECT_EQ(t.names->Count(row.sent), 1);
        EXPECT_EQ(t.shatters.size(), row.shatter ? 1u : 0u);
        EXPECT_FALSE(t.Shown(view));
        // Replays send no OpenGameView, so First gives null and the check is skipped. For the ways
        // home, the first argument must be true, which says that the player comes from a battle.
        if (const test::BusRecorder::Entry *home = t.names->First(GlobalUIVariables::OpenGameView)) {
            const bool *fromBattle = home->data.Read<bool>(0);
            ASSERT_NE(fromBattle, nullptr);
            EXPECT_TRUE(*fromBattle);
        }
        TestImageEffectGrey *grey = t.Grey();
        ASSERT_NE(grey, nullptr);
        EXPECT_FALSE(grey->enabled()) << "the battlefield is back in colour";
        EXPECT_EQ(grey->grayScaleAmount, 0.0f);
    }
}

TEST(ResultScreensTest, TheBackgroundDoesNothingBefore1Point5Seconds) {
    for (bool win : {true, false}) {
        SCOPED_TRACE(win ? "victory" : "defeat");
        ResultGame t;
        win ? (void)t.Win() : (void)t.Lose();
        const std::string bg = std::string(win ? "WinView" : "LoseView") + "/BgBtn";
        // The first press comes at 1.4 s and the second at about 1.55 s, one on each side of the
        // limit. The single shatter at the end also shows that the early press was not kept and
        // acted on later.
        t.Seconds(1.4f);
        ASSERT_TRUE(t.Click(bg));
        t.Seconds(0.05f);
        EXPECT_TRUE(t.shatters.empty());
        EXPECT_EQ(t.names->Count(GlobalUIVariables::OpenGameView), 0);
        t.Seconds(0.1f);
        ASSERT_TRUE(t.Click(bg));
        t.Seconds(0.2f);
        EXPECT_EQ(t.shatters.size(), 1u);
        EXPECT_EQ(t.names->Count(GlobalUIVariables::OpenGameView), 1);
    }
}

TEST(ResultScreensTest, TheDefeatGreysTheBattlefieldHalfAtOneSecondAndFullyFromTwo) {
    ResultGame t;
    t.Lose();
    TestImageEffectGrey *grey = t.Grey();
    ASSERT_NE(grey, nullptr);
    EXPECT_TRUE(grey->enabled());
    const float opened = t.now();
    t.Seconds(3.0f);
    // Gives the grey amount of the first sample taken at or after the given time since the
    // opening, or -1 if the recording ends sooner. The 3 s run above leaves samples for the latest
    // query, 2.9 s.
    auto at = [&](float seconds) {
        for (const auto &s : t.grey)
            if (s.time >= opened + seconds)
                return s.amount;
        return -1.0f;
    };
    // The amount rises evenly over two seconds, so one second gives about 0.5. The tolerance
    // covers the sample falling slightly after the time asked for.
    EXPECT_NEAR(at(1.0f), 0.5f, 0.02f);
    EXPECT_LT(at(1.9f), 1.0f);
    EXPECT_EQ(at(2.05f), 1.0f) << "exactly 1 once reached";
    EXPECT_EQ(at(2.9f), 1.0f);
    EXPECT_TRUE(grey->enabled());
    // A second defeat starts from colour again.
    t.Lose();
    // The amount stood at 1 just before this opening, so a value near zero shows that it was reset
    // and not carried over.
    EXPECT_LT(grey->grayScaleAmount, 0.05f);
}

class ResultVideoTest : public ::testing::TestWithParam<bool> {};

TEST_P(ResultVideoTest, TheHomeMapPaysTheBonusOnceWhenTheVideoCompletesAndNothingWithoutOne) {
    const bool ready = GetParam();
    // The service gets a single scripted outcome, for the one video this test asks for.
    ResultGame t("English", std::vector<AdOutcome>{ready ? AdOutcome::Completed : AdOutcome::Fail});
    // The home map is there behind the battle, as after a level tap.
    t.Send(GlobalUIVariables::OpenGameView, {std::any(false)});
    t.Send(GlobalUIVariables::CloseGameView, {std::any(true)});
    t.Seconds(1.0f);
    // A boss level, so the bonus is 100 and not 60.
    t.Level(12);
    t.Win();
    // Read after the opening has paid its tally, so the difference at the end is the video bonus
    // alone.
    const int diamonds = t.Diamonds();
    ASSERT_TRUE(t.Click("WinView/Panel/VideoBtn"));
    t.Seconds(5.0f);
    EXPECT_FALSE(t.Shown("WinView")) << "home either way";
    // One of the two is the opening sent by the test itself at the start; the other is the way out
    // of the victory screen.
    EXPECT_EQ(t.names->Count(GlobalUIVariables::OpenGameView), 2);
    // Kept: without a ready video the bonus is lost.
    EXPECT_EQ(t.Diamonds(), diamonds + (ready ? 100 : 0));
    EXPECT_TRUE(t.shatters.empty());
}

INSTANTIATE_TEST_SUITE_P(Ads, ResultVideoTest, ::testing::Bool(),
                         [](const auto &info) { return info.param ? "VideoReady" : "NoVideo"; });

// Mended: a battle left through the pause screen pays nothing, and its drops do not reach the next
// result: the next battle's start clears them.
TEST(ResultScreensTest, AnAbandonedBattlesDropsAreNotPaidByTheNextResult) {
    ResultGame t;
    const int gold = t.Gold(), diamonds = t.Diamonds();
    t.Gather({80, 6, kMedal, kStone, 3, 2});
    // Leaves the battle without a result screen: the balance must not move, while the gathered
    // drops are still there for the next battle to deal with.
    Main::GetGameManager()->BackToMainView();
    EXPECT_EQ(t.Gold(), gold);
    ASSERT_TRUE(BattleLauncher::ChooseLevel(1, 0));
    // This start has to come before the victory, since it is what empties the old tally. Without
    // it the 80 gold and 6 diamonds would be paid by the next result.
    ASSERT_TRUE(Main::GetEnemyTeamManager()->StartGame());
    t.Win();
    EXPECT_EQ(t.TextAt("WinView/Panel/Inner/GoldText"), "0");
    EXPECT_EQ(t.TextAt("WinView/Panel/Inner/DiamondText"), "0");
    EXPECT_EQ(t.Gold(), gold);
    EXPECT_EQ(t.Diamonds(), diamonds);
    EXPECT_FALSE(t.ActiveAt("WinView/Panel/Inner/Xunzhang"));
    EXPECT_FALSE(t.ActiveAt("WinView/Panel/Inner/Tianfushi"));
    Main::GetGameManager()->BackToMainView();
}

// Mended: the buttons stay live while the screen animates away; the first way out taken is the
// only one, whatever is pressed after it within the half second.
TEST(ResultScreensTest, TwoWaysOutWithinHalfASecondGiveOnlyTheFirstOnesNotifications) {
    struct Row {
        const char *name;
        bool win;
        const char *first, *second;
        float gap;
        std::string_view once; // sent exactly once
        std::string_view never;
    };
    // Each row names what the first press sends and what the second would have added. Where both
    // presses are OK, the count of exactly one is what catches a repeat. The video row counts
    // WatchVideo, because its way out also opens the home map.
    const Row rows[] = {
        {"victory replay then OK", true, "Panel/ReGameBtn", "Panel/OkBtn", 0.1f, GlobalUIVariables::OpenLoadingView,
         GlobalUIVariables::OpenGameView},
        {"victory OK twice", true, "Panel/OkBtn", "Panel/OkBtn", 0.05f, GlobalUIVariables::OpenGameView,
         GlobalUIVariables::OpenLoadingView},
        {"victory OK then video", true, "Panel/OkBtn", "Panel/VideoBtn", 0.3f, GlobalUIVariables::OpenGameView,
         GlobalUIVariables::WatchVideo},
        {"victory video then replay", true, "Panel/VideoBtn", "Panel/ReGameBtn", 0.2f, GlobalUIVariables::WatchVideo,
         GlobalUIVariables::OpenLoadingView},
        {"defeat OK then replay", false, "Panel/OkBtn", "Panel/ReGameBtn", 0.4f, GlobalUIVariables::OpenGameView,
         GlobalUIVariables::OpenLoadingView},
        {"defeat replay then video", false, "Panel/ReGameBtn", "Panel/VideoBtn", 0.1f,
         GlobalUIVariables::OpenLoadingView, GlobalUIVariables::WatchVideo},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        ResultGame t;
        const std::string view = row.win ? "WinView/" : "LoseView/";
        row.win ? (void)t.Win() : (void)t.Lose();
        t.names->entries.clear();
        ASSERT_TRUE(t.Click(view + row.first));
        t.Seconds(row.gap);
        // The result is not asserted, unlike the first click's: the screen may already be gone, as
        // it is right after a replay, and then there is nothing to press.
        t.Click(view + row.second);
        t.Seconds(2.0f);
        EXPECT_EQ(t.names->Count(row.once), 1);
        EXPECT_EQ(t.names->Count(row.never), 0);
        // A first press on OK shatters the screen once and the other ways out not at all, so two
        // shatters would mean that both presses took effect.
        EXPECT_LE(t.shatters.size(), 1u);
    }
    // OK pressed before the background's 1.5 s: the background stays inert afterwards.
    ResultGame t;
    t.Win();
    t.Seconds(1.0f);
    t.Click("WinView/Panel/OkBtn");
    // Brings the clock to 1.7 s after the opening, past the background's limit, so only the
    // earlier OK can be what keeps this press from acting.
    t.Seconds(0.7f);
    t.Click("WinView/BgBtn");
    t.Seconds(0.3f);
    EXPECT_EQ(t.shatters.size(), 1u);
    EXPECT_EQ(t.names->Count(GlobalUIVariables::OpenGameView), 1);
}

} // namespace
