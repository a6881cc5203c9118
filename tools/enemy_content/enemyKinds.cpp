/*
 * Holds the roster of enemy kinds as one table, grouped by element. enemySkills.cpp and
 * enemyTrees.cpp take a row at a time and derive skills, paths and tree settings from it. The type
 * number is the key: it goes into skill ids, and AddSpecials switches on it and names summoned
 * kinds by it, so renumbering a row here means changing that switch too.
 */
#include "enemyKinds.h"

namespace enemykinds {

// The table is built on the first call and lives until the program ends, so callers may keep
// references to its rows.
const std::vector<Kind> &All() {
    // Values are matched to the fields of Kind by position, and trailing ones left out keep their
    // defaults. goblin_spearman has to spell out 0, 0, false just to get to its reach of 1.6. A
    // new field belongs at the end of Kind, or these rows shift.
    static const std::vector<Kind> kinds = {
        // Wind.
        {1, "goblin_scout", Role::Melee, "sword", "", "wind"},
        {2, "goblin_spearman", Role::Melee, "spear", "", "wind", 0, 0, false, 1.6f},
        {3, "wind_wolf", Role::Melee, "claw", "", "wind"},
        {4, "harpy", Role::Ranged, "bow", "arrow", "wind"},
        {5, "goblin_shieldbearer", Role::Shield, "blunt", "", "wind"},
        {6, "goblin_shaman", Role::Caster, "magic", "", "wind"},
        {7, "storm_ogre", Role::Elite, "blunt", "", "wind", kDazeBuff, 30, false, 1.8f},
        {15, "tempest_lord", Role::Boss, "magic", "magic_orb", "wind", 0, 0, false, 2.4f},
        // Fire.
        {16, "ember_imp", Role::Melee, "fire", "", "fire", kBurnBuff, 30, true, 1.2f, true},
        {17, "lava_hound", Role::Melee, "claw", "", "fire", kBurnBuff, 20},
        {18, "fire_bat", Role::Ranged, "fire", "fireball", "fire", kBurnBuff, 25},
        {19, "magma_shieldbearer", Role::Shield, "blunt", "", "fire"},
        {20, "flame_caster", Role::Caster, "fire", "", "fire", kBurnBuff, 50},
        {21, "inferno_brute", Role::Elite, "fire", "", "fire", kBurnBuff, 40, false, 1.8f},
        {26, "blaze_king", Role::Boss, "fire", "fireball", "fire", kBurnBuff, 50, false, 2.4f},
        // Ice.
        {27, "frost_goblin", Role::Melee, "ice", "", "ice", kChillBuff, 25},
        {28, "snow_wolf", Role::Melee, "claw", "", "ice", kChillBuff, 15},
        {29, "ice_wraith", Role::Ranged, "ice", "iceball", "ice", kChillBuff, 40},
        {30, "glacier_guard", Role::Shield, "blunt", "", "ice"},
        {31, "frost_witch", Role::Caster, "ice", "", "ice", kChillBuff, 60},
        {32, "yeti", Role::Elite, "blunt", "", "ice", kChillBuff, 40, false, 1.8f},
        {36, "frost_titan", Role::Boss, "ice", "iceball", "ice", kChillBuff, 50, false, 2.4f},
        // Earth.
        {37, "mud_golem", Role::Melee, "blunt", "", "earth", kWeakenBuff, 20, false, 1.4f, true},
        {38, "stone_beetle", Role::Burrower, "claw", "", "earth"},
        {39, "sand_wasp", Role::Ranged, "bow", "arrow", "earth", kWeakenBuff, 20},
        {40, "rock_shieldbearer", Role::Shield, "blunt", "", "earth"},
        {41, "earth_shaman", Role::Caster, "blunt", "rock", "earth", kDazeBuff, 20},
        {42, "cave_troll", Role::Elite, "blunt", "", "earth", kDazeBuff, 30, false, 1.8f},
        {43, "quake_giant", Role::Elite, "blunt", "", "earth", kDazeBuff, 40, false, 1.8f},
        {50, "earth_colossus", Role::Boss, "blunt", "rock", "earth", kDazeBuff, 30, false, 2.4f},
    };
    return kinds;
}

} // namespace enemykinds
