#pragma once

#include <string>
#include <vector>

// The enemy kinds the content generator writes skills, trees and body settings for: one row per
// row of config/enemy_property, keyed by its enemy type.
namespace enemykinds {

// How a kind fights; it picks the tree shape and the normal attack.
enum class Role {
    Melee,    // walks to the nearest defender and strikes it
    Ranged,   // stays back and shoots a missile at a guard or the crystal
    Caster,   // stays back and drops a warned area on a guard or the crystal
    Shield,   // a melee shield unit that braces its neighbours and takes another body once broken
    Burrower, // bursts out of the ground under the defenders once, then fights in melee
    Elite,    // a big melee kind with a slower heavy special
    Boss,     // a chapter's last enemy, with its own skill set
};

struct Kind {
    int type = 0;
    std::string slug;
    Role role = Role::Melee;
    // Hit spark and hit sound family ("sword", "fire", ...).
    std::string spark;
    // Missile picture for ranged kinds ("arrow", "fireball", ...); empty for the others.
    std::string missile;
    // The element of the kind's magic: "wind", "fire", "ice" or "earth".
    std::string element;
    // Buff its hits give (0 for none) and the chance, percent.
    int hitBuff = 0;
    float hitBuffRate = 0.0f;
    // A death skill: the kind bursts when it dies.
    bool burstsOnDeath = false;
    // Reach of the normal attack, in units.
    float reach = 1.2f;
    // A grower: badly hurt, it swells to a bigger, harder-hitting body once.
    bool grows = false;
};

const std::vector<Kind> &All();

// Skill ids: 60000 + type * 100 + slot.
constexpr int kNormalSlot = 1;
constexpr int kSpecialSlot = 2;
constexpr int kSecondSlot = 3;
constexpr int kThirdSlot = 4;
constexpr int kFourthSlot = 5;
constexpr int kBlockSlot = 6;
constexpr int kGrowSlot = 7;
constexpr int kDeathSlot = 9;
inline int SkillId(int type, int slot) {
    return 60000 + type * 100 + slot;
}

// Buffs the enemy skills give.
constexpr int kBurnBuff = 40001;
constexpr int kChillBuff = 40002;
constexpr int kDazeBuff = 40003;
constexpr int kGuardUpBuff = 40004;
constexpr int kRageBuff = 40005;
constexpr int kWeakenBuff = 40006;
constexpr int kShockBuff = 40007;
constexpr int kGrownBuff = 40008;

} // namespace enemykinds
