// Runs the game's start-up over a settings store, applies a script of player actions and prints
// the progress state (see ProgressDriver.h).
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>

#include "ProgressDriver.h"
#include "engine/core/CommandLine.h"
#include "engine/core/Log.h"

// Exit status 2 means bad options or an unreadable script, 1 a failed start-up or at least one
// refused line, and 0 that the start-up succeeded and no line was refused.
int main(int argc, char **argv) {
    engine::CommandLine cli({
        {"help", "", "show this help and exit"},
        {"data-dir", "DIR", "folder of the settings store"},
        {"script", "FILE", "player actions, one per line; without it the state is dumped"},
        {"assets", "DIR", "asset folder (default: the source tree's assets/)"},
        {"seed", "N", "seed of the random source (default 7)"},
        {"clock", "TICKS", "fixed local time of the medal timer, in 100-ns ticks since 0001-01-01"},
        {"commit-fd", "FD", "after each action's commit, write the number of actions done (int32) to FD"},
    });
    if (!cli.Parse(argc, argv)) {
        std::fprintf(stderr, "progress_driver: %s\n\n%s", cli.error().c_str(), cli.Usage("progress_driver").c_str());
        return 2;
    }
    if (cli.Has("help")) {
        std::printf("%s", cli.Usage("progress_driver").c_str());
        return 0;
    }
    // Required even for a plain dump, since the state printed is that of the store in this folder.
    std::optional<std::string> dataDir = cli.Value("data-dir");
    if (!dataDir) {
        std::fprintf(stderr, "progress_driver: --data-dir is required\n");
        return 2;
    }
    ProgressDriver::Options options;
    options.dataDirectory = *dataDir;
    if (auto assets = cli.Value("assets"))
        options.assets = *assets;
    std::optional<long long> seed = cli.IntValue("seed");
    std::optional<long long> clock = cli.IntValue("clock");
    std::optional<long long> commitFd = cli.IntValue("commit-fd");
    // Checked once after the three number options, because a malformed number is reported through
    // the parser's error text.
    if (!cli.error().empty()) {
        std::fprintf(stderr, "progress_driver: %s\n", cli.error().c_str());
        return 2;
    }
    if (seed)
        options.seed = static_cast<uint64_t>(*seed);
    if (clock)
        options.clockTicks = *clock;
    if (commitFd) {
        int fd = static_cast<int>(*commitFd);
        // The callback keeps its own copy of the descriptor. It sends four raw bytes in the
        // machine's byte order; a short or failed write is logged and the script goes on.
        options.onCommit = [fd](int actions) {
            int32_t value = actions;
            if (write(fd, &value, sizeof value) != sizeof value)
                engine::Log::Error("progress_driver: the commit report could not be written");
        };
    }

    // The script is read in full before the game boots, so an unreadable file ends the run without
    // touching the store. Without a script, a single dump line takes the same path.
    std::stringstream script;
    std::string scriptName = "(dump)";
    if (auto file = cli.Value("script")) {
        std::ifstream in(*file);
        if (!in) {
            std::fprintf(stderr, "progress_driver: cannot read the script %s\n", file->c_str());
            return 2;
        }
        script << in.rdbuf();
        scriptName = *file;
    } else {
        script << "dump\n";
    }

    // Constructing the driver performs the whole start-up, so its result must be checked before
    // any line runs.
    ProgressDriver driver(options);
    if (!driver.booted())
        return 1;
    int refused = driver.RunScript(script, scriptName, std::cout);
    std::cout.flush();
    return refused == 0 ? 0 : 1;
}
