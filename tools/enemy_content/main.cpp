// Writes the enemy side's content from the tables in this folder: the skill files of every enemy
// kind and of the crystal's counter ("skill/<id>"), the buffs they give ("buff/<id>"), the
// behaviour trees with their tamed variants ("AI/enemy/<slug>", "...Xunhua"), the effect bodies
// the skills name ("Go/enemy/...") and the skill settings of the enemy and crystal bodies. Run it
// after changing a table: `build/enemy_content` (or `--assets DIR` for another asset folder).
#include <cstdio>
#include <filesystem>

#include "enemyContent.h"
#include "engine/core/CommandLine.h"

namespace fs = std::filesystem;

int main(int argc, char **argv) {
    engine::CommandLine cli({
        {"help", "", "show this help and exit"},
        {"assets", "DIR", "asset folder to write into (default: the source tree's assets)"},
    });
    if (!cli.Parse(argc, argv)) {
        std::fprintf(stderr, "enemy_content: %s\n\n%s", cli.error().c_str(), cli.Usage("enemy_content").c_str());
        return 2;
    }
    if (cli.Has("help")) {
        std::printf("%s", cli.Usage("enemy_content").c_str());
        return 0;
    }
    fs::path assets = cli.Has("assets") ? fs::path(*cli.Value("assets"))
                                        : fs::path(QUILLON_SOURCE_TOOLS_DIR).parent_path() / "assets";
    return enemycontent::Write(assets) ? 0 : 1;
}
