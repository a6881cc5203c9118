/*
 * Builds a complete game for a benchmark, engine first, then components and managers, and takes it
 * down from the scene's objects back to the engine.
 */
#include "benchGame.h"

#include "app/GameApplication.h"
#include "app/Main.h"
#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"

namespace bench {

Game::Game() {
    engine::Log::SetStderrEnabled(false);
    engine::EngineOptions options;
    options.assetRoot = QUILLON_DEFAULT_ASSET_DIR;
    options.inMemorySettings = true;
    options.seed = 7;
    _engine = std::make_unique<engine::Engine>(options);
    GameApplication::RegisterComponents(*_engine);
    Main::CreateManagers(*_engine);
}

Game::~Game() {
    // Objects go first, while managers and engine still exist.
    _engine->scene().Clear();
    Main::DestroyManagers();
    _engine.reset();
    engine::Log::SetStderrEnabled(true);
}

} // namespace bench
