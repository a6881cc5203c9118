#pragma once

#include <csignal>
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
    // Returns the process exit code. stop is polled each frame (set by SIGINT and SIGTERM).
    static int Run(engine::CommandLine &cli, volatile std::sig_atomic_t *stop);
    // Registers every component type of the game with the engine (templates name them).
    static void RegisterComponents(engine::Engine &engine);
    // Instantiates the one scene ("Scene/Main"); null (logged) when it is missing.
    static engine::GameObject *LoadScene(engine::Engine &engine, const std::string &deviceLanguage);
};
