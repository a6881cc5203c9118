// The game's executable: parses the command line and runs the engine loop.
#include <csignal>
#include <cstdio>
#include <string>

#include "app/GameApplication.h"
#include "engine/core/CommandLine.h"
#include "engine/core/Log.h"

namespace {

// A signal handler may portably write only a few kinds of object, and volatile sig_atomic_t is one
// of them.
volatile std::sig_atomic_t g_stop = 0;

void OnSignal(int) { g_stop = 1; }

}  // namespace

int main(int argc, char **argv) {
    engine::CommandLine cli(GameApplication::CommandLineOptions());
    if (!cli.Parse(argc, argv)) {
        // Bad options print to stderr and exit with 2; requested help goes to stdout and exits
        // with 0.
        std::fprintf(stderr, "quillon: %s\n\n%s", cli.error().c_str(), cli.Usage("quillon").c_str());
        return 2;
    }
    if (cli.Has("help")) {
        std::printf("%s", cli.Usage("quillon").c_str());
        return 0;
    }
    // From here on both signals only set the flag, whose address Run receives.
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    return GameApplication::Run(cli, &g_stop);
}
