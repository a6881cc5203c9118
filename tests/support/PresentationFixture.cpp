/*
 * Builds an offscreen engine for rendering and input tests, with helpers that write images to its
 * asset folder and put canvases, images and cameras into its scene. Construction installs the
 * presentation on the engine, then gives its input system a scripted source to which the fixture
 * keeps a plain pointer. A test sets up its objects and that source first, then steps frames.
 */
#include "support/PresentationFixture.h"

#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/PixelBuffer.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/scriptObjectLookup.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace test {

namespace {

engine::PresentationOptions Options(int width, int height) {
    engine::PresentationOptions o;
    o.renderer.width = width;
    o.renderer.height = height;
    o.renderer.window = false;
    // Tests read the pixels of whichever frame they stopped at.
    o.drawEveryFrame = true;
    return o;
}

} // namespace

// The presentation must be installed first, because the input system that takes the source comes
// with it.
PresentationFixture::PresentationFixture(int width, int height) {
    _presentation = engine::InstallPresentation(_engine.engine(), Options(width, height));
    auto source = std::make_unique<engine::ScriptedInputSource>();
    // Taken before the move below empties source. The input system then owns the object, and this
    // pointer is good only while it keeps it.
    _input = source.get();
    _input->SetObjectLookup(engine::ScriptObjectsOf(scene()));
    _presentation.input->SetSource(std::move(source));
}

PresentationFixture::PresentationFixture(int width, int height, const std::filesystem::path &assetRoot)
    : _engine(assetRoot) {
    _presentation = engine::InstallPresentation(_engine.engine(), Options(width, height));
    auto source = std::make_unique<engine::ScriptedInputSource>();
    _input = source.get();
    _input->SetObjectLookup(engine::ScriptObjectsOf(scene()));
    _presentation.input->SetSource(std::move(source));
}

// With frameCount at 4 this gives 5, the number to script input for before calling Frame().
int64_t PresentationFixture::nextFrame() {
    return engine().time().frameCount() + 1;
}

void PresentationFixture::WritePng(const std::string &key, int width, int height, const engine::Color &color) {
    engine::PixelBuffer pixels(width, height,
                               engine::PixelBuffer::Pack(engine::Color::ToByte(color.r), engine::Color::ToByte(color.g),
                                                         engine::Color::ToByte(color.b),
                                                         engine::Color::ToByte(color.a)));
    // The key may hold folders: "ui/icon" becomes ui/icon.png under the asset root, and the next
    // line creates ui when it is missing.
    std::filesystem::path file = assets().path() / (key + ".png");
    std::filesystem::create_directories(file.parent_path());
    pixels.SavePng(file);
}

engine::Canvas *PresentationFixture::MakeCanvas(const std::string &name) {
    engine::GameObject *go = scene().CreateObjectWithTransform<engine::RectTransform>(name);
    return go->AddComponent<engine::Canvas>();
}

engine::Image *PresentationFixture::MakeImage(engine::Transform *parent, const std::string &name, float x, float y,
                                              float w, float h, const engine::Color &color) {
    engine::GameObject *go = scene().CreateObjectWithTransform<engine::RectTransform>(name, parent);
    // The cast is unchecked; it holds because the object was created with a RectTransform just
    // above.
    auto *rt = static_cast<engine::RectTransform *>(go->transform());
    rt->sizeDelta = {w, h};
    rt->SetAnchoredPosition({x, y});
    auto *image = go->AddComponent<engine::Image>();
    image->color = color;
    return image;
}

// Returns the object, not the component, so the caller can move it as well as reach its Camera.
engine::GameObject *PresentationFixture::MakeCamera(float orthographicSize, const engine::Color &background) {
    engine::GameObject *go = scene().CreateObject("Main Camera");
    go->SetTag("MainCamera");
    go->transform()->SetPosition({0, 0, -10});
    auto *cam = go->AddComponent<engine::Camera>();
    cam->orthographicSize = orthographicSize;
    cam->backgroundColor = background;
    return go;
}

} // namespace test
