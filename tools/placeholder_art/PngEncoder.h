#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace placeholder_art {

// Writes 8-bit RGBA PNG files byte for byte the same on every machine: one deflate block with the
// fixed codes, matches only against the previous pixel and the previous row (flat placeholder art
// is mostly runs), no dependence on a zlib version.
class PngEncoder {
public:
    // rgba: width x height pixels, four bytes each, top row first.
    static std::string Encode(int width, int height, const std::vector<uint8_t> &rgba);

    static uint32_t Crc32(const uint8_t *data, size_t size, uint32_t crc = 0);
    static uint32_t Adler32(const std::vector<uint8_t> &data);
    // The deflate stream (no zlib header) of data.
    static std::vector<uint8_t> Deflate(const std::vector<uint8_t> &data, int rowBytes);
};

} // namespace placeholder_art
