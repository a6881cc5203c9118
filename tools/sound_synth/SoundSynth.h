#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "soundCatalog.h"

namespace sound_synth {

// Makes the game's placeholder sounds: short effects and looping music, mono 16-bit PCM. The output
// depends only on the seed and the sound's path: all arithmetic is plain IEEE float and double
// (the sine comes from a table built by a series, envelopes from additions), so the same seed gives
// the same bytes on every machine.
class SoundSynth {
public:
    static constexpr int kFrequency = 22050;
    static constexpr uint64_t kDefaultSeed = 7;

    explicit SoundSynth(uint64_t seed = kDefaultSeed);

    // The samples of one catalogue entry.
    std::vector<int16_t> Render(const SoundEntry &entry) const;
    // A complete WAV file of one entry.
    std::string RenderWav(const SoundEntry &entry) const;
    // Writes every catalogue entry as folder/<path>.wav, creating folders; returns the number of
    // files written and appends a line per failure to errors.
    int WriteAll(const std::filesystem::path &folder, std::vector<std::string> *errors) const;

private:
    uint64_t _seed;
};

}  // namespace sound_synth
