#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/assets/Asset.h"
#include "engine/render/GpuTexture.h"
#include "engine/render/PixelBuffer.h"

struct SDL_Surface;
struct SDL_Texture;

namespace engine {

class Renderer;

// A picture loaded from a PNG under the asset root ("Tex/hero/idle_0") or made from pixels.
// The pixels stay on the CPU (they can be read back); the renderer uploads them on first use.
class Texture : public Asset {
public:
    explicit Texture(PixelBuffer pixels);
    ~Texture() override;

    int width() const { return _pixels.width(); }
    int height() const { return _pixels.height(); }
    const PixelBuffer &pixels() const { return _pixels; }
    // Replaces the pixels (the next draw uploads them again).
    void SetPixels(PixelBuffer pixels);
    // Names these pixels: no other texture, and no other pixels of this one, ever share it, so
    // what is cached from them can be checked against it.
    uint64_t stamp() const { return _stamp; }

    // The uploaded texture for the live renderer (made on first use); null without one.
    SDL_Texture *Upload(Renderer &renderer);
    // A white copy with the same alpha, for outlines (made on first use).
    SDL_Texture *UploadSilhouette(Renderer &renderer);
    const PixelBuffer &silhouettePixels() const { return _silhouettePixels; }

    static std::shared_ptr<Texture> LoadPng(const std::string &file);

private:
    PixelBuffer _pixels;
    GpuTexture _gpu;
    GpuTexture _silhouette;
    PixelBuffer _silhouettePixels;
    uint64_t _stamp = 0;
};

} // namespace engine
