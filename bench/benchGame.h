#pragma once

#include <memory>

namespace engine {
class Engine;
}

namespace bench {

// The game's components and managers over the shipped assets, quiet on stderr, for the battle
// benches. One at a time.
class Game {
public:
    Game();
    ~Game();
    Game(const Game &) = delete;
    Game &operator=(const Game &) = delete;

    engine::Engine &engine() { return *_engine; }

private:
    std::unique_ptr<engine::Engine> _engine;
};

} // namespace bench
