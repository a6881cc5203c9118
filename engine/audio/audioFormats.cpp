/*
 * Finds the rate, channel count and length of a WAV or Ogg Vorbis file from its headers, and
 * builds WAV files from samples. ReadAudioInfo picks a reader by the leading signature; ReadWav
 * walks the chunk list, while ReadOgg combines the Vorbis header near the start with the last page
 * near the end. The readers check bounds before using the little-endian helpers, which do no
 * checking of their own, and they report problems through Fail.
 */
#include "engine/audio/audioFormats.h"

namespace engine {

namespace {

// Reads four little-endian bytes; the caller must ensure that at + 4 is within b. Going through
// uint8_t stops a char of 0x80 or more from being sign-extended into the higher bytes.
uint32_t U32(std::string_view b, size_t at) {
    return static_cast<uint32_t>(static_cast<uint8_t>(b[at])) | static_cast<uint32_t>(static_cast<uint8_t>(b[at + 1])) << 8 |
           static_cast<uint32_t>(static_cast<uint8_t>(b[at + 2])) << 16 |
           static_cast<uint32_t>(static_cast<uint8_t>(b[at + 3])) << 24;
}

uint16_t U16(std::string_view b, size_t at) {
    return static_cast<uint16_t>(static_cast<uint8_t>(b[at]) | static_cast<uint8_t>(b[at + 1]) << 8);
}

uint64_t U64(std::string_view b, size_t at) { return static_cast<uint64_t>(U32(b, at)) | static_cast<uint64_t>(U32(b, at + 4)) << 32; }

// Lets a reader record the reason and return nullopt in one statement; error may be null.
std::optional<AudioInfo> Fail(std::string *error, const char *why) {
    if (error)
        *error = why;
    return std::nullopt;
}

// Counts and rates beyond these are not audio the game could have made.
constexpr int kMaxChannels = 8;
constexpr int kMaxFrequency = 384000;
// Bounds the walk, so that a file made of countless tiny chunks is given up after 64 of them.
constexpr int kMaxWavChunks = 64;

std::optional<AudioInfo> ReadWav(std::string_view b, std::string *error) {
    std::optional<AudioInfo> info;
    int blockAlign = 0;
    // The chunks start after the 12 bytes of "RIFF", file size and "WAVE".
    size_t at = 12;
    for (int chunk = 0; chunk < kMaxWavChunks && at + 8 <= b.size(); ++chunk) {
        std::string_view id = b.substr(at, 4);
        // Held in 64 bits, so that adding the padding byte to a size near the 32-bit limit cannot
        // wrap.
        uint64_t size = U32(b, at + 4);
        size_t body = at + 8;
        if (id == "fmt ") {
            if (size < 16 || body + 16 > b.size())
                return Fail(error, "WAV format chunk is cut short");
            uint16_t format = U16(b, body);
            int channels = U16(b, body + 2);
            // A rate too large for int turns negative here and is then rejected by the range check
            // below.
            int frequency = static_cast<int>(U32(b, body + 4));
            blockAlign = U16(b, body + 12);
            int bits = U16(b, body + 14);
            // 1 PCM, 3 IEEE float, 0xFFFE extensible (which wraps either).
            if (format != 1 && format != 3 && format != 0xFFFE)
                return Fail(error, "WAV is compressed; only PCM and float WAV are read");
            if (channels < 1 || channels > kMaxChannels || frequency < 1 || frequency > kMaxFrequency || bits < 8 ||
                bits > 64 || blockAlign < 1)
                return Fail(error, "WAV format values are out of range");
            // The frame count stays 0 until the data chunk gives its size.
            info = AudioInfo{frequency, channels, 0};
        } else if (id == "data") {
            if (!info)
                return Fail(error, "WAV data comes before its format");
            // A streaming writer may leave the size unset; the data then runs to the end of the file.
            uint64_t available = b.size() - body;
            if (size > available)
                size = available;
            // blockAlign is the bytes of one frame and was checked to be at least 1 before info
            // was set. For 16-bit stereo it is 4, so 400 data bytes give 100 frames; a partial
            // frame at the end is dropped.
            info->frames = static_cast<int64_t>(size / static_cast<uint64_t>(blockAlign));
            return info;
        }
        // RIFF chunks are padded to an even size that the size field leaves out: a 5-byte chunk at
        // 12 has its body at 20, and the next chunk starts at 26.
        at = body + size + (size & 1);
    }
    return Fail(error, "WAV has no data chunk");
}

std::optional<AudioInfo> ReadOgg(std::string_view b, std::string *error) {
    // The Vorbis identification header sits in the first page: 0x01 "vorbis", version, channels, rate.
    size_t id = b.substr(0, 512).find("\x01vorbis");
    // Sixteen bytes are needed from the match: 7 of signature, 4 of version, 1 channel count and 4
    // of sample rate.
    if (id == std::string_view::npos || id + 16 > b.size())
        return Fail(error, "Ogg file holds no Vorbis stream");
    int channels = static_cast<uint8_t>(b[id + 11]);
    int frequency = static_cast<int>(U32(b, id + 12));
    if (channels < 1 || channels > kMaxChannels || frequency < 1 || frequency > kMaxFrequency)
        return Fail(error, "Vorbis header values are out of range");
    // The granule position of the last page is the stream's length in sample frames.
    size_t last = b.rfind("OggS");
    // The granule position is 8 bytes at offset 6 of a page, so the page must have at least 14
    // bytes.
    if (last == std::string_view::npos || last + 14 > b.size())
        return Fail(error, "Ogg file has no complete page");
    uint64_t granule = U64(b, last + 6);
    // The limit is one day at the highest accepted rate. It also turns away a granule of all one
    // bits, which Ogg uses for a page on which no packet ends, and keeps the later cast to int64_t
    // in range.
    if (granule > static_cast<uint64_t>(kMaxFrequency) * 60 * 60 * 24)
        return Fail(error, "Ogg length is out of range");
    return AudioInfo{frequency, channels, static_cast<int64_t>(granule)};
}

void PutU32(std::string &out, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

void PutU16(std::string &out, uint16_t v) {
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>((v >> 8) & 0xFF));
}

}  // namespace

std::optional<AudioInfo> ReadAudioInfo(std::string_view bytes, std::string *error) {
    if (bytes.size() >= 12 && bytes.substr(0, 4) == "RIFF" && bytes.substr(8, 4) == "WAVE")
        return ReadWav(bytes, error);
    if (bytes.size() >= 4 && bytes.substr(0, 4) == "OggS")
        return ReadOgg(bytes, error);
    return Fail(error, "not a WAV or Ogg file");
}

std::string EncodeWav(const std::vector<int16_t> &interleaved, int frequency, int channels) {
    uint32_t dataSize = static_cast<uint32_t>(interleaved.size() * 2);
    std::string out;
    out.reserve(44 + dataSize);
    out += "RIFF";
    // The RIFF size leaves out its own 8 bytes of tag and size: 44 header bytes plus the data,
    // minus 8.
    PutU32(out, 36 + dataSize);
    out += "WAVEfmt ";
    PutU32(out, 16);
    PutU16(out, 1);
    PutU16(out, static_cast<uint16_t>(channels));
    PutU32(out, static_cast<uint32_t>(frequency));
    // Bytes per second: 44100 Hz stereo gives 44100 * 2 * 2 = 176400.
    PutU32(out, static_cast<uint32_t>(frequency * channels * 2));
    PutU16(out, static_cast<uint16_t>(channels * 2));
    PutU16(out, 16);
    out += "data";
    PutU32(out, dataSize);
    for (int16_t s : interleaved)
        PutU16(out, static_cast<uint16_t>(s));
    return out;
}

}  // namespace engine
