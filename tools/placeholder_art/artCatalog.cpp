/*
 * Holds the tables that list the placeholder bodies and effect pictures, and works out a body's
 * animation clips and picture width from its row. A caller takes a row from the body table and
 * passes it to the two derivation functions, which read its shape, path, height and entrance flag
 * and keep no state. Both tables are built on first use and handed out by const reference, so
 * those references stay valid until the program ends.
 */
#include "artCatalog.h"

namespace placeholder_art {

namespace {

using S = Shape;
using G = Gear;

} // namespace

// Row order is path, shape, gear, colour, height in pixels, then the entrance flag. Rows that
// leave out the last value get false; the first row alone sets it and so gains the extra clip in
// ClipsOf.
const std::vector<BodyEntry> &BodyCatalog() {
    static const std::vector<BodyEntry> bodies = {
        {"Character/Own/pc", S::Humanoid, G::Sword, {40, 110, 220}, 128, true},
        {"Character/Own/pc_dilong", S::Humanoid, G::Axe, {150, 100, 40}, 128},
        {"Character/Own/pc_tianlong", S::Humanoid, G::Spear, {230, 196, 60}, 128},
        {"Character/Own/shooter", S::Humanoid, G::Bow, {60, 170, 80}, 120},
        {"Character/Own/sniper", S::Humanoid, G::Gun, {30, 110, 60}, 120},
        {"Character/Own/master", S::Humanoid, G::Staff, {140, 60, 200}, 120},
        {"Character/Own/zhaohuanshi", S::Humanoid, G::Staff, {200, 80, 170}, 120},
        {"Character/Own/lieren", S::Humanoid, G::Bow, {200, 120, 40}, 120},
        {"Character/Own/longqishi", S::Humanoid, G::Shield, {180, 40, 40}, 120},
        {"Character/Own/yuanguwuling", S::Humanoid, G::Staff, {60, 180, 170}, 120},
        {"Character/Own/qilongfashi", S::Humanoid, G::Staff, {90, 70, 200}, 120},

        {"Character/Enemy/goblin_scout", S::Small, G::Sword, {110, 160, 60}, 110},
        {"Character/Enemy/goblin_spearman", S::Small, G::Spear, {90, 140, 50}, 120},
        {"Character/Enemy/goblin_shaman", S::Small, G::Staff, {130, 170, 90}, 120},
        {"Character/Enemy/goblin_shieldbearer", S::Small, G::Shield, {80, 120, 40}, 128},
        {"Character/Enemy/ember_imp", S::Small, G::None, {230, 90, 40}, 110},
        {"Character/Enemy/frost_goblin", S::Small, G::Sword, {150, 200, 230}, 120},
        {"Character/Enemy/earth_shaman", S::Humanoid, G::Staff, {140, 110, 70}, 120},
        {"Character/Enemy/flame_caster", S::Humanoid, G::Staff, {220, 60, 30}, 120},
        {"Character/Enemy/frost_witch", S::Humanoid, G::Staff, {120, 170, 230}, 120},
        {"Character/Enemy/magma_shieldbearer", S::Humanoid, G::Shield, {170, 50, 20}, 128},
        {"Character/Enemy/rock_shieldbearer", S::Humanoid, G::Shield, {120, 110, 100}, 128},
        {"Character/Enemy/glacier_guard", S::Humanoid, G::Shield, {170, 220, 240}, 128},
        {"Character/Enemy/mud_golem", S::Giant, G::None, {110, 80, 50}, 120},
        {"Character/Enemy/cave_troll", S::Giant, G::Axe, {100, 120, 110}, 170},
        {"Character/Enemy/inferno_brute", S::Giant, G::Axe, {200, 50, 40}, 170},
        {"Character/Enemy/storm_ogre", S::Giant, G::None, {100, 110, 160}, 170},
        {"Character/Enemy/yeti", S::Giant, G::None, {225, 232, 240}, 170},
        {"Character/Enemy/quake_giant", S::Giant, G::Axe, {130, 90, 60}, 190},
        {"Character/Enemy/blaze_king", S::Giant, G::Sword, {250, 110, 20}, 236},
        {"Character/Enemy/earth_colossus", S::Giant, G::None, {150, 120, 80}, 236},
        {"Character/Enemy/frost_titan", S::Giant, G::Spear, {130, 200, 250}, 236},
        {"Character/Enemy/tempest_lord", S::Giant, G::Staff, {140, 150, 200}, 236},
        {"Character/Enemy/snow_wolf", S::Beast, G::None, {210, 220, 230}, 90},
        {"Character/Enemy/wind_wolf", S::Beast, G::None, {150, 160, 150}, 90},
        {"Character/Enemy/lava_hound", S::Beast, G::None, {200, 70, 30}, 90},
        {"Character/Enemy/stone_beetle", S::Beetle, G::None, {110, 100, 90}, 110},
        {"Character/Enemy/fire_bat", S::Flyer, G::None, {170, 40, 40}, 140},
        {"Character/Enemy/harpy", S::Flyer, G::None, {170, 130, 200}, 140},
        {"Character/Enemy/ice_wraith", S::Flyer, G::None, {160, 220, 250}, 140},
        {"Character/Enemy/sand_wasp", S::Flyer, G::None, {220, 190, 60}, 140},

        {"Character/shuijing/shuijing_feng", S::Crystal, G::None, {120, 230, 200}, 180},
        {"Character/shuijing/shuijing_huo", S::Crystal, G::None, {250, 120, 80}, 180},
        {"Character/shuijing/shuijing_bing", S::Crystal, G::None, {140, 200, 255}, 180},
        {"Character/shuijing/shuijing_tu", S::Crystal, G::None, {210, 170, 100}, 180},
        {"Character/shuijing/shuijing_guang", S::Crystal, G::None, {250, 240, 150}, 180},
    };
    return bodies;
}

// The colours here give a fourth value, and the last two numbers are width then height, so the
// shadow is 80 wide and 24 high. These sizes are used as written; BodyWidth plays no part.
const std::vector<StillEntry> &StillCatalog() {
    static const std::vector<StillEntry> stills = {
        {"Go/dianji/yingzi", StillKind::Shadow, {0, 0, 0, 110}, 80, 24},
        {"Go/state_effect/revive/revive", StillKind::Ring, {120, 255, 140, 210}, 96, 96},
        {"Go/state_effect/crit/crit", StillKind::Star, {255, 220, 40, 255}, 64, 64},
    };
    return stills;
}

// The order of the push_back calls is the order of the result, so a clip must be inserted where
// the controller expects it, with the idle clip kept at the front.
std::vector<ClipEntry> ClipsOf(const BodyEntry &body) {
    std::vector<ClipEntry> clips = {{"daiji", 2, 1.0, true, {}}};
    // Crystals return early with three clips: they neither run nor attack, and neither the enemy
    // nor the entrance clip below can apply to them.
    if (body.shape == Shape::Crystal) {
        clips.push_back({"shouji", 1, 0.3, false, {}});
        // The repeats need one count per frame: the first of the two frames is listed once and the
        // second eleven times, twelve listings over 6.0 seconds.
        clips.push_back({"dead", 2, 6.0, true, {1, 11}});
        return clips;
    }
    clips.push_back({"run", 2, 0.5, true, {}});
    clips.push_back({"pugong01", 2, 0.6, false, {}});
    clips.push_back({"shouji", 1, 0.3, false, {}});
    // The folder in the path decides this, not the shape, so moving a row out of the Enemy folder
    // drops the clip. The path is a plain character pointer and is wrapped in a string to be
    // searched.
    if (std::string(body.path).find("/Enemy/") != std::string::npos)
        clips.push_back({"jitui", 1, 0.4, false, {}});
    clips.push_back({"dead", 2, 6.0, true, {1, 11}});
    // Appended last although it is played first, so that the idle clip keeps its place at the
    // front of the list.
    if (body.entrance)
        clips.push_back({"ruchang", 2, 0.8, false, {}});
    return clips;
}

// Derives the width from the height by a percentage per shape, so four-legged and beetle bodies
// come out wider than they are tall.
int BodyWidth(const BodyEntry &body) {
    // The starting value matters only for a shape without a case below, which then gets the
    // humanoid proportions.
    int percent = 75;
    switch (body.shape) {
    case Shape::Humanoid:
        percent = 75;
        break;
    case Shape::Small:
        percent = 80;
        break;
    case Shape::Giant:
        percent = 85;
        break;
    case Shape::Beast:
        percent = 150;
        break;
    case Shape::Beetle:
        percent = 140;
        break;
    case Shape::Flyer:
        percent = 110;
        break;
    case Shape::Crystal:
        percent = 60;
        break;
    }
    // Multiplying before dividing keeps the integer result close; the fraction is dropped, so 170
    // at 85 percent gives 144.
    int width = body.height * percent / 100;
    // Odd widths go up by one, so the result is even: a height of 90 at 150 percent gives 135 and
    // becomes 136.
    return width + (width & 1);
}

} // namespace placeholder_art
