// The quillon command line: a headless run that writes a screenshot of a given frame and exits.
#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <vector>

#include "app/GameApplication.h"
#include "engine/CommandLine.h"
#include "engine/PixelBuffer.h"
#include "support/TestEngine.h"

namespace {

TEST(GameApplicationTest, HeadlessScreenshotOfFrameNThenExit) {
    test::TempDir dir;
    std::string shot = (dir.path() / "frame.png").string();
    std::string data = (dir.path() / "data").string();
    std::string assets = dir.path().string();
    std::vector<const char *> argv = {"quillon",    "--headless", "--frames",   "3",        "--screenshot",
                                      shot.c_str(), "--data-dir", data.c_str(), "--assets", assets.c_str()};
    engine::CommandLine cli(GameApplication::CommandLineOptions());
    ASSERT_TRUE(cli.Parse(static_cast<int>(argv.size()), argv.data())) << cli.error();
    volatile std::sig_atomic_t stop = 0;
    EXPECT_EQ(GameApplication::Run(cli, &stop), 0);
    std::optional<engine::PixelBuffer> png = engine::PixelBuffer::LoadPng(shot);
    ASSERT_TRUE(png);
    EXPECT_EQ(png->width(), 1280);
    EXPECT_EQ(png->height(), 720);
}

} // namespace
