#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "engine/core/Color.h"
#include "engine/render/ImageView.h"

struct SDL_Surface;

namespace engine {

// A CPU image of 32-bit ARGB pixels: frames read back from the renderer, post-process passes,
// screenshots and textures built from pixels. Rows are stored top row first (as SDL keeps them);
// GetPixel and SetPixel take y growing upward from the bottom row, like every engine coordinate.
class PixelBuffer {
public:
    PixelBuffer() = default;
    PixelBuffer(int width, int height, uint32_t fill = 0xff000000u);

    int width() const { return _width; }
    int height() const { return _height; }
    bool empty() const { return _width == 0 || _height == 0; }
    // Row-major ARGB8888, top row first.
    std::vector<uint32_t> &pixels() { return _pixels; }
    const std::vector<uint32_t> &pixels() const { return _pixels; }
    // The pixels as a view (empty for an empty buffer); valid until the buffer is resized.
    ImageView view() { return {_pixels.data(), _width, _height, _width}; }

    // Bottom-left origin; out-of-range reads give transparent black, writes are ignored.
    uint32_t GetPixel(int x, int y) const;
    void SetPixel(int x, int y, uint32_t argb);
    Color GetColor(int x, int y) const;

    static uint32_t Pack(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
        return (uint32_t(a) << 24) | (uint32_t(r) << 16) | (uint32_t(g) << 8) | uint32_t(b);
    }
    static uint8_t R(uint32_t p) { return uint8_t(p >> 16); }
    static uint8_t G(uint32_t p) { return uint8_t(p >> 8); }
    static uint8_t B(uint32_t p) { return uint8_t(p); }
    static uint8_t A(uint32_t p) { return uint8_t(p >> 24); }

    // Copies an SDL surface of any format; empty on failure.
    static PixelBuffer FromSurface(SDL_Surface *surface);
    // A new ARGB8888 surface with these pixels; the caller frees it.
    SDL_Surface *ToSurface() const;
    // Writes a PNG; false (logged) when it cannot.
    bool SavePng(const std::filesystem::path &file) const;
    // Reads a PNG file with the PNG decoder alone; a file of another format, one whose header
    // gives a size beyond the bounds below, or one that does not decode is refused with one
    // logged line naming the file.
    static std::optional<PixelBuffer> LoadPng(const std::filesystem::path &file);
    static constexpr uint32_t kMaxImageSide = 16384;
    static constexpr uint64_t kMaxImageBytes = 256ull << 20;

private:
    int _width = 0;
    int _height = 0;
    std::vector<uint32_t> _pixels;
};

} // namespace engine
