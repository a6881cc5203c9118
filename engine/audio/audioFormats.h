#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Reading the header of audio files (PCM WAV, Ogg Vorbis) without decoding them, so that every audio
// backend, the silent one included, knows a clip's length; and writing 16-bit PCM WAV.
namespace engine {

struct AudioInfo {
    int frequency = 0;
    int channels = 0;
    // Sample frames (one sample per channel each).
    int64_t frames = 0;

    double length() const { return frequency > 0 ? static_cast<double>(frames) / frequency : 0.0; }
};

// The format of a WAV ("RIFF" ... "WAVE", PCM or IEEE float) or Ogg Vorbis file; nullopt with the
// reason in error when the bytes are neither or are malformed.
std::optional<AudioInfo> ReadAudioInfo(std::string_view bytes, std::string *error = nullptr);

// A complete 16-bit PCM WAV file of interleaved samples.
std::string EncodeWav(const std::vector<int16_t> &interleaved, int frequency, int channels);

}  // namespace engine
