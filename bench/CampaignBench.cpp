// Battles of the shipped content played as the campaign simulator plays them: through the battle
// launcher, headless, at the fixed step, nothing drawn, on the calling thread.
//   BM_BossLevelHeadless: boss level 48 at the top difficulty, hero and four guards, to its end (or
//     ten battle minutes); counter sim_s_per_wall_s, the simulated seconds per wall-clock second.
//     Goal: at least 300.
#include <benchmark/benchmark.h>

#include <chrono>

#include "app/BattleLauncher.h"
#include "app/GameApplication.h"
#include "app/Main.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Presentation.h"

namespace {

constexpr float kStep = 1.0f / 60.0f;

// One engine with the game's scene and a launcher for the level, as `quillon --headless --level`.
class LaunchedBattle {
public:
    LaunchedBattle(int level, int difficulty) {
        engine::Log::SetStderrEnabled(false);
        engine::EngineOptions options;
        options.assetRoot = QUILLON_DEFAULT_ASSET_DIR;
        options.inMemorySettings = true;
        options.headless = true;
        options.seed = 7;
        _engine = std::make_unique<engine::Engine>(options);
        engine::InstallPresentation(*_engine, engine::PresentationOptions{});
        GameApplication::RegisterComponents(*_engine);
        Main::CreateManagers(*_engine);
        GameApplication::LoadScene(*_engine, "English");
        BattleLauncher *launcher = _engine->scene().CreateObject("BattleLauncher")->AddComponent<BattleLauncher>();
        launcher->options.level = level;
        launcher->options.difficulty = difficulty;
        launcher->options.timeLimit = 600.0f;
    }
    ~LaunchedBattle() {
        _engine->scene().Clear();
        Main::DestroyManagers();
        _engine.reset();
        engine::Log::SetStderrEnabled(true);
    }
    engine::Engine &engine() { return *_engine; }

private:
    std::unique_ptr<engine::Engine> _engine;
};

void BM_BossLevelHeadless(benchmark::State &state) {
    double simulated = 0.0, wall = 0.0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        LaunchedBattle battle(48, 4);
        int64_t frames = battle.engine().RunFixed(static_cast<int64_t>(640.0f / kStep));
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        simulated += static_cast<double>(frames) * kStep;
        state.counters["battle_s"] = static_cast<double>(BattleLauncher::lastOutcome.battleFrames) * kStep;
    }
    state.counters["sim_s_per_wall_s"] = wall > 0.0 ? simulated / wall : 0.0;
}
BENCHMARK(BM_BossLevelHeadless)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
