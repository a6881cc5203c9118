/*
 * Exercises sign-in, score reports and friend lists over a local game centre, first through the
 * manager alone and then in the booted game. Scores go through the manager to the service, which
 * keeps the best value per leaderboard in the settings store. Sign-in and score results are
 * answered on a later frame, so the tests step a frame before they look for them. The manager is a
 * singleton shared by all tests, and the fixture installs its own service and removes it again.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/GlobalUIVariables.h"
#include "app/Main.h"
#include "app/ScreenViewAction.h"
#include "app/SettingsKeys.h"
#include "engine/assets/SettingsStore.h"
#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "platform/IOSGameCenterManager.h"
#include "platform/LocalGameCenter.h"
#include "platform/SocialExample.h"
#include "support/GameFixture.h"
#include "support/TestEngine.h"

namespace {

// The manager over a local game centre of its own; the frame helper also ticks the manager, as
// Main does.
class GameCenterTest : public testing::Test {
protected:
    // The manager takes ownership, and the fixture keeps a plain pointer so it can ask the local
    // centre for best scores directly.
    GameCenterTest() {
        auto owned = std::make_unique<LocalGameCenter>(te.engine().settings(), te.engine().time());
        center = owned.get();
        manager.SetService(std::move(owned));
    }
    // The singleton outlives the fixture, while its service was built on this engine's settings
    // and clock. The destructor body runs before the members go, so the service is dropped while
    // the engine still exists.
    ~GameCenterTest() override { manager.SetService(nullptr); }
    void Frame() {
        te.Frame();
        manager.Update();
    }
    // The answer is delivered on the next frame, so one frame is run here before the caller checks
    // the result.
    void SignIn() {
        center->Authenticate([this](bool success) { signInResults.push_back(success); });
        Frame();
    }

    test::TestEngine te;
    IOSGameCenterManager &manager = IOSGameCenterManager::GetInstance();
    LocalGameCenter *center = nullptr;
    std::vector<bool> signInResults;
};

TEST_F(GameCenterTest, SignedOutReportsAreDroppedAndTheFirstAfterSignInCarriesTheRunningTotal) {
    // The diamond total as its keeper reports it: the running total at every gain.
    int64_t total = 0;
    // Reports the sum so far and not the gain, which is what lets a later report make up for
    // dropped ones.
    auto gain = [&](int64_t amount) {
        total += amount;
        manager.ReportScore("zuanshi_count", total);
    };
    engine::LogCapture log;
    gain(100);
    gain(50);
    Frame();
    EXPECT_EQ(center->BestScore("zuanshi_count"), 0) << "dropped while signed out";
    EXPECT_EQ(log.CountContaining("Game centre:"), 0) << "and without a word";

    SignIn();
    ASSERT_EQ(signInResults, std::vector<bool>{true});
    gain(30);
    // 100 and 50 were dropped, but the third report carries 100 + 50 + 30 = 180, so nothing is
    // lost from the total.
    EXPECT_EQ(center->BestScore("zuanshi_count"), 180);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Game centre: zuanshi_count score 180, best 180"));
    EXPECT_FALSE(log.Contains("HandleScoreReported")) << "the result comes on the next frame";
    Frame();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "*** HandleScoreReported: success = True"));
}

TEST_F(GameCenterTest, TheBestScorePerLeaderboardIsKeptInTheSettings) {
    SignIn();
    for (int64_t kills : {3, 4, 5})
        manager.ReportScore("kill_enemy_count", kills);
    manager.ReportScore("zuanshi_count", 5000000000LL);
    // A lower score after a higher one must leave the best unchanged. The higher one is past
    // 2147483647, so storing it as a 32-bit int would spoil it.
    manager.ReportScore("zuanshi_count", 20);
    EXPECT_EQ(center->BestScore("kill_enemy_count"), 5);
    EXPECT_EQ(center->BestScore("zuanshi_count"), 5000000000LL) << "kept beyond the int range";
    // The key is the prefix followed by the leaderboard name, and the value is stored as text,
    // which leaves room for numbers beyond the int range.
    EXPECT_EQ(te.engine().settings().GetString(std::string(SettingsKeys::gameCenterBestPrefix) + "kill_enemy_count"),
              "5");

    // A second centre over the same store stands in for a restart. It never signs in, so reading a
    // best score does not need it.
    LocalGameCenter again(te.engine().settings(), te.engine().time());
    EXPECT_EQ(again.BestScore("zuanshi_count"), 5000000000LL) << "the next run starts from the store";
}

TEST_F(GameCenterTest, ASettingMakesTheSignInFailAndReportsStayDropped) {
    // Must be set before Authenticate is called, so that the attempt sees it.
    te.engine().settings().SetInt(SettingsKeys::gameCenterSignInFails, 1);
    center->Authenticate([this](bool success) { signInResults.push_back(success); });
    EXPECT_TRUE(signInResults.empty()) << "the answer comes on the next frame";
    Frame();
    ASSERT_EQ(signInResults, std::vector<bool>{false});
    manager.ReportScore("kill_enemy_count", 9);
    EXPECT_EQ(center->BestScore("kill_enemy_count"), 0);
}

TEST_F(GameCenterTest, FriendsAreCountedNotListed) {
    engine::LogCapture log;
    // Calls the handler directly with two names. The log may carry their number, but neither name.
    IOSGameCenterManager::HandleFriendsLoaded(true, {"Alice Example", "Bob Example"});
    EXPECT_TRUE(log.Contains("*** HandleFriendsLoaded: success = True"));
    EXPECT_TRUE(log.Contains("* friends: 2"));
    EXPECT_FALSE(log.Contains("Alice")) << log.Dump();
}

// In the booted game the scene's SocialExample signs in and loads the achievements, and reports
// no progress; a failed sign-in shows its hint through the bus.
TEST(SocialExampleTest, TheSceneSignsInLoadsAchievementsAndReportsNoProgress) {
    // Made before the game boots, because the sign-in happens during start-up and its lines would
    // otherwise be missed.
    engine::LogCapture log;
    test::GameFixture game;
    game.Frame(3);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Authenticated, checking achievements")) << log.Dump();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Error: no achievements found"));
    EXPECT_FALSE(log.Contains("Achievement01"));
    EXPECT_FALSE(log.Contains("HandleProgressReported"));
    ASSERT_NE(IOSGameCenterManager::GetInstance().service(), nullptr);
    EXPECT_TRUE(IOSGameCenterManager::GetInstance().service()->IsAuthenticated());

    // Clears the start-up lines so that the checks below can only be met by the failed answer.
    log.Clear();
    // Feeds in a failure by hand, as the service in the booted game has signed in successfully.
    IOSGameCenterManager::HandleAuthenticated(false);
    EXPECT_TRUE(log.Contains("*** HandleAuthenticated: success = False"));
    // Asks the notification manager whether a screen answered the hint, so sending the message is
    // not enough to pass.
    EXPECT_TRUE(ScreenViewAction::ScreenAnswered(Main::GetNotificationManager(), GlobalUIVariables::ShowHintTip))
        << "the hint goes to the hint screen" << log.Dump();
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << log.Dump();
}

} // namespace
