#pragma once

#include <csignal>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/CommandLine.h"

#include <string>

namespace engine {
class Engine;
class GameObject;
} // namespace engine

// The process around the game: turns the command line into engine options, creates the engine,
// registers the game's component types, loads the scene and runs the loop.
class GameApplication {
public:
    static std::vector<engine::CommandLineOption> CommandLineOptions();
    // "1680x720" to (1680, 720); none for anything else or a side outside 16..8192.
    static std::optional<std::pair<int, int>> ParseSize(std::string_view text);
    // Returns the process exit code. stop is polled each frame (set by SIGINT and SIGTERM).
    static int Run(engine::CommandLine &cli, volatile std::sig_atomic_t *stop);
    // Registers every component type of the game with the engine (templates name them).
    static void RegisterComponents(engine::Engine &engine);
    // Instantiates the one scene ("Scene/Main"); null (logged) when it is missing.
    static engine::GameObject *LoadScene(engine::Engine &engine, const std::string &deviceLanguage);
};
