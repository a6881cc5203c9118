#pragma once

#include "engine/InputSource.h"

namespace engine {

class Renderer;

// Input from SDL's event queue for the window: mouse, fingers, keys and the window's close
// button. Window pixels are mapped to logical positions through the renderer's letterbox.
class SdlInputSource : public InputSource {
public:
    explicit SdlInputSource(const Renderer &renderer) : _renderer(renderer) {}
    void Poll(int64_t frame, std::vector<InputEvent> &events) override;

private:
    const Renderer &_renderer;
};

} // namespace engine
