/*
 * Encodes RGBA pixels as a PNG held in a string, with its own small compressor. Encode puts a
 * filter byte before each row, Deflate packs the rows into a single block with fixed Huffman
 * codes, and Chunk frames the pieces with length and checksum. Matches are looked for at two
 * distances only, one pixel back and one row back, which suits flat pictures and needs no search
 * tables.
 */
#include "PngEncoder.h"

#include <array>

namespace placeholder_art {

namespace {

constexpr int kMinMatch = 3;
constexpr int kMaxMatch = 258;

// Entry i holds the shortest length of code 257 + i; the matching entry in kLengthExtra says how
// many further bits carry the remainder.
constexpr std::array<int, 29> kLengthBase = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                             31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<int, 29> kLengthExtra = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                              2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr std::array<int, 30> kDistanceBase = {1,    2,    3,    4,    5,    7,    9,    13,    17,    25,
                                               33,   49,   65,   97,   129,  193,  257,  385,   513,   769,
                                               1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::array<int, 30> kDistanceExtra = {0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                                6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

// Bits go out least significant first; Huffman codes are reversed before they are written.
class BitWriter {
public:
    // Bits fill each byte from the low end, and a full byte is flushed at once, so _used stays
    // below 8 between calls.
    void Bits(uint32_t value, int count) {
        for (int i = 0; i < count; ++i) {
            _byte |= static_cast<uint8_t>(((value >> i) & 1u) << _used);
            if (++_used == 8)
                Flush();
        }
    }
    // Bits sends the low bit first, but a Huffman code must start with its high bit: 110 is turned
    // into 011 before it is sent.
    void Code(uint32_t code, int length) {
        uint32_t reversed = 0;
        for (int i = 0; i < length; ++i)
            reversed |= ((code >> i) & 1u) << (length - 1 - i);
        Bits(reversed, length);
    }
    // Pads the last byte with zero bits and moves the buffer out, so it is the final call on a
    // writer.
    std::vector<uint8_t> Finish() {
        if (_used > 0)
            Flush();
        return std::move(_out);
    }

private:
    void Flush() {
        _out.push_back(_byte);
        _byte = 0;
        _used = 0;
    }
    std::vector<uint8_t> _out;
    uint8_t _byte = 0;
    int _used = 0;
};

// The four ranges are the fixed Huffman table of the DEFLATE format. Symbols below 256 are plain
// bytes, 256 ends the block and higher ones are match lengths.
void WriteLiteral(BitWriter &w, int symbol) {
    if (symbol < 144)
        w.Code(0x30 + symbol, 8);
    else if (symbol < 256)
        w.Code(0x190 + symbol - 144, 9);
    else if (symbol < 280)
        w.Code(symbol - 256, 7);
    else
        w.Code(0xC0 + symbol - 280, 8);
}

// Length must be at least 3 and distance at least 1, or the downward searches would run past index
// 0. Length 20 picks base 19, so symbol 269 goes out, followed by the remainder 1 in two bits.
void WriteMatch(BitWriter &w, int length, int distance) {
    int li = 28;
    while (kLengthBase[li] > length)
        --li;
    WriteLiteral(w, 257 + li);
    w.Bits(static_cast<uint32_t>(length - kLengthBase[li]), kLengthExtra[li]);
    int di = 29;
    while (kDistanceBase[di] > distance)
        --di;
    w.Code(static_cast<uint32_t>(di), 5);
    w.Bits(static_cast<uint32_t>(distance - kDistanceBase[di]), kDistanceExtra[di]);
}

// The match may run into the bytes it is about to produce: at distance 4, a long run of one colour
// is a single match that keeps repeating the previous pixel. Too near the start there is nothing
// to copy, hence 0.
int MatchLength(const std::vector<uint8_t> &data, size_t at, int distance) {
    if (at < static_cast<size_t>(distance))
        return 0;
    int length = 0;
    while (length < kMaxMatch && at + length < data.size() && data[at + length] == data[at + length - distance])
        ++length;
    return length;
}

void Put32(std::string &out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<char>((v >> shift) & 0xFF));
}

// The length counts the data alone, while the checksum covers the type and the data.
void Chunk(std::string &out, const char *type, const std::vector<uint8_t> &data) {
    Put32(out, static_cast<uint32_t>(data.size()));
    std::vector<uint8_t> body(type, type + 4);
    body.insert(body.end(), data.begin(), data.end());
    out.append(reinterpret_cast<const char *>(body.data()), body.size());
    Put32(out, PngEncoder::Crc32(body.data(), body.size()));
}

} // namespace

// The inversion at both ends lets an earlier result be passed in as crc to continue over more
// data. The table is built on the first call.
uint32_t PngEncoder::Crc32(const uint8_t *data, size_t size, uint32_t crc) {
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    crc = ~crc;
    for (size_t i = 0; i < size; ++i)
        crc = table[(crc ^ data[i]) & 0xFFu] ^ (crc >> 8);
    return ~crc;
}

uint32_t PngEncoder::Adler32(const std::vector<uint8_t> &data) {
    uint32_t a = 1, b = 0;
    for (uint8_t byte : data) {
        // Reducing after each byte keeps both sums below 65521, so each fits its 16-bit half of
        // the result.
        a = (a + byte) % 65521u;
        b = (b + a) % 65521u;
    }
    return (b << 16) | a;
}

std::vector<uint8_t> PngEncoder::Deflate(const std::vector<uint8_t> &data, int rowBytes) {
    BitWriter w;
    w.Bits(1, 1); // the last block
    w.Bits(1, 2); // fixed codes
    size_t i = 0;
    while (i < data.size()) {
        int best = 0, bestDistance = 0;
        for (int distance : {4, rowBytes}) {
            int length = MatchLength(data, i, distance);
            // On a tie the pixel distance, tried first, is kept.
            if (length > best) {
                best = length;
                bestDistance = distance;
            }
        }
        if (best >= kMinMatch) {
            WriteMatch(w, best, bestDistance);
            i += static_cast<size_t>(best);
        } else {
            WriteLiteral(w, data[i]);
            ++i;
        }
    }
    // The end-of-block symbol is needed even when data is empty.
    WriteLiteral(w, 256);
    return w.Finish();
}

std::string PngEncoder::Encode(int width, int height, const std::vector<uint8_t> &rgba) {
    const int rowBytes = 1 + width * 4;
    std::vector<uint8_t> raw;
    raw.reserve(static_cast<size_t>(rowBytes) * static_cast<size_t>(height));
    for (int y = 0; y < height; ++y) {
        raw.push_back(0); // no filter
        auto row = rgba.begin() + static_cast<std::ptrdiff_t>(y) * width * 4;
        raw.insert(raw.end(), row, row + width * 4);
    }
    std::vector<uint8_t> zlib = {0x78, 0x01};
    std::vector<uint8_t> deflated = Deflate(raw, rowBytes);
    zlib.insert(zlib.end(), deflated.begin(), deflated.end());
    // Taken over the uncompressed rows, filter bytes included, and stored high byte first.
    uint32_t adler = Adler32(raw);
    for (int shift = 24; shift >= 0; shift -= 8)
        zlib.push_back(static_cast<uint8_t>((adler >> shift) & 0xFF));

    std::string out("\x89PNG\r\n\x1a\n", 8);
    std::vector<uint8_t> header;
    for (int v : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8)
            header.push_back(static_cast<uint8_t>((static_cast<uint32_t>(v) >> shift) & 0xFF));
    // 8 bits per channel, colour type 6 (RGBA), then default compression and filtering, no
    // interlacing.
    header.insert(header.end(), {8, 6, 0, 0, 0});
    Chunk(out, "IHDR", header);
    Chunk(out, "IDAT", zlib);
    Chunk(out, "IEND", {});
    return out;
}

} // namespace placeholder_art
