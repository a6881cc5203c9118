/*
 * Keeps the pixels on the CPU and makes two uploaded copies on demand, the picture and its white
 * silhouette. Replacing the pixels drops both and takes a new stamp.
 */
#include "engine/render/Texture.h"

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {
// Counts up from 1, so no texture is given stamp 0.
uint64_t g_nextStamp = 1;
} // namespace

Texture::Texture(PixelBuffer pixels) : _pixels(std::move(pixels)), _stamp(g_nextStamp++) {}

Texture::~Texture() = default;

void Texture::SetPixels(PixelBuffer pixels) {
    _pixels = std::move(pixels);
    _stamp = g_nextStamp++;
    _gpu.Reset();
    _silhouette.Reset();
    _silhouettePixels = PixelBuffer();
}

SDL_Texture *Texture::Upload(Renderer &renderer) {
    if (SDL_Texture *t = _gpu.get())
        return t;
    SDL_Texture *t = renderer.CreateTexture(_pixels);
    _gpu.Reset(t);
    return t;
}

SDL_Texture *Texture::UploadSilhouette(Renderer &renderer) {
    if (SDL_Texture *t = _silhouette.get())
        return t;
    // Until this has run, silhouettePixels() returns a default-constructed buffer.
    _silhouettePixels = _pixels;
    // Sets the low 24 bits and keeps the top byte, the alpha: 0x80102030 becomes 0x80ffffff.
    for (uint32_t &p : _silhouettePixels.pixels())
        p |= 0x00ffffffu;
    SDL_Texture *t = renderer.CreateTexture(_silhouettePixels);
    _silhouette.Reset(t);
    return t;
}

std::shared_ptr<Texture> Texture::LoadPng(const std::string &file) {
    // The reader logged why, naming the file.
    std::optional<PixelBuffer> pixels = PixelBuffer::LoadPng(file);
    if (!pixels)
        return nullptr;
    return std::make_shared<Texture>(std::move(*pixels));
}

} // namespace engine
