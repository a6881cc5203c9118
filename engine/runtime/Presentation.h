#pragma once

#include <cstdint>
#include <filesystem>

#include "engine/render/Renderer.h"

namespace engine {

class AssetStore;
class ComponentRegistry;
class Engine;
class EventSystem;
class InputSystem;
class RenderSystem;
class TweenManager;

// How the presentation runs: window or offscreen (RendererOptions::window), a screenshot of one
// frame, and an input script for headless runs.
struct PresentationOptions {
    RendererOptions renderer;
    // Writes frame screenshotFrame (Time::frameCount) to this PNG when set.
    std::filesystem::path screenshot;
    int64_t screenshotFrame = 1;
    bool quitAfterScreenshot = true;
    // A ScriptedInputSource JSON file; used when there is no window. Its steps find objects in the
    // engine's scene (LookUpScriptObject).
    std::filesystem::path inputScript;
    // Offscreen, only the frames something captures are drawn (the screenshot frame); this draws
    // every frame, for code that reads pixels after any frame (tests). A window draws every frame.
    bool drawEveryFrame = false;
};

// The presentation systems added to an engine, in frame order of their hooks.
struct Presentation {
    InputSystem *input = nullptr;
    EventSystem *events = nullptr;
    TweenManager *tweens = nullptr;
    RenderSystem *render = nullptr;
};

// Adds input, UI events, tweens and rendering to the engine. With a window requested and a
// display present it opens the window and reads SDL's events; otherwise it draws offscreen
// (logged) and reads the input script, or nothing.
Presentation InstallPresentation(Engine &engine, const PresentationOptions &options = {});

// Registers the presentation's component types with their template fields, and the sprite,
// texture and bitmap-font asset types. The engine's constructor calls it.
void RegisterPresentationTypes(ComponentRegistry &components, AssetStore &assets);

} // namespace engine
