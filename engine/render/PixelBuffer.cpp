#include "engine/render/PixelBuffer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "engine/core/Log.h"

namespace engine {

PixelBuffer::PixelBuffer(int width, int height, uint32_t fill)
    : _width(width > 0 ? width : 0), _height(height > 0 ? height : 0),
      _pixels(static_cast<size_t>(_width) * static_cast<size_t>(_height), fill) {}

uint32_t PixelBuffer::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height)
        return 0;
    return _pixels[static_cast<size_t>(_height - 1 - y) * static_cast<size_t>(_width) + static_cast<size_t>(x)];
}

void PixelBuffer::SetPixel(int x, int y, uint32_t argb) {
    if (x < 0 || y < 0 || x >= _width || y >= _height)
        return;
    _pixels[static_cast<size_t>(_height - 1 - y) * static_cast<size_t>(_width) + static_cast<size_t>(x)] = argb;
}

Color PixelBuffer::GetColor(int x, int y) const {
    uint32_t p = GetPixel(x, y);
    return Color::FromBytes(R(p), G(p), B(p), A(p));
}

PixelBuffer PixelBuffer::FromSurface(SDL_Surface *surface) {
    if (!surface)
        return {};
    SDL_Surface *converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!converted) {
        Log::Error(std::string("Could not convert an image: ") + SDL_GetError());
        return {};
    }
    PixelBuffer out(converted->w, converted->h, 0);
    SDL_LockSurface(converted);
    for (int y = 0; y < converted->h; ++y)
        std::memcpy(&out._pixels[static_cast<size_t>(y) * static_cast<size_t>(out._width)],
                    static_cast<const uint8_t *>(converted->pixels) +
                        static_cast<size_t>(y) * static_cast<size_t>(converted->pitch),
                    static_cast<size_t>(out._width) * 4);
    SDL_UnlockSurface(converted);
    SDL_FreeSurface(converted);
    return out;
}

SDL_Surface *PixelBuffer::ToSurface() const {
    SDL_Surface *surface = SDL_CreateRGBSurfaceWithFormat(0, _width, _height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface)
        return nullptr;
    SDL_LockSurface(surface);
    for (int y = 0; y < _height; ++y)
        std::memcpy(static_cast<uint8_t *>(surface->pixels) +
                        static_cast<size_t>(y) * static_cast<size_t>(surface->pitch),
                    &_pixels[static_cast<size_t>(y) * static_cast<size_t>(_width)], static_cast<size_t>(_width) * 4);
    SDL_UnlockSurface(surface);
    return surface;
}

bool PixelBuffer::SavePng(const std::filesystem::path &file) const {
    if (empty()) {
        Log::Error("Nothing to write to " + file.string());
        return false;
    }
    SDL_Surface *surface = ToSurface();
    if (!surface) {
        Log::Error("Could not make an image for " + file.string());
        return false;
    }
    bool ok = IMG_SavePNG(surface, file.string().c_str()) == 0;
    if (!ok)
        Log::Error("Could not write " + file.string() + ": " + IMG_GetError());
    SDL_FreeSurface(surface);
    return ok;
}

std::optional<PixelBuffer> PixelBuffer::LoadPng(const std::filesystem::path &file) {
    SDL_Surface *surface = IMG_Load(file.string().c_str());
    if (!surface)
        return std::nullopt;
    PixelBuffer out = FromSurface(surface);
    SDL_FreeSurface(surface);
    if (out.empty())
        return std::nullopt;
    return out;
}

} // namespace engine
