// The battle launcher's end of a run and its battle log's grey lines.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "app/BattleLauncher.h"
#include "app/GlobalUIVariables.h"
#include "app/Main.h"
#include "app/NotificationManager.h"
#include "effects/TestImageEffectGrey.h"
#include "engine/core/GameObject.h"
#include "engine/input/KeyCode.h"
#include "engine/render/Camera.h"
#include "support/GameFixture.h"

namespace {

// A launcher recording the screens (no level) into a battle log in dir.
BattleLauncher *AddLauncher(test::GameFixture &game, const test::TempDir &dir) {
    // The log path is set before the caller runs a frame. The directory is the caller's and must
    // outlive the game that writes to it.
    engine::GameObject *holder = game.scene().CreateObject("BattleLauncher");
    auto *launcher = holder->AddComponent<BattleLauncher>();
    launcher->options.battleLog = (dir.path() / "battle.log").string();
    return launcher;
}

// Keeps the lines that begin with "g ", in file order; rfind with position 0 tests only the start
// of the line.
std::vector<std::string> GreyLines(const test::TempDir &dir) {
    std::ifstream in(dir.path() / "battle.log");
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        if (line.rfind("g ", 0) == 0)
            lines.push_back(line);
    return lines;
}

TEST(BattleLauncherTest, TheRunEndsASecondAfterTheResultOrAfterTheInputScriptsLastStep) {
    struct Case {
        const char *name;
        bool watchScript;
        // The frame of the script's key press, counted from the result.
        int keyAt;
        // Counted from the result as well, like keyAt.
        int64_t quitAt;
    };
    // The first case also has a key at +200, but its launcher is given no inputPending, so the key
    // must not delay the end.
    const Case cases[] = {
        {"no input script", false, 200, BattleLauncher::kFramesAfterResult},
        {"a script played out before the result", true, -5, BattleLauncher::kFramesAfterResult},
        // Down on +200, up on +201: the second counts from the release's frame.
        {"a key 200 frames after the result", true, 200, 200 + BattleLauncher::kFramesAfterResult},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        test::TempDir dir;
        test::GameFixture game;
        BattleLauncher *launcher = AddLauncher(game, dir);
        if (c.watchScript)
            launcher->options.inputPending = [&game] {
                // Asks with the current frame at each call, so the answer changes as the script
                // plays out.
                return !game.input().finished(game.engine().time().frameCount());
            };
        // Ten frames ahead, so that the key at -5 still lies in the future when it is scheduled.
        const int64_t result = game.engine().time().frameCount() + 10;
        game.input().KeyPress(result + c.keyAt, engine::KeyCode::Alpha0);
        game.Frame(10);
        NotificationManager *bus = Main::GetNotificationManager();
        ASSERT_NE(bus, nullptr);
        bus->SendNotification(GlobalUIVariables::OpenLoseView);
        ASSERT_EQ(launcher->result(), "defeat");
        // Only an upper limit, which must exceed the longest case. The frame count compared below
        // is right only if the run stops at the quit request.
        game.engine().RunFixed(1000);
        ASSERT_TRUE(game.engine().quitRequested()) << "the run never ended";
        EXPECT_EQ(game.engine().time().frameCount() - result, c.quitAt);
    }
}

TEST(BattleLauncherTest, TheLogHasALineEachTimeTheBattlefieldsGreyTurnsOnOrOff) {
    test::TempDir dir;
    int64_t on = 0, off = 0;
    {
        // The inner block ends the game before the log is read, while the directory outside it
        // keeps the file.
        test::GameFixture game;
        AddLauncher(game, dir);
        game.Frame(2);
        engine::Camera *camera = engine::Camera::main();
        ASSERT_NE(camera, nullptr);
        auto *grey = camera->gameObject()->GetComponent<TestImageEffectGrey>();
        ASSERT_NE(grey, nullptr);
        ASSERT_FALSE(grey->enabled()) << "the run starts in colour, which is no line";
        game.Frame(3);
        grey->SetEnabled(true);
        // Read before any further frame runs: the change is expected in the log under the next
        // frame's number.
        on = game.nextFrame();
        game.Frame(5);
        grey->SetEnabled(false);
        off = game.nextFrame();
        game.Frame(5);
    }
    // Comparing the whole list also shows that neither the start nor the unchanged frames in
    // between add a line.
    EXPECT_EQ(GreyLines(dir),
              (std::vector<std::string>{"g " + std::to_string(on) + " on", "g " + std::to_string(off) + " off"}));
}

} // namespace
