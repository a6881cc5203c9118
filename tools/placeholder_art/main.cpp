// Writes the placeholder art of the battle bodies (animator controllers under Anim/, PNG frames
// and effect pictures under Tex/) into the asset folder, the same bytes on every run.
#include <cstdio>
#include <string>
#include <vector>

#include "PlaceholderArt.h"
#include "engine/core/CommandLine.h"

int main(int argc, char **argv) {
    engine::CommandLine cli({
        {"help", "", "show this help and exit"},
        {"out", "DIR", "asset folder to write into (default: the source tree's assets/)"},
    });
    if (!cli.Parse(argc, argv)) {
        std::fprintf(stderr, "placeholder_art: %s\n\n%s", cli.error().c_str(), cli.Usage("placeholder_art").c_str());
        return 2;
    }
    if (cli.Has("help")) {
        std::printf("%s", cli.Usage("placeholder_art").c_str());
        return 0;
    }
    std::string out = cli.Value("out").value_or(QUILLON_DEFAULT_ASSET_DIR);
    std::vector<std::string> errors;
    int written = placeholder_art::PlaceholderArt::WriteAll(out, &errors);
    for (const std::string &e : errors)
        std::fprintf(stderr, "placeholder_art: %s\n", e.c_str());
    std::printf("Wrote %d files under %s\n", written, out.c_str());
    return errors.empty() ? 0 : 1;
}
