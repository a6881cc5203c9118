// The committed input script (tests/fixtures/flow/boot_to_level.json) played on a fresh store at
// the headless run's fixed step: splash, title, start, the story tapped through, the home map,
// chapter 1, the panel, level 1. A second run over the same store shows no story.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "app/GlobalUIVariables.h"
#include "engine/assets/AssetStore.h"
#include "engine/input/ScriptedInputSource.h"
#include "support/TestEngine.h"
#include "ui/screens/flow/homeTestGame.h"

namespace {

// The loop below counts from 1, so it takes 899 steps of 1/60 s, just under 15 s of game time.
constexpr int kFrames = 900;

// The first run is compared with an exact sequence, so a name added here must also be added to the
// expected list wherever it is sent.
const std::vector<std::string_view> kWatched = {GlobalUIVariables::OpenGameView,   GlobalUIVariables::OpenEnterView,
                                                GlobalUIVariables::FirstEnter,     GlobalUIVariables::OpenStoryView,
                                                GlobalUIVariables::CloseEnterView, GlobalUIVariables::CloseStoryView,
                                                GlobalUIVariables::OpenLoadingView};

// Boots a whole game on the given store and shuts it down on return, so what carries over between
// two calls is what the store holds.
std::vector<std::string> PlayScript(const std::filesystem::path &store) {
    std::optional<std::string> text =
        engine::AssetStore::ReadFile(std::string(QUILLON_TEST_FIXTURES) + "/flow/boot_to_level.json");
    // EXPECT is used because ASSERT needs a function returning void. After a failed read the run
    // goes on with an empty script.
    EXPECT_TRUE(text.has_value());
    std::optional<engine::ScriptedInputSource> script =
        engine::ScriptedInputSource::FromJson(text.value_or("[]"), "boot_to_level.json");
    EXPECT_TRUE(script.has_value());
    test::GameFixture::Options options;
    options.dataDirectory = store;
    options.bootScreens = true;
    test::GameFixture game(options);
    if (script)
        game.input() = *script;
    // Built after the game because it needs the bus, and destroyed before it. Notifications sent
    // while the game is being built are not recorded.
    test::BusRecorder rec(*Main::GetNotificationManager(), kWatched);
    for (int i = 1; i < kFrames; ++i)
        game.engine().Step(1.0f / 60.0f);
    return rec.Names();
}

TEST(BootToLevelFlowTest, TheScriptGoesFromTheSplashToLevelOneAndTheSecondRunSkipsTheStory) {
    // Has to outlive both runs, since the second one depends on the progress saved by the first.
    test::TempDir store;
    std::vector<std::string> first = PlayScript(store.path());
    const std::vector<std::string> expected =
        test::Strings({GlobalUIVariables::OpenGameView, GlobalUIVariables::OpenEnterView, GlobalUIVariables::FirstEnter,
                       GlobalUIVariables::OpenStoryView, GlobalUIVariables::CloseEnterView,
                       GlobalUIVariables::CloseStoryView, GlobalUIVariables::OpenLoadingView});
    EXPECT_EQ(first, expected);

    std::vector<std::string> second = PlayScript(store.path());
    // Only counts are checked here: the start button is still pressed once, but no story opens
    // after it.
    EXPECT_EQ(std::count(second.begin(), second.end(), GlobalUIVariables::OpenStoryView), 0);
    EXPECT_EQ(std::count(second.begin(), second.end(), GlobalUIVariables::FirstEnter), 1);
}

} // namespace
