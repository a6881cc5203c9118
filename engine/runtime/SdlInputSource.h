#pragma once

#include "engine/input/InputSource.h"

namespace engine {

class Renderer;

// Input from SDL's event queue for the window: mouse, fingers, keys and the window's close
// button. Window pixels are mapped to logical positions through the renderer's letterbox, and F11
// toggles the window's fullscreen (the key still reaches the game). It joins the renderer's window
// to input, so it lives here rather than in either module.
class SdlInputSource : public InputSource {
public:
    explicit SdlInputSource(Renderer &renderer) : _renderer(renderer) {}
    void Poll(int64_t frame, std::vector<InputEvent> &events) override;

private:
    Renderer &_renderer;
};

} // namespace engine
