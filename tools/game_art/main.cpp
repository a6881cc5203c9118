// Makes the game's art (body frames and controllers, crystals, effects, scenes, the UI kit, the
// pictures the tables name) from tools/game_art/catalog.json and the icon copies beside it, and
// writes it into the asset folder; the same files on every run. A catalogue or icon problem is
// one line and exit code 1, with nothing written.
#include <cstdio>
#include <string>
#include <vector>

#include "GameArt.h"
#include "engine/core/CommandLine.h"

int main(int argc, char **argv) {
    engine::CommandLine cli({
        {"help", "", "show this help and exit"},
        {"out", "DIR", "asset folder to write into (default: the source tree's assets/)"},
        {"catalog", "FILE", "art catalogue (default: tools/game_art/catalog.json)"},
        {"icons", "DIR", "folder of the icon copies (default: tools/game_art/icons)"},
    });
    if (!cli.Parse(argc, argv)) {
        std::fprintf(stderr, "game_art: %s\n\n%s", cli.error().c_str(), cli.Usage("game_art").c_str());
        return 2;
    }
    if (cli.Has("help")) {
        std::printf("%s", cli.Usage("game_art").c_str());
        return 0;
    }
    std::string out = cli.Value("out").value_or(QUILLON_DEFAULT_ASSET_DIR);
    std::string catalogFile = cli.Value("catalog").value_or(game_art::DefaultCatalogFile().string());
    std::string iconFolder = cli.Value("icons").value_or(game_art::DefaultIconFolder().string());
    std::string error;
    std::optional<game_art::ArtCatalog> catalog = game_art::ArtCatalog::Load(catalogFile, &error);
    if (!catalog) {
        std::fprintf(stderr, "game_art: %s\n", error.c_str());
        return 1;
    }
    game_art::IconSet icons(iconFolder);
    game_art::GameArt art(*catalog, icons);
    std::vector<game_art::GameArt::File> files;
    if (!art.Build(files)) {
        std::fprintf(stderr, "game_art: %s\n", art.error().c_str());
        return 1;
    }
    std::vector<std::string> errors;
    int written = game_art::GameArt::WriteAll(out, files, &errors);
    for (const std::string &e : errors)
        std::fprintf(stderr, "game_art: %s\n", e.c_str());
    std::printf("Wrote %d files under %s\n", written, out.c_str());
    return errors.empty() ? 0 : 1;
}
