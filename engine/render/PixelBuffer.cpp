/*
 * Holds pixels in memory and carries them between SDL surfaces, PNG files and code that reads or
 * writes single pixels. Both file paths go through a surface: SavePng uses ToSurface, and LoadPng
 * hands the decoded surface to FromSurface. Storage is tightly packed, while a surface may pad its
 * rows, so the copies go row by row.
 */
#include "engine/render/PixelBuffer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <fstream>

#include "engine/core/Log.h"

namespace engine {

// A negative side becomes zero. The pixel count uses the clamped members, which are declared, and
// so initialised, before _pixels.
PixelBuffer::PixelBuffer(int width, int height, uint32_t fill)
    : _width(width > 0 ? width : 0), _height(height > 0 ? height : 0),
      _pixels(static_cast<size_t>(_width) * static_cast<size_t>(_height), fill) {}

uint32_t PixelBuffer::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height)
        return 0;
    // Turns the upward y into a stored row: in a buffer 720 high, y 0 is row 719 and y 719 is row
    // 0.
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
    // The conversion makes a new surface, which is freed below; the caller's surface stays the
    // caller's.
    SDL_Surface *converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!converted) {
        Log::Error(std::string("Could not convert an image: ") + SDL_GetError());
        return {};
    }
    PixelBuffer out(converted->w, converted->h, 0);
    SDL_LockSurface(converted);
    // The source steps by pitch, in bytes, and the destination by width, in pixels; one copy of
    // the whole block would skew the picture wherever the pitch is larger than width * 4.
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
    // The surface is a second copy of the pixels, so it must be freed whether or not the write
    // succeeds.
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
    // The size comes from the header, checked before anything is decoded, and only the PNG
    // decoder runs: a guessing loader once took a small file for another format 22 GB wide.
    unsigned char header[24] = {};
    {
        // The inner scope closes this stream before SDL opens the file again. The 24 bytes read
        // are the 8-byte signature, the first chunk's length and type, and the width and height.
        std::ifstream in(file, std::ios::binary);
        in.read(reinterpret_cast<char *>(header), sizeof header);
        if (in.gcount() != static_cast<std::streamsize>(sizeof header)) {
            Log::Error("Image is not a PNG file (too short): " + file.string());
            return std::nullopt;
        }
    }
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (std::memcmp(header, kSignature, sizeof kSignature) != 0 || std::memcmp(header + 12, "IHDR", 4) != 0) {
        Log::Error("Image is not a PNG file: " + file.string());
        return std::nullopt;
    }
    // PNG stores numbers with the high byte first: the bytes 0, 0, 5, 0 give 5 * 256 = 1280.
    auto big32 = [](const unsigned char *p) {
        return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
    };
    uint32_t width = big32(header + 16), height = big32(header + 20);
    // Both limits count: 16384 x 16384 passes the side check but needs 1024 MB, while 8192 x 8192
    // needs exactly 256 MB and is accepted. The product is taken in 64 bits so it cannot wrap.
    if (width == 0 || height == 0 || width > kMaxImageSide || height > kMaxImageSide ||
        uint64_t(width) * height * 4 > kMaxImageBytes) {
        Log::Error("Image is " + std::to_string(width) + "x" + std::to_string(height) + ", outside 1 to " +
                   std::to_string(kMaxImageSide) + " a side and " + std::to_string(kMaxImageBytes >> 20) +
                   " MB: " + file.string());
        return std::nullopt;
    }
    SDL_RWops *rw = SDL_RWFromFile(file.string().c_str(), "rb");
    // IMG_LoadPNG_RW leaves the stream open, so it is closed here after success and failure alike.
    SDL_Surface *surface = rw ? IMG_LoadPNG_RW(rw) : nullptr;
    if (rw)
        SDL_RWclose(rw);
    // The decoded size must equal the one checked in the header, or the limits above would not
    // hold for these pixels.
    if (!surface || surface->w != static_cast<int>(width) || surface->h != static_cast<int>(height)) {
        Log::Error("Image could not be decoded: " + file.string() +
                   (surface ? "" : std::string(": ") + IMG_GetError()));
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
