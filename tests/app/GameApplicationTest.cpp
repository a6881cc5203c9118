// The quillon command line: a headless run that writes a screenshot of a given frame and exits.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include "app/GameApplication.h"
#include "engine/core/CommandLine.h"
#include "engine/core/Log.h"
#include "engine/render/PixelBuffer.h"
#include "support/TestEngine.h"

namespace {

// Starts the shipped assets and runs three frames. Exit code 0 alone would not prove a picture was
// written, so the PNG is read back and its size compared with 1280 by 720.
TEST(GameApplicationTest, HeadlessScreenshotOfFrameNThenExit) {
    test::TempDir dir;
    // The paths are kept as named strings because argv holds bare c_str() pointers into them. A
    // temporary in their place would be gone before Parse reads the array.
    std::string shot = (dir.path() / "frame.png").string();
    std::string data = (dir.path() / "data").string();
    std::string assets = (std::filesystem::path(QUILLON_SOURCE_DIR) / "assets").string();
    std::vector<const char *> argv = {"quillon",    "--headless", "--frames",   "3",        "--screenshot",
                                      shot.c_str(), "--data-dir", data.c_str(), "--assets", assets.c_str()};
    engine::CommandLine cli(GameApplication::CommandLineOptions());
    ASSERT_TRUE(cli.Parse(static_cast<int>(argv.size()), argv.data())) << cli.error();
    // Nothing sets this flag during the test, so the run has to end through its own frame limit.
    volatile std::sig_atomic_t stop = 0;
    EXPECT_EQ(GameApplication::Run(cli, &stop), 0);
    std::optional<engine::PixelBuffer> png = engine::PixelBuffer::LoadPng(shot);
    ASSERT_TRUE(png);
    EXPECT_EQ(png->width(), 1280);
    EXPECT_EQ(png->height(), 720);
}

// Start-up failure must come back as 1. The cases go one step further each time: no scene file, a
// scene without "UIMainRoot", then that root without its canvas.
TEST(GameApplicationTest, HeadlessRunEndsWithAFailureCodeWhenStartUpFails) {
    struct Case {
        const char *name;
        const char *scene;
    };
    const Case cases[] = {
        {"no scene", nullptr},
        {"no UI root", R"({"name": "S", "children": [{"name": "Main", "components": [{"type": "Main"}]}]})"},
        {"no main canvas", R"({"name": "S", "children": [{"name": "Main", "components": [{"type": "Main"}]},
            {"name": "UIMainRoot"}]})"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        test::TempDir dir;
        // A null scene writes no file, which leaves the asset directory empty for the first case.
        if (c.scene)
            dir.Write("Scene/Main.json", c.scene);
        std::string data = (dir.path() / "data").string();
        std::string assets = dir.path().string();
        // No frame limit: the failure itself must end the run.
        std::vector<const char *> argv = {"quillon", "--headless", "--data-dir", data.c_str(), "--assets", assets.c_str()};
        engine::CommandLine cli(GameApplication::CommandLineOptions());
        ASSERT_TRUE(cli.Parse(static_cast<int>(argv.size()), argv.data())) << cli.error();
        // The flag stays 0 and no frame count is given, so a failure that did not stop the loop
        // would make this test hang rather than fail.
        volatile std::sig_atomic_t stop = 0;
        EXPECT_EQ(GameApplication::Run(cli, &stop), 1);
    }
}

// The shipped game with simulated videos: a clean start (only the device-language line is an
// error line) that fills a video on the service's thread.
TEST(GameApplicationTest, HeadlessRunWithSimulatedAdsFillsAVideo) {
    test::TempDir dir;
    std::string data = (dir.path() / "data").string();
    std::string assets = (std::filesystem::path(QUILLON_SOURCE_DIR) / "assets").string();
    std::vector<const char *> argv = {"quillon",    "--headless", "--frames", "600",          "--ads",  "simulated",
                                      "--data-dir", data.c_str(), "--assets", assets.c_str(), "--lang", "English"};
    engine::CommandLine cli(GameApplication::CommandLineOptions());
    ASSERT_TRUE(cli.Parse(static_cast<int>(argv.size()), argv.data())) << cli.error();
    volatile std::sig_atomic_t stop = 0;
    // The capture has to exist before Run, or the lines logged during start-up would be lost to
    // the checks below.
    engine::LogCapture log;
    EXPECT_EQ(GameApplication::Run(cli, &stop), 0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "OnRewardVideoCached")) << log.Dump();
    // This count and the next check belong together: exactly one error line exists, and it is the
    // one naming the language. The assertion prints the whole log when another error slips in.
    ASSERT_EQ(log.Count(engine::LogLevel::Error), 1) << log.Dump();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "English"));
}

// The parser accepts "on" as the text of the option. The value is refused later, inside Run, with
// 2, which keeps a usage error apart from the 1 of a failed start-up.
TEST(GameApplicationTest, AnUnknownAdsModeIsAUsageError) {
    std::vector<const char *> argv = {"quillon", "--headless", "--ads", "on"};
    engine::CommandLine cli(GameApplication::CommandLineOptions());
    ASSERT_TRUE(cli.Parse(static_cast<int>(argv.size()), argv.data())) << cli.error();
    volatile std::sig_atomic_t stop = 0;
    EXPECT_EQ(GameApplication::Run(cli, &stop), 2);
}

} // namespace
