/*
 * Builds the JSON documents and table text of the own content in memory; the code here opens no
 * file, and callers get path and content pairs, an edited body or new text. Small helpers shape
 * components, curves and tree nodes, which the Add functions and the tree builder nest into whole
 * bodies. The wiring functions then put the matching tree paths and skill ids into existing
 * character bodies. Both sides take paths and ids from the same shared functions, so a reference
 * and the file it names stay in step. Ordered JSON keeps keys in insertion order, so the order of
 * the initialisers is the order of the output.
 */
#include "ownFiles.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "ownContent.h"

namespace owncontent {

namespace {

using json = nlohmann::ordered_json;

json Vec(float x, float y, float z) {
    return json::array({x, y, z});
}

json Sprite(const std::string &sprite, int order) {
    return {{"type", "SpriteRenderer"}, {"fields", {{"sprite", sprite}, {"sortingOrder", order}}}};
}

json Animator(const std::string &controller) {
    return {{"type", "Animator"}, {"fields", {{"controller", controller}}}};
}

// The idle entry refers to the clip by its name, so the two strings must stay equal.
json Clip(const std::vector<std::string> &frames, float length) {
    json controller;
    controller["clips"] = json::array({{{"frames", frames}, {"length", length}, {"loop", true}, {"name", "daiji"}}});
    controller["idle"] = "daiji";
    return controller;
}

json Curve(std::vector<std::array<float, 4>> keys) {
    json list = json::array();
    for (const auto &k : keys)
        list.push_back(json::array({k[0], k[1], k[2], k[3]}));
    return {{"keys", list}};
}

// A spark that plays its three frames on a victim.
void AddHitSpark(std::vector<JsonFile> &out, const std::string &weapon) {
    // The path goes in without an extension where one body refers to another and with ".json"
    // where the file itself is named, here and in the other builders.
    std::string path = HitSpark(weapon);
    std::vector<std::string> frames;
    for (int f = 0; f < 3; ++f)
        frames.push_back("Tex/Go/effect/hit_" + weapon + "_" + std::to_string(f));
    out.push_back({"Anim/" + path + ".json", Clip(frames, 0.3f)});
    json body = {{"name", "Body"}, {"components", json::array({Sprite(frames[0], 400), Animator("Anim/" + path)})}};
    out.push_back({path + ".json", {{"name", weapon}, {"children", json::array({body})}}});
}

// A homing missile: the flight turns the root to look along its path (+z), so the picture lies
// on a child turned to face the camera with its +x along the flight.
void AddMissile(std::vector<JsonFile> &out, const std::string &picture) {
    // The peak height of the flight curve: a bullet flies almost flat, an arrow climbs highest,
    // and other pictures take the middle value.
    float arc = picture == "bullet" ? 0.03f : picture == "arrow" ? 0.18f : 0.1f;
    // The three keys follow the parabola 4 * arc * t * (1 - t): zero at both ends, arc at t = 0.5,
    // with slopes of 4 * arc and -4 * arc at the ends. For an arrow that is a peak of 0.18 and
    // slopes of 0.72 and -0.72, so changing arc alone keeps the curve smooth.
    json flight = {{"type", "MissileMoveController"},
                   {"fields",
                    {{"moveType", "bessel"},
                     {"curveY", Curve({{0, 0, 4 * arc, 4 * arc}, {0.5f, arc, 0, 0}, {1, 0, -4 * arc, -4 * arc}})}}}};
    // The socket finds its object by name, so "Tip" must match the child built below.
    json sockets = {{"type", "SocketController"}, {"fields", {{"socketList", json::array({{{"ref", "Tip"}}})}}}};
    json picture_ = {{"name", "Picture"},
                     {"transform", {{"rotation", Vec(0, -90, 0)}}},
                     {"components", json::array({Sprite("Tex/Go/missile/" + picture, 450)})}};
    // The tip sits 0.3 along +z, the flight direction, and so ahead of the root. It hangs on the
    // root and not on the picture, whose quarter turn would otherwise swing it off the path.
    json tip = {{"name", "Tip"}, {"transform", {{"position", Vec(0, 0, 0.3f)}}}};
    out.push_back({MissileBody(picture) + ".json",
                   {{"name", picture}, {"components", json::array({sockets, flight})}, {"children", {picture_, tip}}}});
}

// A buff's picture at the holder's feet (or above its head for a stun).
void AddBuffEffect(std::vector<JsonFile> &out, const std::string &kind) {
    // Only the shield gets an offset, 0.7 up; the other kinds, stun included, have no transform of
    // their own here.
    json picture = {{"name", "Picture"}, {"components", json::array({Sprite("Tex/Go/buff/" + kind, 350)})}};
    if (kind == "shield")
        picture["transform"] = {{"position", Vec(0, 0.7f, 0)}};
    out.push_back({BuffEffect(kind) + ".json", {{"name", kind}, {"children", json::array({picture})}}});
}

// An area's ring on the ground, tinted by its element, under the characters.
void AddArea(std::vector<JsonFile> &out, const std::string &kind, const std::string &colour, float scale) {
    // The strongly negative order puts the ring below the other effects built here, which run from
    // 350 for buffs through 400 for sparks and 450 for missiles to 460 for lasers.
    json sprite = Sprite("Tex/Go/warning/circle", -900);
    sprite["fields"]["color"] = colour;
    json picture = {
        {"name", "Picture"}, {"transform", {{"scale", Vec(scale, scale, 1)}}}, {"components", json::array({sprite})}};
    out.push_back({AreaBody(kind) + ".json", {{"name", kind}, {"children", json::array({picture})}}});
}

// The beam is a line on a child object, and the controller on the root reaches it by the child's
// name and component type. Renaming "Beam" means changing both places.
void AddLaser(std::vector<JsonFile> &out, const std::string &colour) {
    json line = {{"type", "LineRenderer"},
                 {"fields",
                  {{"useWorldSpace", true},
                   {"startWidth", 0.28f},
                   {"endWidth", 0.2f},
                   {"texture", "Tex/Go/laser/" + colour},
                   {"sortingOrder", 460}}}};
    json beam = {{"name", "Beam"}, {"components", json::array({line})}};
    json controller = {
        {"type", "LaserController"},
        {"fields",
         {{"lineRendererList", json::array({{{"ref", "Beam"}, {"component", "LineRenderer"}}})}, {"speed", 2.0f}}}};
    out.push_back({LaserBody(colour) + ".json",
                   {{"name", colour}, {"components", json::array({controller})}, {"children", {beam}}}});
}

// A null argument, the default, leaves the "fields" key out altogether instead of writing an empty
// one.
json TaskNode(const std::string &task, json fields = nullptr) {
    json node = {{"task", task}};
    if (!fields.is_null())
        node["fields"] = std::move(fields);
    return node;
}

// A braced list of nodes passed as children becomes a JSON array, because its elements are objects
// and not pairs that start with a string.
json Composite(const std::string &type, json children) {
    return {{"type", type}, {"children", std::move(children)}};
}

json Cast(int skill, float interval, float start, bool random) {
    return TaskNode("PlaySkillInIntervel", {{"skillID", skill},
                                            {"intervel", interval},
                                            {"startTime", start},
                                            {"isRandomIntervel", random},
                                            {"isRefreshIntervelWhenMove", false}});
}

// Dead or held: idle. The hero obeys a tap move and a waiting tap skill first. With a target
// (the player's choice or the nearest in sight) in reach: the skill-bar skills when they are
// ready, else the normal attack; out of reach the hero walks up, a guard waits.
json Tree(const Career &c) {
    // Held comes first under the root selector, which takes the first child that does not fail, so
    // a dead or controlled character gets no further than idling.
    json held =
        Composite("Sequence", {Composite("Selector", {TaskNode("IsDead"), TaskNode("IsInControl")}), TaskNode("Idle")});
    // Order is priority: special, first bar skill, second bar skill, then the normal attack. The
    // staggered start times of 4, 6 and 8 keep the big skills from all coming due at the opening
    // of a fight.
    json casts = json::array();
    casts.push_back(Cast(SpecialSkill(c.type), 9.0f, 4.0f, false));
    casts.push_back(Cast(BarSkill(c.type, 1), 11.0f, 6.0f, false));
    casts.push_back(Cast(BarSkill(c.type, 2), 13.0f, 8.0f, false));
    // A hero attacks at once and at a fixed interval; a guard starts 0.5 later with a random
    // interval.
    casts.push_back(Cast(NormalSkill(c.type), c.interval, c.hero ? 0.0f : 0.5f, !c.hero));
    casts.push_back(TaskNode("Idle"));
    json inReach = Composite(
        "Sequence", {TaskNode("IsInAttackRange", {{"attackRange", c.attackRange}}), Composite("Selector", casts)});
    // With one child a guard's selector fails when the target is out of reach, so the whole fight
    // branch fails and the root falls through to its last Idle.
    json act = json::array({inReach});
    if (c.hero)
        act.push_back(TaskNode("MoveToTarget"));
    json fight = Composite("Sequence",
                           {Composite("Selector", {TaskNode("HasChooseTarget"),
                                                   TaskNode("IsTargetInAlertRange", {{"alertRange", c.alertRange}})}),
                            Composite("Selector", act)});
    json root = json::array({held});
    if (c.hero) {
        root.push_back(TaskNode("IsMoveToPoint"));
        root.push_back(TaskNode("WaitForTapSkill"));
    }
    // Stands before the fight branch so that, when it succeeds, the selector stops before any
    // target check or new cast.
    root.push_back(TaskNode("IsAttack"));
    root.push_back(fight);
    root.push_back(TaskNode("Idle"));
    return {{"variables", json::object()}, {"root", Composite("Selector", root)}};
}

} // namespace

// Each name here serves as both texture name and body name, and the skills refer to the same
// bodies through HitSpark, MissileBody, AreaBody and LaserBody. A weapon, picture or area kind
// newly used by a skill needs its entry here too.
std::vector<JsonFile> Templates() {
    std::vector<JsonFile> out;
    for (const char *weapon : {"sword", "spear", "blunt", "bow", "gun", "magic", "claw", "fire", "ice"})
        AddHitSpark(out, weapon);
    for (const char *picture : {"arrow", "bullet", "fireball", "iceball", "magic_orb", "rock"})
        AddMissile(out, picture);
    for (const char *kind : {"heal", "attack", "defence", "speed", "stun", "shield"})
        AddBuffEffect(out, kind);
    AddArea(out, "slash", "#FFFFFFC0", 2.2f);
    AddArea(out, "earth", "#C89050E0", 1.7f);
    AddArea(out, "fire", "#FF7030E0", 1.5f);
    AddArea(out, "ice", "#80D8FFE0", 1.9f);
    AddArea(out, "warning", "#FF3030A0", 1.7f);
    AddLaser(out, "blue");
    AddLaser(out, "red");
    return out;
}

// The paths match what WireBody writes into "aiFile", which holds them without the extension.
std::vector<JsonFile> Trees() {
    std::vector<JsonFile> out;
    for (const Career &c : Careers())
        out.push_back({TreePath(c) + ".json", Tree(c)});
    return out;
}

// Edits a copy and replaces only the "value" of a variable, so its other properties survive. The
// skill variable is required and its absence gives no file; the alert range is optional. The
// checks must precede the lookups, since indexing a const JSON object with a missing key is not
// allowed.
std::optional<JsonFile> SummonTree(const nlohmann::ordered_json &summon) {
    if (!summon.contains("variables") || !summon["variables"].contains("skillID"))
        return std::nullopt;
    json tree = summon;
    tree["variables"]["skillID"]["value"] = kWolfBite;
    // The wolf appears beside its guard, far behind the front: it hunts over most of the field.
    if (tree["variables"].contains("alertRange"))
        tree["variables"]["alertRange"]["value"] = 12.0f;
    return JsonFile{SummonTreePath() + ".json", tree};
}

std::optional<JsonFile> Summon(const nlohmann::ordered_json &wolf) {
    json body = wolf;
    if (!body.contains("children") || body["children"].empty())
        return std::nullopt;
    // Takes the last path segment, so "a/b/wolf" would give "wolf". Without a slash, rfind returns
    // npos, adding 1 wraps to 0 and the whole string is kept.
    body["name"] = SummonBody().substr(SummonBody().rfind('/') + 1);
    bool wired = false;
    // Only the first child's components are searched. If that child has no "components" key, the
    // lookup yields null, the loop runs zero times and the result is none.
    for (json &component : body["children"][0]["components"]) {
        std::string type = component.value("type", "");
        if (type == "SpriteRenderer")
            component["fields"]["color"] = "#B0D0FFFF";
        if (type == "CharacterResource") {
            json &fields = component["fields"];
            fields["aiFile"] = SummonTreePath();
            // The bite becomes the only attack and the other skill entries are cleared, so nothing
            // of the enemy wolf's own skills remains in these fields.
            fields["normalSkillList"] = json::array({kWolfBite});
            fields["skillList"] = json::array();
            fields["deadSkill"] = 0;
            wired = true;
        }
    }
    if (!wired)
        return std::nullopt;
    return JsonFile{SummonBody() + ".json", body};
}

// Changes the body in place and stops at the first CharacterResource of the first child.
bool WireBody(nlohmann::ordered_json &body, const Career &c) {
    if (!body.contains("children") || body["children"].empty())
        return false;
    for (json &component : body["children"][0]["components"])
        if (component.value("type", "") == "CharacterResource") {
            json &fields = component["fields"];
            fields["aiFile"] = TreePath(c);
            fields["normalSkillList"] = json::array({NormalSkill(c.type)});
            // Special first, then the two bar skills: the same ids that Tree casts, so the body
            // lists what its tree plays.
            fields["skillList"] = json::array({SpecialSkill(c.type), BarSkill(c.type, 1), BarSkill(c.type, 2)});
            return true;
        }
    return false;
}

std::vector<std::string> CrystalBodies() {
    std::vector<std::string> bodies;
    for (const char *name : {"feng", "huo", "bing", "tu", "guang"})
        bodies.push_back(std::string("Character/shuijing/shuijing_") + name);
    return bodies;
}

bool WireCrystal(nlohmann::ordered_json &body) {
    if (!body.contains("children") || body["children"].empty())
        return false;
    for (json &component : body["children"][0]["components"])
        if (component.value("type", "") == "CharacterResource") {
            // Slot 0 is the counter a hit casts; slots 1 to 6 the upgrade popup's lines; later
            // entries stay as the body has them.
            json &list = component["fields"]["skillList"];
            // A missing list reads as null here and is replaced by an empty array before the
            // padding.
            if (!list.is_array())
                list = json::array();
            // The zeros are only placeholders, all overwritten below. With six upgrades a list of
            // three entries grows to seven, while one of nine keeps its last two.
            while (list.size() < 1 + kCrystalUpgrades)
                list.push_back(0);
            list[0] = kCrystalCounter;
            // Slots count from 1 like the upgrade index, so slot 1 gets 9001 and slot 6 gets 9006.
            for (int index = 1; index <= kCrystalUpgrades; ++index)
                list[static_cast<size_t>(index)] = CrystalUpgradeSkill(index);
            return true;
        }
    return false;
}

// Works on tab-separated text whose second line holds the column names and whose rows start at the
// third. Lines without a known career are passed through unchanged.
std::optional<std::string> SetSkillColumns(const std::string &table) {
    std::istringstream in(table);
    std::string line;
    std::vector<std::string> lines;
    while (std::getline(in, line))
        lines.push_back(line);
    if (lines.size() < 2)
        return std::nullopt;
    auto split = [](const std::string &text) {
        std::vector<std::string> cells;
        std::string cell;
        std::istringstream s(text);
        while (std::getline(s, cell, '\t'))
            cells.push_back(cell);
        // getline reports no empty cell after a final tab, so it is added by hand: "a\tb\t" gives
        // three cells. Without it, rejoining a changed row would drop its last column.
        if (!text.empty() && text.back() == '\t')
            cells.push_back("");
        return cells;
    };
    std::vector<std::string> names = split(lines[1]);
    // Returns the first column of that name, or -1 when there is none.
    auto column = [&](const std::string &name) -> int {
        for (size_t i = 0; i < names.size(); ++i)
            if (names[i] == name)
                return static_cast<int>(i);
        return -1;
    };
    int type = column("type"), special = column("specialSkill"), one = column("skill1"), two = column("skill2");
    if (type < 0 || special < 0 || one < 0 || two < 0)
        return std::nullopt;
    std::string result;
    for (size_t i = 0; i < lines.size(); ++i) {
        std::string text = lines[i];
        if (i >= 2) {
            std::vector<std::string> cells = split(text);
            // The row must reach the furthest of the four columns before any is indexed; shorter
            // rows stay as they are.
            if (static_cast<int>(cells.size()) > std::max({type, special, one, two}))
                if (const Career *c = FindCareer(std::atoi(cells[type].c_str()))) {
                    cells[special] = std::to_string(SpecialSkill(c->type));
                    cells[one] = std::to_string(BarSkill(c->type, 1));
                    cells[two] = std::to_string(BarSkill(c->type, 2));
                    text.clear();
                    for (size_t k = 0; k < cells.size(); ++k)
                        text += (k ? "\t" : "") + cells[k];
                }
        }
        result += text;
        // Newlines go only between lines, so a newline at the very end of the input does not come
        // back in the result.
        if (i + 1 < lines.size())
            result += "\n";
    }
    return result;
}

} // namespace owncontent
