/*
 * Tests the progress driver, which plays scripted player actions against a store on disk. The
 * early tests run it in this process and look for lines in its dump. The last one first records
 * the store's contents after each commit of a reference run, then starts the driver as a child
 * process many times, kills it and looks the surviving store up among the recorded states. That
 * lookup needs the reference and the children to start from the same base store and use the same
 * script and clock.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "progress_driver/ProgressDriver.h"
#include "support/StoreFiles.h"
#include "support/TestEngine.h"

namespace {

namespace fs = std::filesystem;

const fs::path kScript = fs::path(QUILLON_SOURCE_DIR) / "tools" / "progress_driver" / "first_victory.txt";
// A fixed clock makes runs repeatable: it is the medal time expected in the dump below, and the
// killed children receive the same value, so their stores can equal the reference states.
constexpr int64_t kClock = 638'000'000'000'000'000;

// The driver is destroyed on return, so a second call on the same folder has to boot from what the
// first left on disk. The checks are EXPECT because ASSERT cannot be used in a function that
// returns a value.
std::string RunDriver(const fs::path &dir, const std::string &script) {
    ProgressDriver::Options options;
    options.dataDirectory = dir;
    options.clockTicks = kClock;
    ProgressDriver driver(options);
    EXPECT_TRUE(driver.booted());
    std::istringstream in(script);
    std::ostringstream out;
    EXPECT_EQ(driver.RunScript(in, "test script", out), 0);
    return out.str();
}

// A file that cannot be opened gives an empty string rather than a failure here; the caller's
// checks then miss their lines.
std::string ReadFile(const fs::path &file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(ProgressDriverTest, TheCommittedScriptPlaysAFirstVictoryThatARestartGivesBack) {
    test::TempDir dir;
    std::string played = RunDriver(dir.path(), ReadFile(kScript));
    for (const char *line :
         {"jinbi = 112\n", "zuanshi = 1003\n", "totalstar = 3\n", "reached 0 = 1\n", "stars 0 = 1:3\n", "wins = 1:1\n",
          "character 100 = level 2, available\n", "character 201 = level 1, available\n", "kills = 4\n",
          "task 1 = Collect\n", "task 5 = Finish\n", "medal time = 638000000000000000\n"})
        EXPECT_NE(played.find(line), std::string::npos) << line << played;
    // The restarted driver prints just a dump, so this equality also requires that the committed
    // script prints nothing besides one dump.
    EXPECT_EQ(RunDriver(dir.path(), "dump\n"), played);
}

TEST(ProgressDriverTest, ASpendChargesOnlyWhatTheStoreHoldsAndTheDumpShowsTheScreensFlags) {
    struct Case {
        const char *name;
        const char *script;
        std::vector<const char *> lines;
    };
    const Case cases[] = {
        {"a fresh store",
         "",
         {"zuanshi = 1000\n", "haoping = none\n", "moregame = none\n", "reviewgame = none\n", "music_mute = 0\n",
          "sound_mute = 0\n"}},
        {"diamonds down to 300, stars from 30 to 26",
         "spend diamonds 700\ngrant stars 30\nspend stars 4\n",
         {"zuanshi = 300\n", "zuanshi_total = 0\n", "totalstar = 26\n"}},
        {"more than held changes nothing",
         "spend diamonds 1001\nspend gold 1\nspend stars 1\n",
         {"jinbi = 0\n", "zuanshi = 1000\n", "totalstar = 0\n"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case has its own folder, so what one spends is not missing from the next.
        test::TempDir dir;
        ProgressDriver::Options options;
        options.dataDirectory = dir.path();
        ProgressDriver driver(options);
        ASSERT_TRUE(driver.booted());
        std::istringstream in(std::string(c.script) + "dump\n");
        std::ostringstream out;
        // A refused spend is not a script error: the last case asks for 1001 diamonds out of 1000
        // and still expects 0.
        EXPECT_EQ(driver.RunScript(in, "test script", out), 0);
        for (const char *line : c.lines)
            EXPECT_NE(out.str().find(line), std::string::npos) << line << out.str();
    }
}

// Player actions of every kind, each one change of the store.
const char *const kActions = R"(battle 1 4
kill 1
kill 7 elite
kill 15 boss
drop gold 9
drop diamonds 2
drop stone 6 1
win 3
victory
collect 1
grant medals 100 5
upgrade 100
buy 102
tame
watch
battle 2 4
kill 2
kill 15 boss
drop gold 4
leave
battle 2 4
kill 3
drop gold 6
win 2
victory
grant gold 500
grant medals 200 12
upgrade 200
upgrade 200
buy 501
battle 3 4
kill 26 boss
lose
defeat
watch
grant stars 4
upgrade 100
)";

// Counts the non-empty lines. The kill test relies on one commit per line: 37 actions must give 38
// states, the untouched store included.
int CountActions() {
    std::istringstream in(kActions);
    int n = 0;
    for (std::string line; std::getline(in, line);)
        n += line.empty() ? 0 : 1;
    return n;
}

// A child process runs the actions over a store and reports each commit on a pipe; it is killed
// at random points. Reopened, the store must hold exactly the state after some prefix of the
// actions no shorter than the last one reported: old values or new ones, never a mix.
TEST(ProgressDriverTest, AKilledGameLeavesTheStoreAtAnActionBoundary) {
    test::TempDir root;
    const fs::path base = root.path() / "base";
    RunDriver(base, "");
    const fs::path baseFile = base / "settings.db";

    // The states after 0, 1, 2, ... actions, from a run in this process.
    const int actions = CountActions();
    std::vector<std::map<std::string, std::string>> states;
    {
        fs::copy(base, root.path() / "reference", fs::copy_options::recursive);
        const fs::path file = root.path() / "reference" / "settings.db";
        states.push_back(test::ReadStoreFile(file));
        ProgressDriver::Options options;
        options.dataDirectory = root.path() / "reference";
        options.clockTicks = kClock;
        // The commit number is ignored because the position in the list carries it: index 0 was
        // read before the driver started, so index k is the store after k commits.
        options.onCommit = [&](int) { states.push_back(test::ReadStoreFile(file)); };
        ProgressDriver driver(options);
        ASSERT_TRUE(driver.booted());
        std::istringstream in(kActions);
        std::ostringstream out;
        ASSERT_EQ(driver.RunScript(in, "actions", out), 0);
    }
    ASSERT_EQ(static_cast<int>(states.size()), actions + 1);
    ASSERT_TRUE(states[0] == test::ReadStoreFile(baseFile)) << "a start over a kept store changes nothing";

    const fs::path script = root.path() / "actions.txt";
    std::ofstream(script) << kActions;
    // The fixed seed repeats the same kill targets and delays on each execution, though the
    // scheduling of the processes still varies.
    std::mt19937 random(20261227);
    const int runs = 30;
    int killedMidway = 0;
    for (int run = 0; run < runs; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        const fs::path dir = root.path() / ("run" + std::to_string(run));
        fs::create_directories(dir);
        fs::copy_file(baseFile, dir / "settings.db");
        int pipefd[2];
        ASSERT_EQ(pipe(pipefd), 0);
        // The child must inherit only the write end, whose number it is given as text; the read
        // end closes itself at exec.
        fcntl(pipefd[0], F_SETFD, FD_CLOEXEC);
        // These strings are named variables because the argument list keeps bare pointers into
        // them, which must stay valid until exec.
        std::string fd = std::to_string(pipefd[1]);
        std::string dirText = dir.string();
        std::string scriptText = script.string();
        std::string clock = std::to_string(kClock);
        std::vector<const char *> argv = {
            QUILLON_PROGRESS_DRIVER, "--data-dir",  dirText.c_str(), "--script", scriptText.c_str(), "--clock",
            clock.c_str(),           "--commit-fd", fd.c_str(),      nullptr};
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            int quiet = open("/dev/null", O_WRONLY);
            dup2(quiet, 1);
            dup2(quiet, 2);
            // On success this does not return. If it fails, the child leaves with 127 without
            // running the parent's cleanup, and the status check below rejects that code.
            execv(argv[0], const_cast<char *const *>(argv.data()));
            _exit(127);
        }
        // The parent has to drop its own copy of the write end, or the draining loop below would
        // never see end of file and would hang after the child is gone.
        close(pipefd[1]);
        const int target = std::uniform_int_distribution<int>(0, actions)(random);
        const int delay = std::uniform_int_distribution<int>(0, 3000)(random);
        int reported = 0;
        int32_t value = 0;
        // Waits until the child has reported the chosen number of commits. A target of 0 skips the
        // wait, and a child that ends early stops it through end of file.
        while (reported < target && read(pipefd[0], &value, sizeof value) == sizeof value)
            reported = value;
        // Up to three milliseconds more lets the kill land at varying points in the actions that
        // follow.
        usleep(static_cast<useconds_t>(delay));
        kill(pid, SIGKILL);
        // Collects reports sent before the kill took effect, since they raise the lower bound:
        // with a target of 5 and two more commits reported during the delay, the store must hold
        // at least state 7.
        while (read(pipefd[0], &value, sizeof value) == sizeof value)
            reported = value;
        close(pipefd[0]);
        int status = 0;
        waitpid(pid, &status, 0);
        // The child may finish before the signal reaches it, and then it must have exited with 0.
        // It is not reaped until waitpid, so its process id cannot have been reused when the
        // signal is sent.
        if (WIFSIGNALED(status))
            ++killedMidway;
        else
            ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the driver failed on its own";

        std::map<std::string, std::string> found = test::ReadStoreFile(dir / "settings.db");
        int match = -1;
        // The search starts at the last reported commit, as an older state would mean a commit was
        // lost. A later one is allowed: a child killed after storing action 8 but before reporting
        // it has 7 reported and matches 8.
        for (int k = reported; k <= actions && match < 0; ++k)
            if (found == states[static_cast<size_t>(k)])
                match = k;
        EXPECT_GE(match, reported) << "the store is no state after " << reported << " or more actions";
        if (WIFEXITED(status)) {
            EXPECT_EQ(match, actions);
        }
    }
    EXPECT_GT(killedMidway, runs / 2) << "most runs must be cut short";
}

} // namespace
