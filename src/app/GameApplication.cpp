#include "app/GameApplication.h"

#include <cstdio>
#include <string>

#include "data/dataComponents.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Presentation.h"

namespace {

// Stops the loop when a signal arrived; runs first so the frame that sees it is the last.
class SignalWatch : public engine::EngineSystem {
public:
    explicit SignalWatch(volatile std::sig_atomic_t *stop) : _stop(stop) {}
    void Input() override {
        if (_stop && *_stop)
            engine::Engine::Current().RequestQuit();
    }

private:
    volatile std::sig_atomic_t *_stop;
};

}  // namespace

std::vector<engine::CommandLineOption> GameApplication::CommandLineOptions() {
    return {
        {"help", "", "show this help and exit"},
        {"headless", "", "run without a window, at a fixed step, drawing offscreen"},
        {"frames", "N", "run N frames, then exit"},
        {"screenshot", "FILE", "write frame N of --frames (else frame 1) to FILE as PNG, then exit"},
        {"input-script", "FILE", "JSON list of timed taps, drags and keys for runs without a window"},
        {"assets", "DIR", "asset folder (default: the source tree's assets/)"},
        {"data-dir", "DIR", "folder of the settings store (default: $XDG_DATA_HOME/quillon)"},
        {"seed", "N", "seed of the random source"},
    };
}

void GameApplication::RegisterComponents(engine::Engine &engine) { RegisterDataComponents(engine.components()); }

int GameApplication::Run(engine::CommandLine &cli, volatile std::sig_atomic_t *stop) {
    engine::EngineOptions options;
    options.headless = cli.Has("headless");
    if (auto dir = cli.Value("assets"))
        options.assetRoot = *dir;
    if (auto dir = cli.Value("data-dir"))
        options.dataDirectory = *dir;
    std::optional<long long> seed = cli.IntValue("seed");
    std::optional<long long> frames = cli.IntValue("frames");
    if (!cli.error().empty()) {
        std::fprintf(stderr, "quillon: %s\n", cli.error().c_str());
        return 2;
    }
    if (seed)
        options.seed = static_cast<uint64_t>(*seed);
    if (frames && *frames < 0) {
        std::fprintf(stderr, "quillon: --frames must not be negative\n");
        return 2;
    }

    engine::Engine engine(options);
    engine.AddSystem(std::make_unique<SignalWatch>(stop));
    engine::PresentationOptions presentation;
    presentation.renderer.window = !options.headless;
    if (auto shot = cli.Value("screenshot")) {
        presentation.screenshot = *shot;
        presentation.screenshotFrame = frames && *frames > 0 ? *frames : 1;
    }
    if (auto script = cli.Value("input-script"))
        presentation.inputScript = *script;
    engine::InstallPresentation(engine, presentation);
    RegisterComponents(engine);

    int64_t limit = frames ? *frames : 0;
    int64_t ran = options.headless ? engine.RunFixed(limit) : engine.RunRealtime(limit);
    engine.Quit();
    engine::Log::Info("Ran " + std::to_string(ran) + " frames");
    return 0;
}
