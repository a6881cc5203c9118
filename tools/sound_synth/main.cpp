// Writes the game's placeholder sounds as WAV files under the asset folder (audio/...), the same
// bytes for the same seed. Real recordings can replace any of them under the same path.
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "SoundSynth.h"
#include "engine/core/CommandLine.h"

int main(int argc, char **argv) {
    engine::CommandLine cli({
        {"help", "", "show this help and exit"},
        {"out", "DIR", "asset folder to write into (default: the source tree's assets/)"},
        {"seed", "N", "seed of the synthesiser (default: 7)"},
    });
    if (!cli.Parse(argc, argv)) {
        std::fprintf(stderr, "sound_synth: %s\n\n%s", cli.error().c_str(), cli.Usage("sound_synth").c_str());
        return 2;
    }
    if (cli.Has("help")) {
        std::printf("%s", cli.Usage("sound_synth").c_str());
        return 0;
    }
    std::string out = cli.Value("out").value_or(QUILLON_DEFAULT_ASSET_DIR);
    std::optional<long long> seed = cli.IntValue("seed");
    if (!cli.error().empty()) {
        std::fprintf(stderr, "sound_synth: %s\n", cli.error().c_str());
        return 2;
    }
    sound_synth::SoundSynth synth(seed ? static_cast<uint64_t>(*seed) : sound_synth::SoundSynth::kDefaultSeed);
    std::vector<std::string> errors;
    int written = synth.WriteAll(out, &errors);
    for (const std::string &e : errors)
        std::fprintf(stderr, "sound_synth: %s\n", e.c_str());
    std::printf("Wrote %d sounds under %s\n", written, out.c_str());
    return errors.empty() ? 0 : 1;
}
