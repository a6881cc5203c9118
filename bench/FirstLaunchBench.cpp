// The game's start-up with a fresh settings store, as a first launch: engine, presentation
// offscreen, components, managers, the scene and the first frame (where the managers start and
// write their defaults). Goal: at most 50 ms.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "app/GameApplication.h"
#include "app/Main.h"
#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Presentation.h"

namespace {

void BM_FirstLaunch(benchmark::State &state) {
    namespace fs = std::filesystem;
    std::random_device rd;
    const fs::path base = fs::temp_directory_path() / ("quillon-bench-launch-" + std::to_string(rd()));
    // The first launch logs the device language as an error line each time.
    engine::Log::SetStderrEnabled(false);
    int run = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const fs::path data = base / std::to_string(run++);
        state.ResumeTiming();
        {
            engine::EngineOptions options;
            options.dataDirectory = data;
            auto engine = std::make_unique<engine::Engine>(options);
            engine::PresentationOptions presentation;
            engine::InstallPresentation(*engine, presentation);
            GameApplication::RegisterComponents(*engine);
            Main::CreateManagers(*engine);
            GameApplication::LoadScene(*engine, "");
            engine->Step(options.fixedStep);
            state.PauseTiming();
            engine->scene().Clear();
            Main::DestroyManagers();
            engine.reset();
        }
        state.ResumeTiming();
    }
    engine::Log::SetStderrEnabled(true);
    std::error_code ec;
    fs::remove_all(base, ec);
}
BENCHMARK(BM_FirstLaunch)->Unit(benchmark::kMillisecond);

} // namespace
