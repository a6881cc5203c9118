/*
 * Starts the real game without a window, in the order its parts depend on: engine, presentation,
 * input, component types, managers, scene, first frame. Tests then advance it with Frame and feed
 * it through the scripted input source.
 */
#include "support/GameFixture.h"

#include "app/GameApplication.h"
#include "app/Main.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/scriptObjectLookup.h"

namespace test {

std::filesystem::path GameFixture::SourceAssets() {
    return std::filesystem::path(QUILLON_SOURCE_DIR) / "assets";
}

GameFixture::GameFixture() : GameFixture(Options{}) {}

GameFixture::GameFixture(Options options) {
    engine::EngineOptions engineOptions;
    engineOptions.assetRoot = options.assets.empty() ? SourceAssets() : options.assets;
    engineOptions.dataDirectory = options.dataDirectory;
    // Choosing a data folder is what turns stored settings on; there is no separate switch.
    engineOptions.inMemorySettings = options.dataDirectory.empty();
    // A fixed seed makes random draws repeat from run to run.
    engineOptions.seed = 12345;
    _engine = std::make_unique<engine::Engine>(engineOptions);
    engine::PresentationOptions presentation;
    presentation.renderer.window = false;
    presentation.renderer.width = options.width;
    presentation.renderer.height = options.height;
    // Tests read the pixels of whichever frame they stopped at.
    presentation.drawEveryFrame = true;
    _presentation = engine::InstallPresentation(*_engine, presentation);
    auto source = std::make_unique<engine::ScriptedInputSource>();
    // The raw pointer is taken before ownership moves to the presentation's input system; it must
    // not be deleted here.
    _input = source.get();
    _input->SetObjectLookup(engine::ScriptObjectsOf(_engine->scene()));
    _presentation.input->SetSource(std::move(source));
    // Component types and managers have to exist before the scene's objects are created.
    GameApplication::RegisterComponents(*_engine);
    Main::CreateManagers(*_engine);
    _sceneRoot = GameApplication::LoadScene(*_engine, options.deviceLanguage);
    // Without the boot screens the splash never starts, so neither the home map nor the title
    // opens over what a test looks at.
    if (!options.bootScreens && _sceneRoot.Get())
        if (engine::Transform *splash = _sceneRoot->transform()->Find("UIMainRoot/MainCanvas/MainView"))
            splash->gameObject()->SetActive(false);
    // With boot off, the caller must run the first frame before relying on anything Main's
    // start-up sets.
    if (options.boot)
        Frame();
}

GameFixture::~GameFixture() {
    _engine->scene().Clear();
    Main::DestroyManagers();
    // Member order alone would destroy _presentation before _engine; this reset makes the engine
    // go first.
    _engine.reset();
}

engine::GameObject *GameFixture::sceneRoot() const {
    return _sceneRoot.Get();
}

// Searches the scene on each call and gives null when there is no scene root.
Main *GameFixture::main() const {
    engine::GameObject *root = _sceneRoot.Get();
    return root ? root->GetComponentInChildren<Main>() : nullptr;
}

} // namespace test
