/*
 * Turns the JSON art catalogue into an ArtCatalog, checking it as it reads. Loading walks the
 * sections in a fixed order, and every entry is read through a small reader that knows its place
 * in the file, so a message can point at it. The readers of one load share a single problem text
 * in which the first message stays, and one flag stops further reading after a failure. The caller
 * gets a complete catalogue or none.
 */
#include "artCatalog.h"

#include <algorithm>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/assets/AssetStore.h"

namespace game_art {

namespace {

using nlohmann::json;

// Reads a field or fails with the entry named.
struct Reader {
    // Shared by the readers of one Load and not owned here; it may be null, and then Fail only
    // returns false.
    std::string *error;
    std::string where;

    // The result is false in every case, so a check can end in "return Fail(...)" or "ok =
    // Fail(...)". A message already present is kept, because the earliest problem is the one to
    // report.
    bool Fail(const std::string &message) {
        if (error && error->empty())
            *error = where + ": " + message;
        return false;
    }
    // An empty text counts as missing. contains is also false when j is not an object, so a bare
    // number in a list of entries is reported here instead of making the j[key] lookup throw.
    bool String(const json &j, const char *key, std::string &out) {
        if (!j.contains(key) || !j[key].is_string() || j[key].get<std::string>().empty())
            return Fail(std::string("\"") + key + "\" is missing or not a text");
        out = j[key].get<std::string>();
        return true;
    }
    bool Colour(const json &j, const char *key, Rgba &out) {
        std::string hex;
        if (!String(j, key, hex))
            return false;
        // Seven characters are '#' and six digits, nine add two more. The digit search starts at 1
        // to skip the '#', so "#12G456" fails on the G before Hex sees it.
        if ((hex.size() != 7 && hex.size() != 9) || hex[0] != '#' ||
            hex.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos)
            return Fail(std::string("\"") + key + "\" is not a colour like #RRGGBB");
        out = Rgba::Hex(hex);
        return true;
    }
    // Both bounds are allowed values. A number written as 120.0 is a float to the parser and is
    // refused. out is set before the range test, so it is not to be used after a false result.
    bool Int(const json &j, const char *key, int lo, int hi, int &out) {
        if (!j.contains(key) || !j[key].is_number_integer())
            return Fail(std::string("\"") + key + "\" is missing or not a whole number");
        out = j[key].get<int>();
        if (out < lo || out > hi)
            return Fail(std::string("\"") + key + "\" is out of range " + std::to_string(lo) + " to " +
                        std::to_string(hi));
        return true;
    }
};

// The reader is taken by value because its place text is extended below; the caller's copy keeps
// the shorter one. On failure b may be half filled.
bool ReadBody(const json &j, bool enemy, Reader r, BodyEntry &b) {
    std::string motion;
    if (!r.String(j, "path", b.path))
        return false;
    // From here on messages name the path after the list position, which is easier to find than an
    // index alone.
    r.where += " " + b.path;
    if (!r.String(j, "icon", b.icon) || !r.Colour(j, "tint", b.tint) || !r.Int(j, "height", 60, 300, b.height) ||
        !r.String(j, "motion", motion) || !r.String(j, "weapon", b.weapon))
        return false;
    static const std::pair<const char *, Motion> motions[] = {{"walker", Motion::Walker},
                                                              {"hover", Motion::Hover},
                                                              {"flyer", Motion::Flyer},
                                                              {"beast", Motion::Beast},
                                                              {"giant", Motion::Giant}};
    // The search compares std::string with a C string, so it matches by content and case: "Walker"
    // is not "walker".
    auto it = std::find_if(std::begin(motions), std::end(motions), [&](auto &m) { return motion == m.first; });
    if (it == std::end(motions))
        return r.Fail("unknown motion \"" + motion + "\"");
    b.motion = it->second;
    static const std::set<std::string> weapons = {"sword", "spear", "blunt", "bow", "gun", "magic", "claw"};
    if (!weapons.count(b.weapon))
        return r.Fail("unknown weapon \"" + b.weapon + "\"");
    // The three flags are optional and an absent one means false. The reads above have already
    // shown that j is an object, which value() needs.
    b.entrance = j.value("entrance", false);
    b.boss = j.value("boss", false);
    b.grows = j.value("grows", false);
    b.enemy = enemy;
    return true;
}

} // namespace

// "Character/Enemy/goblin_scout" gives "goblin_scout"; a path without a slash comes back whole.
std::string BodyEntry::Name() const {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::filesystem::path DefaultCatalogFile() {
    return std::filesystem::path(QUILLON_SOURCE_TOOLS_DIR) / "game_art" / "catalog.json";
}

std::filesystem::path DefaultIconFolder() {
    return std::filesystem::path(QUILLON_SOURCE_TOOLS_DIR) / "game_art" / "icons";
}

std::optional<ArtCatalog> ArtCatalog::Load(const std::filesystem::path &file, std::string *error) {
    std::string problem;
    std::optional<std::string> text = engine::AssetStore::ReadFile(file);
    if (!text) {
        if (error)
            *error = file.string() + ": cannot be read";
        return std::nullopt;
    }
    // With exceptions turned off, malformed text gives a discarded value to test for instead of a
    // throw.
    json j = json::parse(*text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        if (error)
            *error = file.string() + ": not JSON";
        return std::nullopt;
    }
    ArtCatalog c;
    Reader r{&problem, file.string()};
    bool ok = j.contains("iconSet") && j["iconSet"].is_object();
    if (!ok)
        r.Fail("\"iconSet\" is missing");
    // The leading ok keeps j["iconSet"] from being looked up when it is missing, and each && stops
    // at the first field that fails.
    ok = ok && r.String(j["iconSet"], "package", c.iconPackage) && r.String(j["iconSet"], "version", c.iconVersion) &&
         r.String(j, "crystalIcon", c.crystalIcon);
    // The loops below index these lists without asking again, so each must be present here, even
    // if it is empty.
    for (const char *list : {"careers", "enemies", "scenes", "extraCrystals", "talents", "icons"})
        if (ok && (!j.contains(list) || !j[list].is_array()))
            ok = r.Fail(std::string("\"") + list + "\" is missing or not a list");
    // This order puts the careers before the enemies in bodies, and the list name alone decides
    // the enemy flag.
    for (const char *list : {"careers", "enemies"})
        for (size_t i = 0; ok && i < j[list].size(); ++i) {
            BodyEntry b;
            ok = ReadBody(j[list][i], std::string(list) == "enemies",
                          {&problem, file.string() + ": " + list + "[" + std::to_string(i) + "]"}, b);
            // A body that failed is added too, which does no harm: ok is then false and c is
            // dropped at the end.
            c.bodies.push_back(b);
        }
    for (size_t i = 0; ok && i < j["scenes"].size(); ++i) {
        const json &e = j["scenes"][i];
        SceneEntry s;
        Reader sr{&problem, file.string() + ": scenes[" + std::to_string(i) + "]"};
        ok = sr.String(e, "name", s.name) && sr.String(e, "crystal", s.crystal) &&
             sr.Colour(e, "crystalTint", s.crystalTint) && sr.Colour(e, "ground", s.ground) &&
             sr.Colour(e, "groundDark", s.groundDark) && sr.Colour(e, "edge", s.edge) && sr.Colour(e, "sky", s.sky) &&
             sr.Colour(e, "skyLow", s.skyLow) && sr.Colour(e, "hills", s.hills) && sr.Colour(e, "propTint", s.propTint);
        if (ok && (!e.contains("props") || !e["props"].is_array() || e["props"].empty()))
            ok = sr.Fail("\"props\" is missing or empty");
        for (size_t p = 0; ok && p < e["props"].size(); ++p) {
            if (!e["props"][p].is_string())
                ok = sr.Fail("a prop is not an icon name");
            else
                s.props.push_back(e["props"][p].get<std::string>());
        }
        c.scenes.push_back(s);
        // Each scene also yields a crystal entry. As the scenes are read before extraCrystals,
        // crystals[i] belongs to scenes[i].
        c.crystals.push_back({s.crystal, s.crystalTint});
    }
    for (size_t i = 0; ok && i < j["extraCrystals"].size(); ++i) {
        CrystalEntry e;
        Reader er{&problem, file.string() + ": extraCrystals[" + std::to_string(i) + "]"};
        ok = er.String(j["extraCrystals"][i], "crystal", e.path) &&
             er.Colour(j["extraCrystals"][i], "crystalTint", e.tint);
        c.crystals.push_back(e);
    }
    for (size_t i = 0; ok && i < j["talents"].size(); ++i) {
        TalentEntry t;
        Reader tr{&problem, file.string() + ": talents[" + std::to_string(i) + "]"};
        ok = tr.Int(j["talents"][i], "type", 0, 21, t.type) && tr.String(j["talents"][i], "icon", t.icon) &&
             tr.Colour(j["talents"][i], "tint", t.tint);
        // The type must equal the position, so talents[5] is the entry of type 5 and duplicates or
        // gaps cannot occur.
        if (ok && t.type != static_cast<int>(i))
            ok = tr.Fail("talent types are listed in order 0 to 21");
        c.talents.push_back(t);
    }
    // This catches lists that are too short. A 23rd entry would need type 22 to match its
    // position, and the range 0 to 21 has already refused that.
    if (ok && c.talents.size() != 22)
        ok = r.Fail("there are " + std::to_string(c.talents.size()) + " talents, not 22");
    for (size_t i = 0; ok && i < j["icons"].size(); ++i) {
        IconEntry e;
        Reader ir{&problem, file.string() + ": icons[" + std::to_string(i) + "]"};
        ok = ir.String(j["icons"][i], "key", e.key) && ir.String(j["icons"][i], "icon", e.icon) &&
             ir.Colour(j["icons"][i], "tint", e.tint) && ir.Int(j["icons"][i], "size", 8, 512, e.size);
        c.icons.push_back(e);
    }
    // The caller's text is written only on failure; after a successful load it is as it was.
    if (!ok) {
        if (error)
            *error = problem;
        return std::nullopt;
    }
    return c;
}

std::vector<std::string> ArtCatalog::IconNames() const {
    // The set removes repeats and sorts, so the result does not depend on the catalogue's order.
    // Crystal entries have no icon of their own; they share crystalIcon.
    std::set<std::string> names = {crystalIcon};
    for (const BodyEntry &b : bodies)
        names.insert(b.icon);
    for (const SceneEntry &s : scenes)
        names.insert(s.props.begin(), s.props.end());
    for (const TalentEntry &t : talents)
        names.insert(t.icon);
    for (const IconEntry &i : icons)
        names.insert(i.icon);
    return {names.begin(), names.end()};
}

} // namespace game_art
