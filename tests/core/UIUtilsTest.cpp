#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "core/UIUtils.h"
#include "engine/Log.h"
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
    std::filesystem::path opener = dir.Write(
        "bin/xdg-open", "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > \"$QUILLON_OPENER_OUT.tmp\"\n"
                        "/bin/mv \"$QUILLON_OPENER_OUT.tmp\" \"$QUILLON_OPENER_OUT\"\n");
    chmod(opener.c_str(), 0755);
    EnvironmentGuard guard;
    setenv("PATH", (dir.path() / "bin").c_str(), 1);
    setenv("QUILLON_OPENER_OUT", out.c_str(), 1);

    const std::string url = "https://example.org/a b;$(touch pwned)`touch pwned2`|cat&";
    ASSERT_TRUE(UIUtils::GetInstance().OpenURL(url));
    // The opener runs detached; wait (bounded) for its report.
    for (int i = 0; i < 500 && !std::filesystem::exists(out); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::ifstream in(out);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), "1\n" + url + "\n");
    EXPECT_FALSE(std::filesystem::exists("pwned"));

    setenv("PATH", (dir.path() / "nothing").c_str(), 1);
    engine::LogCapture log;
    EXPECT_FALSE(UIUtils::GetInstance().OpenURL("https://example.org"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "xdg-open was not found"));
}

}  // namespace
