#pragma once

#include "engine/render/GpuTexture.h"

struct SDL_Texture;

namespace engine {

class Renderer;

// A texture cameras can draw into (Camera::targetTexture) and raw images can show. Its pixels are
// read back with RenderSystem::ReadPixels.
class RenderTexture {
public:
    RenderTexture(int width, int height);

    int width() const { return _width; }
    int height() const { return _height; }
    // The target texture for the live renderer (made on first use).
    SDL_Texture *Target(Renderer &renderer);

private:
    int _width = 0;
    int _height = 0;
    GpuTexture _gpu;
};

} // namespace engine
