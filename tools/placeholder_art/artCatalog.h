#pragma once

#include <string>
#include <vector>

#include "Canvas.h"

namespace placeholder_art {

// What a body looks like: its silhouette family, what it carries and how tall it stands (pixels,
// 100 to a world unit). The colour tells the bodies apart.
enum class Shape { Humanoid, Small, Giant, Beast, Beetle, Flyer, Crystal };
enum class Gear { None, Sword, Bow, Staff, Spear, Shield, Gun, Axe };

struct BodyEntry {
    // The body template's asset path; the controller is "Anim/" + path, the frames
    // "Tex/" + path + "/" + clip + "_" + frame.
    const char *path;
    Shape shape;
    Gear gear;
    Rgba colour;
    int height;
    // Plays an entrance clip first.
    bool entrance = false;
};

struct ClipEntry {
    std::string name;
    int frames;
    double length;
    bool loop;
    // How often each frame is listed, in order (empty: once each). The death clip holds its last
    // frame; it loops so the corpse does not stand up again before it is cleared.
    std::vector<int> repeats;
};

// A single picture for an effect body ("Tex/" + key).
enum class StillKind { Shadow, Ring, Star };
struct StillEntry {
    const char *key;
    StillKind kind;
    Rgba colour;
    int width;
    int height;
};

const std::vector<BodyEntry> &BodyCatalog();
const std::vector<StillEntry> &StillCatalog();
// The clips of a body in controller order, the idle clip first.
std::vector<ClipEntry> ClipsOf(const BodyEntry &body);
// The picture size of a body.
int BodyWidth(const BodyEntry &body);

} // namespace placeholder_art
