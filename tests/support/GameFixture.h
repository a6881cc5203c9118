#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/input/ScriptedInputSource.h"
#include "engine/runtime/Presentation.h"
#include "support/TestEngine.h"

class Main;

namespace engine {
class GameObject;
}

namespace test {

// The game as it boots: the real assets (or another asset folder), the presentation offscreen at
// 1280x720 with a scripted input source, the game's component types, Main's managers and the
// scene. The first frame runs Main's start-up. Settings live in memory unless a data folder is
// given. Tear-down clears the scene and releases the managers before the engine goes.
class GameFixture {
public:
    struct Options {
        std::filesystem::path assets;        // empty: the source tree's assets/
        std::filesystem::path dataDirectory; // empty: settings in memory
        std::string deviceLanguage = "English";
        bool boot = true;               // run the first frame (Main's start-up) in the constructor
        int width = 1280, height = 720; // the offscreen frame
        bool bootScreens = false;       // let the splash open the home map and the title
    };
    GameFixture();
    explicit GameFixture(Options options);
    ~GameFixture();
    GameFixture(const GameFixture &) = delete;
    GameFixture &operator=(const GameFixture &) = delete;

    engine::Engine &engine() { return *_engine; }
    engine::Scene &scene() { return _engine->scene(); }
    engine::Presentation &presentation() { return _presentation; }
    engine::ScriptedInputSource &input() { return *_input; }
    engine::GameObject *sceneRoot() const;
    Main *main() const;
    void Frame(int n = 1) { _engine->RunFrames(n); }
    int64_t nextFrame() { return _engine->time().frameCount() + 1; }

    static std::filesystem::path SourceAssets();

private:
    std::unique_ptr<engine::Engine> _engine;
    engine::Presentation _presentation;
    engine::ScriptedInputSource *_input = nullptr;
    engine::Handle<engine::GameObject> _sceneRoot;
};

} // namespace test
