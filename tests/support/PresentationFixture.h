#pragma once

#include <filesystem>
#include <string>

#include "engine/core/Color.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/runtime/Presentation.h"
#include "support/TestEngine.h"

namespace engine {
class Canvas;
class GameObject;
class Image;
class Transform;
} // namespace engine

namespace test {

// An engine with the presentation installed offscreen (small by default, for speed) and a
// scripted input source the test fills in before stepping frames.
class PresentationFixture {
public:
    explicit PresentationFixture(int width = 320, int height = 180);
    // On another asset folder (the shipped assets, say) instead of a fresh temporary one.
    PresentationFixture(int width, int height, const std::filesystem::path &assetRoot);

    engine::Engine &engine() { return _engine.engine(); }
    engine::Scene &scene() { return _engine.scene(); }
    const TempDir &assets() const { return _engine.assetDir(); }
    engine::Presentation &presentation() { return _presentation; }
    engine::ScriptedInputSource &input() { return *_input; }
    void Frame(int n = 1) { _engine.Frame(n); }
    // The frame number the next Frame() call will run.
    int64_t nextFrame();

    // A solid PNG under the asset root at key (".png" added).
    void WritePng(const std::string &key, int width, int height, const engine::Color &color);
    // An overlay canvas with a root RectTransform, scale factor 1.
    engine::Canvas *MakeCanvas(const std::string &name = "Canvas");
    // A child image with its rectangle centred at (x, y) from the canvas centre.
    engine::Image *MakeImage(engine::Transform *parent, const std::string &name, float x, float y, float w, float h,
                             const engine::Color &color = engine::Color::White());
    // An orthographic camera tagged "MainCamera" at z = -10.
    engine::GameObject *MakeCamera(float orthographicSize = 5.0f,
                                   const engine::Color &background = engine::Color::Black());

private:
    TestEngine _engine;
    engine::Presentation _presentation;
    engine::ScriptedInputSource *_input = nullptr;
};

} // namespace test
