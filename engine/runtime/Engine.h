#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/assets/AssetStore.h"
#include "engine/assets/EngineContext.h"
#include "engine/assets/Instantiator.h"
#include "engine/assets/SettingsStore.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/Layers.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace engine {

class Template;

struct EngineOptions {
    std::filesystem::path assetRoot = QUILLON_DEFAULT_ASSET_DIR;
    // Folder of the settings store; empty means the default data folder.
    std::filesystem::path dataDirectory;
    // Keeps settings in memory only (tests that need no file).
    bool inMemorySettings = false;
    uint64_t seed = 20261227;
    // Seconds per frame of the fixed-step driver (tests and headless runs).
    float fixedStep = 1.0f / 60.0f;
    bool headless = true;
};

// The engine: clock, randomness, scene, assets, settings, templates and the frame loop.
// One engine exists at a time; Current() reaches it from code that has no other way in. The
// modules below runtime see it only as an EngineContext.
//
// Frame order (Step):
//   1. clock advance, completion of asynchronous loads requested earlier
//   2. Input            (systems: poll input)
//   3. UIEvents         (systems: pointer events to the UI, before any update)
//   4. Start            (components, once, in execution order)
//   5. Update           (components, execution order: the application object first)
//   6. Tweens           (systems)
//   7. sequences        (timed sequences whose wait is over)
//   8. Animation        (systems: animators step)
//   9. LateUpdate       (components)
//  10. Render           (systems: render and post effects)
//  11. end-of-frame waits
//  12. EndOfFrame       (systems)
//  13. deferred destruction
class Engine final : public EngineContext {
public:
    explicit Engine(EngineOptions options = {});
    ~Engine();

    static Engine &Current();
    static Engine *CurrentOrNull();

    const EngineOptions &options() const { return _options; }
    Time &time() override { return _time; }
    Random &random() { return _random; }
    Layers &layers() { return _layers; }
    ComponentRegistry &components() { return _components; }
    AssetStore &assets() override { return _assets; }
    SettingsStore &settings() { return *_settings; }
    Scene &scene() { return *_scene; }

    GameObject *Instantiate(const Template &source, Transform *parent = nullptr);
    GameObject *Instantiate(const GameObject &original, Transform *parent = nullptr);
    // Loads and instantiates a template by asset path; null (logged) when it is missing.
    GameObject *Instantiate(std::string_view templatePath, Transform *parent = nullptr);

    template <class T>
    T *AddSystem(std::unique_ptr<T> system) {
        T *raw = system.get();
        _systems.push_back(std::move(system));
        return raw;
    }

    // One frame with the given unscaled delta in seconds.
    void Step(float unscaledDelta);
    // n frames at the fixed step.
    void RunFrames(int64_t frames);
    // Frames at the fixed step until maxFrames (0: no limit) or a quit request.
    int64_t RunFixed(int64_t maxFrames);
    // Frames on the real clock until maxFrames (0: no limit) or a quit request; deltas are capped
    // at a quarter second so a stall does not turn into one huge step.
    int64_t RunRealtime(int64_t maxFrames);

    void RequestQuit() override { _quitRequested = true; }
    bool quitRequested() const { return _quitRequested; }
    void ReportFocusLost() override;
    // Sends OnApplicationQuit to the components and Shutdown to the systems (once).
    void Quit();

private:
    const std::vector<std::unique_ptr<EngineSystem>> &systems() const override { return _systems; }

    EngineOptions _options;
    Time _time;
    Random _random;
    Layers _layers;
    ComponentRegistry _components;
    AssetStore _assets;
    std::unique_ptr<SettingsStore> _settings;
    std::vector<std::unique_ptr<EngineSystem>> _systems;
    std::unique_ptr<Scene> _scene;
    std::unique_ptr<Instantiator> _instantiator;
    bool _quitRequested = false;
    bool _quitDone = false;
};

}  // namespace engine
