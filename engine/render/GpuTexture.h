#pragma once

#include <cstdint>

struct SDL_Texture;

namespace engine {

// Owns one SDL texture of the renderer that made it. Destroying the renderer frees its textures,
// so a texture outliving its renderer (an asset still cached after shutdown) is just forgotten.
class GpuTexture {
public:
    GpuTexture() = default;
    ~GpuTexture();
    GpuTexture(const GpuTexture &) = delete;
    GpuTexture &operator=(const GpuTexture &) = delete;
    GpuTexture(GpuTexture &&other) noexcept;
    GpuTexture &operator=(GpuTexture &&other) noexcept;

    // The texture when it belongs to the renderer that is alive now, else null.
    SDL_Texture *get() const;
    void Reset(SDL_Texture *texture = nullptr);

private:
    SDL_Texture *_texture = nullptr;
    uint64_t _generation = 0;
};

} // namespace engine
