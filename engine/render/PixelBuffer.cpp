#include "engine/render/PixelBuffer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "engine/core/Log.h"

namespace engine {

namespace {

// An SDL stream that appends what is written to a string (the PNG writer only writes).
SDL_RWops *StringWriter(std::string *out) {
    SDL_RWops *rw = SDL_AllocRW();
    if (!rw)
        return nullptr;
    rw->hidden.unknown.data1 = out;
    rw->size = [](SDL_RWops *self) -> Sint64 {
        return static_cast<Sint64>(static_cast<std::string *>(self->hidden.unknown.data1)->size());
    };
    rw->seek = [](SDL_RWops *self, Sint64, int) -> Sint64 {
        return static_cast<Sint64>(static_cast<std::string *>(self->hidden.unknown.data1)->size());
    };
    rw->read = [](SDL_RWops *, void *, size_t, size_t) -> size_t { return 0; };
    rw->write = [](SDL_RWops *self, const void *data, size_t size, size_t count) -> size_t {
        static_cast<std::string *>(self->hidden.unknown.data1)->append(static_cast<const char *>(data), size * count);
        return count;
    };
    rw->close = [](SDL_RWops *self) -> int {
        SDL_FreeRW(self);
        return 0;
    };
    return rw;
}

} // namespace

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

std::string PixelBuffer::EncodePng() const {
    std::string out;
    if (empty()) {
        Log::Error("Nothing to encode as PNG");
        return out;
    }
    SDL_Surface *surface = ToSurface();
    SDL_RWops *rw = surface ? StringWriter(&out) : nullptr;
    if (!rw || IMG_SavePNG_RW(surface, rw, 1) != 0) {
        Log::Error(std::string("Could not encode a PNG: ") + IMG_GetError());
        out.clear();
    }
    if (surface)
        SDL_FreeSurface(surface);
    return out;
}

std::optional<PixelBuffer> PixelBuffer::DecodePng(const std::string &bytes) {
    return Decode(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), "PNG bytes");
}

std::optional<PixelBuffer> PixelBuffer::LoadPng(const std::filesystem::path &file) {
    return Decode(SDL_RWFromFile(file.string().c_str(), "rb"), file.string());
}

std::optional<PixelBuffer> PixelBuffer::Decode(SDL_RWops *rw, const std::string &name) {
    if (!rw) {
        Log::Error("Image could not be opened: " + name + ": " + SDL_GetError());
        return std::nullopt;
    }
    // The size comes from the header, checked before anything is decoded, and only the PNG
    // decoder runs: a guessing loader once took a small file for another format 22 GB wide.
    unsigned char header[24] = {};
    size_t got = SDL_RWread(rw, header, 1, sizeof header);
    auto refuse = [&](const std::string &message) -> std::optional<PixelBuffer> {
        SDL_RWclose(rw);
        Log::Error(message);
        return std::nullopt;
    };
    if (got != sizeof header)
        return refuse("Image is not a PNG file (too short): " + name);
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (std::memcmp(header, kSignature, sizeof kSignature) != 0 || std::memcmp(header + 12, "IHDR", 4) != 0)
        return refuse("Image is not a PNG file: " + name);
    auto big32 = [](const unsigned char *p) {
        return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
    };
    uint32_t width = big32(header + 16), height = big32(header + 20);
    if (width == 0 || height == 0 || width > kMaxImageSide || height > kMaxImageSide ||
        uint64_t(width) * height * 4 > kMaxImageBytes)
        return refuse("Image is " + std::to_string(width) + "x" + std::to_string(height) + ", outside 1 to " +
                      std::to_string(kMaxImageSide) + " a side and " + std::to_string(kMaxImageBytes >> 20) +
                      " MB: " + name);
    if (SDL_RWseek(rw, 0, RW_SEEK_SET) != 0)
        return refuse("Image could not be decoded: " + name + ": " + SDL_GetError());
    SDL_Surface *surface = IMG_LoadPNG_RW(rw);
    SDL_RWclose(rw);
    if (!surface || surface->w != static_cast<int>(width) || surface->h != static_cast<int>(height)) {
        Log::Error("Image could not be decoded: " + name + (surface ? "" : std::string(": ") + IMG_GetError()));
        if (surface)
            SDL_FreeSurface(surface);
        return std::nullopt;
    }
    PixelBuffer out = FromSurface(surface);
    SDL_FreeSurface(surface);
    if (out.empty())
        return std::nullopt;
    return out;
}

} // namespace engine
