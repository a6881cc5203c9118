#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/BaseBuffModel.h"
#include "data/SkillResourceModel.h"

// The own side's authored content: the hero and guard careers, the skills they cast, the buffs
// those skills give, the bodies of their missiles, sparks and effects and their behaviour trees.
// One table drives everything; `own_content` writes it all into the asset folder.
namespace owncontent {

struct Career {
    int type = 0;
    const char *slug = "";
    bool hero = false;
    // The spark drawn on a victim and the hit sound: one of the art's weapon kinds.
    const char *weapon = "";
    // The missile picture of a ranged normal attack; empty for a melee one.
    const char *missile = "";
    float attackRange = 2.0f;
    float alertRange = 8.0f;
    // Seconds between normal attacks.
    float interval = 1.2f;
};

const std::vector<Career> &Careers();
const Career *FindCareer(int type);

// Skill ids: type * 10 for the normal attack, + 1 for the special skill, + 2 and + 3 for the two
// skill-bar skills.
int NormalSkill(int type);
int SpecialSkill(int type);
int BarSkill(int type, int which);
// The four skills an awakening talent puts in place of the special one (levels 1 to 4); empty
// for a career without an awakening skill.
std::vector<int> AwakeningSkills(int type);

// What the character screens show of a skill: slot 0 is the special skill (its awakening forms
// share it), 1 and 2 the skill-bar skills. The texts sit in the career's block of
// "config/translate" (its name is the block's first id, so 3100 for career 100).
struct SkillFace {
    std::string icon;
    int nameText = 0;
    int descriptionText = 0;
};
SkillFace FaceOf(const Career &career, int slot);

// The summoned wolf's normal attack.
constexpr int kWolfBite = 3019;

// Buffs the skills give.
constexpr int kFury = 30000;      // attack up
constexpr int kStun = 30010;      // no action, then a short slow
constexpr int kStoneSkin = 30011; // defence up
constexpr int kShock = 30020;     // the lightning's damage
constexpr int kHaste = 30021;     // speed up
constexpr int kRally = 30030;     // allies' attack up
constexpr int kSlow = 30040;      // speed down
constexpr int kBurn = 30050;      // damage over time
constexpr int kHeal = 30051;      // hit points back at once
constexpr int kMendHalo = 30060;  // a halo handing out kMendPulse
constexpr int kMendPulse = 30061; // a little healing
constexpr int kKeenEye = 30070;   // critical chance up
constexpr int kSteadfast = 30080; // immune to control
constexpr int kFrostHalo = 30090; // a halo slowing enemies
constexpr int kSunder = 30100;    // defence down
constexpr int kCleanse = 30110;   // ends the harmful buffs

// The crystal's upgrades, cast by its upgrade popup: special skills 1 to 3 are the first line
// (the crystal and the team mended, more at each level), 4 to 6 the second (a shock ring around
// the crystal, wider and harder at each level). Special skill i of the crystal has id 9000 + i.
int CrystalUpgradeSkill(int index);
constexpr int kCrystalUpgrades = 6;
constexpr int kCrystalMend = 30120; // + level - 1: hit points back at once, more at each level
std::vector<SkillResourceModel> CrystalUpgradeSkills();
std::vector<std::unique_ptr<BaseBuffModel>> CrystalUpgradeBuffs();

// Asset paths of the bodies the skills name.
std::string HitSpark(const std::string &weapon);
std::string MissileBody(const std::string &picture);
std::string AreaBody(const std::string &kind);
std::string LaserBody(const std::string &colour);
std::string SummonBody();
std::string BuffEffect(const std::string &kind);
std::string TreePath(const Career &career);
std::string SummonTreePath();

std::vector<SkillResourceModel> Skills();
std::vector<std::unique_ptr<BaseBuffModel>> Buffs();

// The crystal's counter skill: a near enemy that strikes the crystal is struck back. It is the
// crystal's first special skill, the one a hit casts.
constexpr int kCrystalCounter = 9000;
// The crystal bodies the scenes stand on the field.
std::vector<std::string> CrystalBodies();

} // namespace owncontent
