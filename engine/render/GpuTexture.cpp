/*
 * Ties an SDL texture to the renderer generation it was stored under, so a handle left from an
 * earlier renderer reads as null and is dropped without calling SDL.
 */
#include "engine/render/GpuTexture.h"

#include <SDL.h>

#include "engine/render/Renderer.h"

namespace engine {

GpuTexture::~GpuTexture() {
    Reset();
}

GpuTexture::GpuTexture(GpuTexture &&other) noexcept : _texture(other._texture), _generation(other._generation) {
    other._texture = nullptr;
}

GpuTexture &GpuTexture::operator=(GpuTexture &&other) noexcept {
    // Without this check a self-move would destroy the texture and leave the handle empty.
    if (this != &other) {
        Reset();
        _texture = other._texture;
        _generation = other._generation;
        other._texture = nullptr;
    }
    return *this;
}

SDL_Texture *GpuTexture::get() const {
    return _texture && _generation == Renderer::LiveGeneration() ? _texture : nullptr;
}

void GpuTexture::Reset(SDL_Texture *texture) {
    if (_texture && _generation == Renderer::LiveGeneration())
        SDL_DestroyTexture(_texture);
    _texture = texture;
    _generation = texture ? Renderer::LiveGeneration() : 0;
}

} // namespace engine
