#pragma once

#include <memory>

namespace engine {
class Engine;
}

// The game's components and managers over the shipped assets, quiet on stderr, for the battle
// benches. One at a time.
class BenchGame {
public:
    BenchGame();
    ~BenchGame();
    BenchGame(const BenchGame &) = delete;
    BenchGame &operator=(const BenchGame &) = delete;

    engine::Engine &engine() { return *_engine; }

private:
    std::unique_ptr<engine::Engine> _engine;
};
