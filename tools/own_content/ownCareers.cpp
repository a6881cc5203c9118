#include <map>

#include "ownContent.h"

namespace owncontent {

const std::vector<Career> &Careers() {
    // Heroes seek enemies over the whole field and walk up to them; guards stay on their slots
    // near the crystal, so they reach most of the field.
    static const std::vector<Career> careers = {
        {100, "pc", true, "sword", "", 2.0f, 20.0f, 1.1f},
        {101, "pc_dilong", true, "blunt", "", 2.0f, 20.0f, 1.5f},
        {102, "pc_tianlong", true, "spear", "", 2.4f, 20.0f, 0.9f},
        {200, "shooter", false, "bow", "arrow", 12.0f, 12.0f, 1.0f},
        {201, "sniper", false, "gun", "bullet", 14.0f, 14.0f, 1.8f},
        {300, "master", false, "magic", "magic_orb", 11.0f, 11.0f, 1.4f},
        {301, "zhaohuanshi", false, "magic", "magic_orb", 11.0f, 11.0f, 1.5f},
        {400, "lieren", false, "bow", "arrow", 13.0f, 13.0f, 0.9f},
        {401, "longqishi", false, "fire", "fireball", 11.0f, 11.0f, 1.6f},
        {500, "yuanguwuling", false, "ice", "iceball", 11.0f, 11.0f, 1.4f},
        {501, "qilongfashi", false, "fire", "fireball", 12.0f, 12.0f, 1.5f},
    };
    return careers;
}

const Career *FindCareer(int type) {
    for (const Career &c : Careers())
        if (c.type == type)
            return &c;
    return nullptr;
}

int NormalSkill(int type) {
    return type * 10;
}
int SpecialSkill(int type) {
    return type * 10 + 1;
}
int BarSkill(int type, int which) {
    return type * 10 + 1 + which;
}

std::vector<int> AwakeningSkills(int type) {
    // The ids the awakening talents name; career 101's talent raises the taming chance instead.
    static const std::map<int, int> first = {{100, 10004}, {102, 10204}, {200, 20007}, {201, 20114}, {300, 20205},
                                             {301, 20705}, {400, 20507}, {401, 20608}, {500, 20305}, {501, 20405}};
    auto it = first.find(type);
    if (it == first.end())
        return {};
    return {it->second, it->second + 1, it->second + 2, it->second + 3};
}

SkillFace FaceOf(const Career &career, int slot) {
    // The special skill wears the career's skill-button badge; the skill-bar skills wear the
    // talent badge of their effect (healing, shout, wings, snail, crossed swords, bloody sword,
    // roots, hourglass, wound, feather, shield by the talent type).
    static const std::map<int, std::pair<int, int>> badges = {
        {100, {4, 1}}, {101, {6, 5}}, {102, {8, 9}},  {200, {4, 1}}, {201, {3, 5}},  {300, {0, 8}},
        {301, {0, 2}}, {400, {4, 8}}, {401, {10, 5}}, {500, {3, 0}}, {501, {5, 10}},
    };
    SkillFace face;
    const int block = 3000 + career.type / 100 * 100 + career.type % 100 * 10;
    face.nameText = block + 3 + 2 * slot;
    face.descriptionText = face.nameText + 1;
    auto badge = badges.find(career.type);
    if (slot == 0 || badge == badges.end())
        face.icon = std::string("Tex/UI/Character/skill/") + career.slug;
    else
        face.icon =
            "Tex/UI/TalentView/talent/" + std::to_string(slot == 1 ? badge->second.first : badge->second.second) + "_1";
    return face;
}

std::string HitSpark(const std::string &weapon) {
    return "Go/own/hit/" + weapon;
}
std::string MissileBody(const std::string &picture) {
    return "Go/own/missile/" + picture;
}
std::string AreaBody(const std::string &kind) {
    return "Go/own/area/" + kind;
}
std::string LaserBody(const std::string &colour) {
    return "Go/own/laser/" + colour;
}
std::string SummonBody() {
    return "Character/Own/Call/spirit_wolf";
}
std::string SummonTreePath() {
    return "AI/own/spirit_wolf";
}
std::string TreePath(const Career &career) {
    return std::string("AI/own/") + career.slug;
}

} // namespace owncontent
