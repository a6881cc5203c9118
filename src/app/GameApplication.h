#pragma once

#include <csignal>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "app/BattleLauncher.h"
#include "engine/core/CommandLine.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Presentation.h"
#include "platform/AdsManager.h"

#include <string>

namespace engine {
class Engine;
class GameObject;
} // namespace engine

// The process around the game: turns the command line into engine options, creates the engine,
// registers the game's component types, loads the scene and runs the loop.
class GameApplication {
public:
    // One run as the command line describes it.
    struct RunSettings {
        engine::EngineOptions engine;
        engine::PresentationOptions presentation;
        // Frames to run; 0: until a quit request.
        int64_t frames = 0;
        std::string language;
        AdsManager::ServiceFactory ads;
        bool debugLabels = false;
        // Set: a battle launcher plays (or, with level 0, only records).
        std::optional<BattleLauncher::Options> battle;
    };

    static std::vector<engine::CommandLineOption> CommandLineOptions();
    // "1680x720" to (1680, 720); none for anything else or a side outside 16..8192.
    static std::optional<std::pair<int, int>> ParseSize(std::string_view text);
    // Returns the process exit code. stop is polled each frame (set by SIGINT and SIGTERM).
    static int Run(engine::CommandLine &cli, volatile std::sig_atomic_t *stop);
    // Runs the engine loop as settings say; the process exit code. The campaign simulator plays
    // its battles through here, as the game does.
    static int Play(RunSettings settings, volatile std::sig_atomic_t *stop);
    // Registers every component type of the game with the engine (templates name them).
    static void RegisterComponents(engine::Engine &engine);
    // Instantiates the one scene ("Scene/Main"); null (logged) when it is missing.
    static engine::GameObject *LoadScene(engine::Engine &engine, const std::string &deviceLanguage);
};
