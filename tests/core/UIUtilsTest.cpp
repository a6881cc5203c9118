/*
 * Covers two unrelated jobs of one shared helper object: opening web addresses in an external
 * program and flashing images by raising a material value. The address tests check which strings
 * are accepted, then put a fake opener on PATH to see exactly what it receives. The flash tests
 * run on the game fixture and count frames of 1/60 s through the rise, the hold and the fall. One
 * flash runs at a time, so starting another has to stop the current one and restore its images.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include <algorithm>
#include <functional>
#include <vector>

#include "core/UIUtils.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "support/GameFixture.h"
#include "support/TestEngine.h"

namespace {

TEST(UIUtilsTest, OnlyHttpAndHttpsAddressesAreOpened) {
    struct Case {
        const char *url;
        bool accepted;
    };
    const Case cases[] = {
        {"https://example.org/game", true},
        {"HTTP://example.org", true},
        {"http://example.org/a b;$(touch x)`y`|z", true},
        {"", false},
        {"example.org", false},
        {"ftp://example.org", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"http:/example.org", false},
        {"https://", false},
        {"http:///etc/passwd", false},
        {"-https://example.org", false},
        {"https://example.org/\nsecond", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(UIUtils::IsOpenableUrl(c.url), c.accepted);
    }
    engine::LogCapture log;
    EXPECT_FALSE(UIUtils::GetInstance().OpenURL("file:///etc/passwd"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "OpenURL refused"));
    EXPECT_EQ(UIUtils::GetInstance().GetNewLine(), "\n");
}

// Restores PATH and the probe variable when the test ends.
class EnvironmentGuard {
public:
    EnvironmentGuard() {
        if (const char *path = std::getenv("PATH"))
            _path = path;
    }
    // Runs on every way out of the test, including the early return of a failed ASSERT, so later
    // tests find the usual PATH.
    ~EnvironmentGuard() {
        setenv("PATH", _path.c_str(), 1);
        unsetenv("QUILLON_OPENER_OUT");
    }

private:
    std::string _path;
};

TEST(UIUtilsTest, TheAddressReachesTheOpenerAsOneArgumentWithoutAShell) {
    test::TempDir dir;
    std::filesystem::path out = dir.path() / "args.txt";
    // The script writes its argument count and first argument to a temporary name and then renames
    // the file, so the waiting test cannot read a half-written report. It calls mv by its full
    // path because PATH will hold only this directory.
    std::filesystem::path opener = dir.Write(
        "bin/xdg-open", "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > \"$QUILLON_OPENER_OUT.tmp\"\n"
                        "/bin/mv \"$QUILLON_OPENER_OUT.tmp\" \"$QUILLON_OPENER_OUT\"\n");
    // Without the execute permission the script could not be started as a program.
    chmod(opener.c_str(), 0755);
    // Has to be created before PATH is changed, since its constructor reads the value to put back.
    EnvironmentGuard guard;
    setenv("PATH", (dir.path() / "bin").c_str(), 1);
    setenv("QUILLON_OPENER_OUT", out.c_str(), 1);

    // A shell would split this at the space and act on the semicolon, the substitutions, the pipe
    // and the ampersand.
    const std::string url = "https://example.org/a b;$(touch pwned)`touch pwned2`|cat&";
    ASSERT_TRUE(UIUtils::GetInstance().OpenURL(url));
    // The opener runs detached; wait (bounded) for its report.
    for (int i = 0; i < 500 && !std::filesystem::exists(out); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // If the wait of at most 500 x 10 ms = 5 s ran out, the stream has no content and the
    // comparison fails, so the test cannot hang.
    std::ifstream in(out);
    std::stringstream text;
    text << in.rdbuf();
    // The leading 1 is the argument count, so the whole address arrived unsplit and unchanged.
    EXPECT_EQ(text.str(), "1\n" + url + "\n");
    EXPECT_FALSE(std::filesystem::exists("pwned"));

    // This directory does not exist, so no opener can be found, and the failure has to show in the
    // return value of the call itself.
    setenv("PATH", (dir.path() / "nothing").c_str(), 1);
    engine::LogCapture log;
    EXPECT_FALSE(UIUtils::GetInstance().OpenURL("https://example.org"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "xdg-open was not found"));
}

// Image flashes on the booted scene (Main hosts them), at the fixed step of 1/60 s.
class FlashTest : public testing::Test {
protected:
    // The name and the _Tag value of 3 mark the image's own material, so a test can tell later
    // whether that one or a copy is showing.
    engine::Image *MakeImage(const char *name) {
        auto *image = game.scene().CreateObject(name)->AddComponent<engine::Image>();
        image->material().SetName("orig");
        image->material().SetFloat("_Tag", 3);
        return image;
    }
    // The default of 1 is the normal brightness, so an image whose value was never set reads as
    // not flashing.
    static float BrightOf(const engine::Image *image) { return image->material().GetFloat("_Bright", 1.0f); }
    static float TagOf(const engine::Image *image) { return image->material().GetFloat("_Tag"); }

    test::GameFixture game;
    // The helper is shared by the whole process, while the images belong to one test.
    UIUtils &flashes = UIUtils::GetInstance();
    engine::Image *a = MakeImage("A");
    engine::Image *b = MakeImage("B");
    engine::Image *c = MakeImage("C");
};

TEST_F(FlashTest, RisesHoldsAndFalls) {
    flashes.Bright(a);
    // The rise goes from 1 to 10 in 15 steps of 0.6. The first is taken at the start, so after 7
    // frames 8 steps are done: 1 + 9 x 8 / 15 = 5.8.
    EXPECT_NEAR(BrightOf(a), 1.6f, 1e-4f) << "the first step is taken at once";
    game.Frame(7);
    EXPECT_NEAR(BrightOf(a), 1.0f + 9.0f * 8.0f / 15.0f, 1e-3f);
    game.Frame(7);
    for (int frame = 14; frame < 30; ++frame, game.Frame()) {
        SCOPED_TRACE(frame);
        EXPECT_EQ(BrightOf(a), 10.0f) << "the peak holds a quarter of a second";
    }
    // Halfway from 10 down to 1 is 5.5. One frame of the fall is worth 0.3, so the limits leave
    // room for a few frames either way.
    game.Frame(15);  // a quarter of a second into the fall of half a second
    EXPECT_GT(BrightOf(a), 4.5f);
    EXPECT_LT(BrightOf(a), 6.0f);
    game.Frame(18);
    EXPECT_EQ(BrightOf(a), 1.0f);
    EXPECT_FALSE(flashes.current().IsRunning());
}

TEST_F(FlashTest, NewFlashStopsTheRunningOneAndPutsItsImagesBack) {
    struct Row {
        const char *name;
        std::function<void()> start;
        float tagAfterStop;  // what the image shows of a change made during the flash
    };
    // The third column follows from where the flash works. The first two use the image's own
    // material, so a change made meanwhile stays; the last shows a copy, so the change is lost
    // with it and the tag is 3 again.
    const Row rows[] = {
        {"single", [&] { flashes.Bright(a); }, 99},
        {"list", [&] { flashes.BrightList({a, b}); }, 99},
        {"copy: the copy is dropped, the original comes back", [&] { flashes.BrightListCopy({a, b}); }, 3},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // Earlier rows leave 99 behind, so the starting value is set again.
        a->material().SetFloat("_Tag", 3);
        row.start();
        game.Frame(10);
        ASSERT_GT(BrightOf(a), 1.0f);
        a->material().SetFloat("_Tag", 99);
        // Taken before the next flash starts, because current() then refers to the new one.
        engine::SequenceHandle first = flashes.current();

        flashes.Bright(c);
        EXPECT_FALSE(first.IsRunning());
        EXPECT_EQ(BrightOf(a), 1.0f);
        EXPECT_EQ(BrightOf(b), 1.0f);
        EXPECT_EQ(TagOf(a), row.tagAfterStop);
        EXPECT_EQ(a->material().name(), "orig");
        EXPECT_GT(BrightOf(c), 1.0f);
        // Long enough for the flash of c to end as well, so the next row starts with none running.
        game.Frame(100);
        EXPECT_EQ(BrightOf(a), 1.0f) << "the stopped flash never resumes";
    }
}

TEST_F(FlashTest, CopyFlashPutsTheOriginalBackAtTheEnd) {
    flashes.BrightListCopy({a});
    // Frame 20 lies in the hold at the peak, so the tag is written to the copy being shown; 60
    // more frames go past the end of the fall.
    game.Frame(20);
    a->material().SetFloat("_Tag", 99);
    game.Frame(60);
    EXPECT_FALSE(flashes.current().IsRunning());
    EXPECT_EQ(BrightOf(a), 1.0f);
    EXPECT_EQ(TagOf(a), 3.0f);
}

TEST_F(FlashTest, ImageDestroyedMidwayStopsTheFlashQuietly) {
    engine::LogCapture log;
    flashes.Bright(a);
    game.Frame(5);
    game.scene().Destroy(a->gameObject());
    // A few frames let the running flash notice that its image has gone and end itself without an
    // error.
    game.Frame(3);
    EXPECT_FALSE(flashes.current().IsRunning());

    // A list flash goes on with the images that are left.
    flashes.BrightList({b, c});
    // After 20 frames both images are at the peak. Losing b there must not keep c from finishing
    // its hold and its fall back to 1.
    game.Frame(20);
    game.scene().Destroy(b->gameObject());
    float peak = 0.0f;
    for (int i = 0; i < 60; ++i, game.Frame())
        peak = std::max(peak, BrightOf(c));
    EXPECT_EQ(peak, 10.0f);
    EXPECT_EQ(BrightOf(c), 1.0f);
    EXPECT_FALSE(flashes.current().IsRunning());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << log.Dump();
}

}  // namespace
