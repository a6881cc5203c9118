/*
 * Builds the engine's services and drives them frame by frame. The constructor makes the settings
 * store, scene and instantiator, then installs the standard systems and registers component and
 * asset types. Step runs one frame, weaving the systems' hooks between the scene's own phases, and
 * the run loops call it with either the fixed step or measured time. RunFixed and RunRealtime stop
 * on a quit request but leave calling Quit to their caller.
 */
#include "engine/runtime/Engine.h"

#include <cassert>
#include <chrono>
#include <thread>

#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Presentation.h"
#include "engine/runtime/standardSystems.h"

namespace engine {

namespace {

Engine *g_current = nullptr;

// An empty path stands for settings kept in memory; no data folder is looked up in that case.
std::filesystem::path SettingsFile(const EngineOptions &options) {
    if (options.inMemorySettings)
        return {};
    std::filesystem::path dir =
        options.dataDirectory.empty() ? SettingsStore::DefaultDataDirectory() : options.dataDirectory;
    return dir / SettingsStore::kFileName;
}

}  // namespace

// The seed and asset root are read from _options, not from the moved-from parameter. This relies
// on _options being declared before _random and _assets.
Engine::Engine(EngineOptions options)
    : _options(std::move(options)), _random(_options.seed), _assets(_options.assetRoot) {
    if (g_current)
        Log::Error("A second engine was created while one is running; the newest becomes current");
    g_current = this;
    SetCurrent(this);
    _settings = std::make_unique<SettingsStore>(SettingsFile(_options));
    _scene = std::make_unique<Scene>(_time);
    _instantiator = std::make_unique<Instantiator>(*_scene, _components, _layers, &_assets);
    _components.Register<Transform>("Transform");
    _components.Register<SpriteRenderer>("SpriteRenderer")
        .Field("sprite", &SpriteRenderer::sprite)
        .Field("color", &SpriteRenderer::color)
        .Field("flipX", &SpriteRenderer::flipX)
        .Field("flipY", &SpriteRenderer::flipY)
        .Field("sortingLayerName", &SpriteRenderer::sortingLayerName)
        .Field("sortingOrder", &SpriteRenderer::sortingOrder);
    InstallStandardSystems(*this);
    RegisterPresentationTypes(_components, _assets);
}

Engine::~Engine() {
    // Components may reach systems and settings from OnDestroy, so the scene goes first.
    _scene->Clear();
    // Built on a reference to the scene, so it goes before the scene does.
    _instantiator.reset();
    _scene.reset();
    _systems.clear();
    _settings.reset();
    // A newer engine may have replaced both pointers; an older one being destroyed must leave them
    // alone.
    if (g_current == this)
        g_current = nullptr;
    if (EngineContext::CurrentOrNull() == this)
        SetCurrent(nullptr);
}

Engine &Engine::Current() {
    assert(g_current && "no engine is running");
    return *g_current;
}

Engine *Engine::CurrentOrNull() { return g_current; }

GameObject *Engine::Instantiate(const Template &source, Transform *parent) {
    return _instantiator->Instantiate(source, parent);
}

GameObject *Engine::Instantiate(const GameObject &original, Transform *parent) {
    return _instantiator->Instantiate(original, parent);
}

GameObject *Engine::Instantiate(std::string_view templatePath, Transform *parent) {
    std::shared_ptr<Template> t = _assets.Load<Template>(templatePath);
    return t ? _instantiator->Instantiate(*t, parent) : nullptr;
}

void Engine::Step(float unscaledDelta) {
    _time.BeginFrame(unscaledDelta);
    // Takes the new frame number, so the clock has to advance first.
    _assets.Poll(_time.frameCount());
    for (auto &s : _systems)
        s->Input();
    for (auto &s : _systems)
        s->UIEvents();
    _scene->RunStarts();
    _scene->RunUpdates();
    for (auto &s : _systems)
        s->Tweens();
    _scene->sequences().ResumeReady();
    for (auto &s : _systems)
        s->Animation();
    _scene->RunLateUpdates();
    for (auto &s : _systems)
        s->Render();
    _scene->sequences().ResumeEndOfFrame();
    for (auto &s : _systems)
        s->EndOfFrame();
    _scene->FlushDestroyed();
}

// Runs the full count even after a quit request, unlike the two loops below.
void Engine::RunFrames(int64_t frames) {
    for (int64_t i = 0; i < frames; ++i)
        Step(_options.fixedStep);
}

int64_t Engine::RunFixed(int64_t maxFrames) {
    int64_t n = 0;
    while (!_quitRequested && (maxFrames <= 0 || n < maxFrames)) {
        Step(_options.fixedStep);
        ++n;
    }
    return n;
}

int64_t Engine::RunRealtime(int64_t maxFrames) {
    using clock = std::chrono::steady_clock;
    auto last = clock::now();
    int64_t n = 0;
    while (!_quitRequested && (maxFrames <= 0 || n < maxFrames)) {
        auto now = clock::now();
        float dt = std::chrono::duration<float>(now - last).count();
        last = now;
        // A two-second stall advances the game by 0.25 s; the rest is dropped, because last has
        // already moved on.
        Step(dt > 0.25f ? 0.25f : dt);
        ++n;
        // Without a presenting renderer nothing paces the loop; keep to about the fixed step.
        auto spent = clock::now() - now;
        // With a step of 1/60 s, a frame that took 5 ms sleeps about 11.7 ms and one that took 20
        // ms not at all. The sleep counts towards the next delta.
        auto target = std::chrono::duration<float>(_options.fixedStep);
        if (spent < target)
            std::this_thread::sleep_for(target - spent);
    }
    return n;
}

void Engine::ReportFocusLost() {
    _scene->RunApplicationFocus(false);
}

void Engine::Quit() {
    if (_quitDone)
        return;
    // Set before the callbacks, so a handler that calls Quit again returns at once.
    _quitDone = true;
    _scene->RunApplicationQuit();
    for (auto &s : _systems)
        s->Shutdown();
}

}  // namespace engine
