#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "Canvas.h"

namespace game_art {

// How a body moves: walkers stride, hovering and flying bodies float above their feet, beasts
// gallop low, giants stomp.
enum class Motion { Walker, Hover, Flyer, Beast, Giant };

// One character body: its template path, the icon of its silhouette, its colour and its height
// in pixels (100 to a world unit; the feet stand on the bottom row).
struct BodyEntry {
    std::string path;
    std::string icon;
    Rgba tint;
    int height = 120;
    Motion motion = Motion::Walker;
    // The hit and strike look and sound: sword, spear, blunt, bow, gun, magic or claw.
    std::string weapon;
    bool entrance = false;
    bool boss = false;
    bool enemy = false;
    // A grower: it has the swelling clip "skill2".
    bool grows = false;
    // The file name under its folder ("pc", "goblin_scout").
    std::string Name() const;
};

struct SceneEntry {
    std::string name; // Feng, Huo, Bing, Tu
    std::string crystal;
    Rgba crystalTint, ground, groundDark, edge, sky, skyLow, hills, propTint;
    std::vector<std::string> props;
};

struct CrystalEntry {
    std::string path;
    Rgba tint;
};

struct TalentEntry {
    int type = 0;
    std::string icon;
    Rgba tint;
};

struct IconEntry {
    std::string key;
    std::string icon;
    Rgba tint;
    int size = 64;
};

// The art catalogue (tools/game_art/catalog.json): every icon the art uses and its tint, the
// bodies, the scenes and the talents. Load reports the first problem in error.
struct ArtCatalog {
    std::string iconPackage, iconVersion;
    std::string crystalIcon;
    std::vector<BodyEntry> bodies; // careers first, then enemies
    std::vector<SceneEntry> scenes;
    std::vector<CrystalEntry> crystals; // the scenes' crystals first
    std::vector<TalentEntry> talents;
    std::vector<IconEntry> icons;

    static std::optional<ArtCatalog> Load(const std::filesystem::path &file, std::string *error);
    // Every icon name the catalogue uses, sorted, once each.
    std::vector<std::string> IconNames() const;
};

// The catalogue and the icon folder in the source tree.
std::filesystem::path DefaultCatalogFile();
std::filesystem::path DefaultIconFolder();

} // namespace game_art
