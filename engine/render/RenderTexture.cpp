/*
 * Creates the SDL target texture on first request and keeps it; sizes below 1 become 1.
 */
#include "engine/render/RenderTexture.h"

#include "engine/render/Renderer.h"

namespace engine {

RenderTexture::RenderTexture(int width, int height) : _width(width > 0 ? width : 1), _height(height > 0 ? height : 1) {}

SDL_Texture *RenderTexture::Target(Renderer &renderer) {
    if (SDL_Texture *t = _gpu.get())
        return t;
    // A failed creation leaves null, so the next call tries again.
    _gpu.Reset(renderer.CreateTargetTexture(_width, _height));
    return _gpu.get();
}

} // namespace engine
