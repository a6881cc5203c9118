#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "soundCatalog.h"

namespace sound_synth {

// Makes the game's sounds: short effects and seamless eight-second music loops, mono 16-bit PCM,
// each brought to a loudness target (effects louder than music) under a peak ceiling, and the
// catalogue "audio/sounds.json" with every sound's length, peak and loudness as measured. The
// output depends only on the seed and the sound's recipe, so the same seed gives the same bytes.
class SoundSynth {
public:
    static constexpr int kFrequency = 16000;
    static constexpr uint64_t kDefaultSeed = 7;
    static constexpr double kEffectRmsDb = -16.0;
    static constexpr double kMusicRmsDb = -20.0;
    // One decibel of headroom: nothing clips.
    static constexpr double kCeilingDb = -1.0;

    struct File {
        std::string path; // relative to the asset folder, with extension
        std::string bytes;
    };

    explicit SoundSynth(uint64_t seed = kDefaultSeed);

    // The samples of one catalogue entry.
    std::vector<int16_t> Render(const SoundEntry &entry) const;
    // A complete WAV file of one entry.
    std::string RenderWav(const SoundEntry &entry) const;
    // Every file of the catalogue (the WAVs, then "audio/sounds.json"); false with one line in
    // error, and no files, when a recipe is out of range.
    bool Build(const std::vector<SoundEntry> &catalog, std::vector<File> &files, std::string *error) const;
    // Writes every catalogue entry as folder/<path>.wav and the sound catalogue, creating folders;
    // returns the number of sounds written and appends a line per failure to errors. A bad recipe
    // writes nothing.
    int WriteAll(const std::filesystem::path &folder, std::vector<std::string> *errors) const;

private:
    uint64_t _seed;
};

} // namespace sound_synth
