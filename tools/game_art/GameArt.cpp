/*
 * Turns the art catalogue into a list of in-memory files: PNG pictures, animation controllers,
 * effect and scene templates, and a closing index of sprite sizes. Build points _files at the
 * caller's list and runs the sections in a fixed order; they paint on canvases and hand the
 * results to Png and Json, so those two work only while Build is running. Path prefixes narrow a
 * run twice: Skip saves the painting of whole sections, and Wanted filters single files. The first
 * error is kept in _error and makes the build fail. WriteAll is a separate step that puts a
 * finished list on disk and removes files in the owned folders that the list does not hold.
 */
#include "GameArt.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include <nlohmann/json.hpp>

#include "BodyPainter.h"
#include "Painters.h"
#include "data/fileWrite.h"

namespace game_art {

namespace {

using nlohmann::json;
using nlohmann::ordered_json;

// Each name is used twice, as the argument that picks the look in HitSpark and as part of the
// sprite key, so renaming one also renames its pictures.
const char *const kWeaponSparks[] = {"sword", "spear", "blunt", "bow", "gun", "magic", "claw", "fire", "ice"};
const char *const kMissiles[] = {"arrow", "bullet", "fireball", "iceball", "magic_orb", "rock"};
const char *const kAuras[] = {"heal", "attack", "defence", "speed", "stun", "shield"};
// The level pictures of the home map use the scene's name in lower case.
std::string Lower(std::string s) {
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which a
    // plain char can hold for bytes above 127.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// The one place where body and crystal frame keys are formed, so the controller and the painted
// picture agree: path "Character/a", clip "run", frame 2 gives "Tex/Character/a/run_2".
std::string FrameKey(const std::string &path, const std::string &clip, int frame) {
    return "Tex/" + path + "/" + clip + "_" + std::to_string(frame);
}

// Lists each clip's frames by sprite key. A repeated frame appears several times in the list but
// is painted once. The clips must not be empty, because the first one becomes the idle clip. Any
// number in a clip's order has to lie in 0 to frames - 1, or the controller names a picture that
// Bodies and Crystals never paint.
std::string ControllerJson(const std::string &path, const std::vector<ClipEntry> &clips) {
    ordered_json j;
    j["idle"] = clips.front().name;
    j["clips"] = json::array();
    for (const ClipEntry &clip : clips) {
        ordered_json c;
        c["name"] = clip.name;
        c["length"] = clip.length;
        c["loop"] = clip.loop;
        c["frames"] = json::array();
        for (int f : clip.order)
            c["frames"].push_back(FrameKey(path, clip.name, f));
        // Runs only when the clip has no explicit order, which otherwise wins over repeats. Frames
        // beyond the end of repeats are shown once: 3 frames with repeats {2} give 0, 0, 1, 2. A
        // repeat of 0 leaves the frame out of the list.
        for (int f = 0; f < clip.frames && clip.order.empty(); ++f) {
            int repeat = f < static_cast<int>(clip.repeats.size()) ? clip.repeats[f] : 1;
            for (int r = 0; r < repeat; ++r)
                c["frames"].push_back(FrameKey(path, clip.name, f));
        }
        j["clips"].push_back(c);
    }
    return j.dump(2) + "\n";
}

// Builds a template node with one SpriteRenderer. The scale is written only when it differs from
// 1, which keeps the templates short. Callers append further components to the returned node, as
// the burst templates do with their Animator.
ordered_json SpriteNode(const std::string &name, const std::string &sprite, float x, float y, float scale, int order) {
    ordered_json node;
    node["name"] = name;
    node["transform"]["position"] = {x, y, 0};
    if (scale != 1.0f)
        node["transform"]["scale"] = {scale, scale, 1};
    // json::array forces a list with one entry; a bare brace list could be read by the JSON
    // library as an object or a nested value instead.
    node["components"] = json::array(
        {ordered_json{{"type", "SpriteRenderer"}, {"fields", {{"sprite", sprite}, {"sortingOrder", order}}}}});
    return node;
}

// Rounds to two decimals so the template files stay readable.
float Cents(float v) {
    return std::round(v * 100.0f) / 100.0f;
}

} // namespace

// WriteAll sweeps these folders and deletes files the current list does not contain, so nothing
// made by hand may be kept in them. Adding a folder here puts all its files under that rule.
const std::vector<std::string> &GameArt::OwnedFolders() {
    static const std::vector<std::string> folders = {"Tex", "Anim/Character", "Anim/Go"};
    return folders;
}

// Templates the tool writes outside the owned folders. WriteAll does not sweep their folders, so
// they are named one by one, and a template added to Effects or Scenes needs its path here too.
std::vector<std::string> GameArt::OwnedTemplates(const ArtCatalog &catalog) {
    std::vector<std::string> paths = {"Go/revive_effect/revive_effect.json", "Go/switchcareer/switchcareer.json",
                                      "Go/dianji/effect_dianji.json", "Go/dianji/effect_dxuanzhong.json"};
    for (const SceneEntry &s : catalog.scenes)
        paths.push_back("Scene/" + s.name + "/background.json");
    return paths;
}

// Keeps the first message, since later ones are often just consequences of it. Returning false
// lets a section fail in one statement: return Fail(...).
bool GameArt::Fail(const std::string &message) {
    if (_error.empty())
        _error = message;
    return false;
}

// Sprite keys arrive here without ".png", so a prefix that includes the extension matches no
// picture. A path shorter than the prefix does not match either.
bool GameArt::Wanted(const std::string &path) const {
    if (_prefixes.empty())
        return true;
    return std::any_of(_prefixes.begin(), _prefixes.end(),
                       [&](const std::string &p) { return path.compare(0, p.size(), p) == 0; });
}

// True when no prefix can touch any of the sections. The comparison goes both ways: for the
// section "Tex/UI/Kit/", the prefix "Tex/UI/" covers it whole and "Tex/UI/Kit/button" asks for a
// part of it, and either one keeps the section running. Wanted then drops the files that were not
// asked for.
bool GameArt::Skip(std::initializer_list<std::string> sections) const {
    if (_prefixes.empty())
        return false;
    for (const std::string &section : sections)
        for (const std::string &p : _prefixes)
            if (section.compare(0, p.size(), p) == 0 || p.compare(0, section.size(), section) == 0)
                return false;
    return true;
}

// Records the sprite before the filter, so the index also knows pictures that were painted but not
// asked for. The border is in the order left, bottom, right, top, and empty for a picture that is
// not sliced.
void GameArt::Png(const std::string &key, const Canvas &canvas, std::vector<int> border) {
    _sprites.push_back({key, canvas.width(), canvas.height(), std::move(border)});
    if (!Wanted(key))
        return;
    // An encoding failure does not stop the section, because Png returns nothing. It is left in
    // _error, which Build checks after the sections have run.
    std::string bytes = canvas.ToPixels().EncodePng();
    if (bytes.empty())
        Fail("could not encode " + key);
    _files->push_back({key + ".png", std::move(bytes)});
}

void GameArt::Json(const std::string &path, const std::string &text) {
    if (Wanted(path))
        _files->push_back({path, text});
}

bool GameArt::Build(std::vector<File> &files) {
    return Build(files, {});
}

// Clears the results of an earlier run first, so one GameArt can build several times. An empty
// prefix list means everything.
bool GameArt::Build(std::vector<File> &files, const std::vector<std::string> &prefixes) {
    files.clear();
    _sprites.clear();
    _error.clear();
    _files = &files;
    _prefixes = prefixes;
    // The && chain stops at the first section that fails, so later ones are not painted in vain.
    bool ok = Bodies() && Crystals() && Effects() && Scenes() && Kit() && Pictures() && Talents() && Icons();
    if (ok && _error.empty()) {
        ordered_json catalog;
        catalog["about"] = "Written by tools/game_art: every sprite the tool makes, with its size in pixels and, "
                           "for sliced ones, the border (left, bottom, right, top).";
        // The map sorts the keys, so the index does not change when sections paint in another
        // order. It also exposes duplicates: two sprites with one key collapse into one entry and
        // the sizes differ. Without this check both would be written to the same file and the
        // later one would win.
        std::map<std::string, const SpriteInfo *> sorted;
        for (const SpriteInfo &s : _sprites)
            sorted[s.key] = &s;
        if (sorted.size() != _sprites.size())
            return Fail("two pictures share a key");
        ordered_json list = ordered_json::object();
        for (const auto &[key, info] : sorted) {
            ordered_json e;
            e["size"] = {info->width, info->height};
            if (!info->border.empty())
                e["border"] = info->border;
            list[key] = e;
        }
        // Holds only sprites from sections that ran, since a skipped section never reaches Png.
        catalog["sprites"] = list;
        Json("Tex/sprites.json", catalog.dump(1) + "\n");
    }
    _files = nullptr;
    // Both tests are needed: ok is false when a section gave up, while _error alone is set when a
    // picture failed to encode and its section carried on.
    if (!ok || !_error.empty()) {
        files.clear();
        return false;
    }
    return true;
}

bool GameArt::Bodies() {
    BodyPainter painter(_icons);
    for (const BodyEntry &body : _catalog.bodies) {
        // The closing "." ends the body's name. Without it, a prefix "Anim/Character/ab.json"
        // would also match a body "Character/a" and paint all its frames for nothing.
        if (Skip({"Tex/" + body.path + "/", "Anim/" + body.path + "."}))
            continue;
        std::vector<ClipEntry> clips = ClipsOf(body);
        Json("Anim/" + body.path + ".json", ControllerJson(body.path, clips));
        // Every frame number is painted once, however often the clip's order or repeats show it.
        for (const ClipEntry &clip : clips)
            for (int f = 0; f < clip.frames; ++f) {
                // Canvas has no default constructor, so a 1 by 1 one stands in until the painter
                // puts the frame there. The same pattern is used for the other painter calls.
                Canvas frame(1, 1);
                if (!painter.Paint(body, clip.name, f, frame))
                    return Fail(body.path + ": " + painter.error());
                Png(FrameKey(body.path, clip.name, f), frame);
            }
    }
    return true;
}

bool GameArt::Crystals() {
    BodyPainter painter(_icons);
    // All crystals share one set of clips and one icon from the catalogue, so the clips are
    // fetched once, before the loop.
    std::vector<ClipEntry> clips = CrystalClips();
    for (const CrystalEntry &crystal : _catalog.crystals) {
        if (Skip({"Tex/" + crystal.path + "/", "Anim/" + crystal.path + "."}))
            continue;
        Json("Anim/" + crystal.path + ".json", ControllerJson(crystal.path, clips));
        for (const ClipEntry &clip : clips)
            for (int f = 0; f < clip.frames; ++f) {
                Canvas frame(1, 1);
                if (!painter.PaintCrystal(crystal, _catalog.crystalIcon, clip.name, f, frame))
                    return Fail(crystal.path + ": " + painter.error());
                Png(FrameKey(crystal.path, clip.name, f), frame);
            }
    }
    return true;
}

// Painted as one section: a prefix that touches any of its three roots paints all of it, and Png
// and Json then keep only what was asked for.
bool GameArt::Effects() {
    using namespace paint;
    if (Skip({"Tex/Go/", "Anim/Go/", "Go/"}))
        return true;
    Png("Tex/Go/dianji/yingzi", Shadow(80, 24));
    Png("Tex/Go/state_effect/revive/revive", GlowRing(96, 96, Rgba{0.45f, 1.0f, 0.55f, 0.9f}, 0.55f));
    Png("Tex/Go/state_effect/crit/crit", StarBurst(64, Rgba{1.0f, 0.85f, 0.2f, 1.0f}, 8));
    Png("Tex/Go/dianji/effect_dianji", GlowRing(96, 40, Rgba{0.5f, 0.95f, 1.0f, 0.9f}, 0.6f));
    Png("Tex/Go/dianji/effect_dxuanzhong", GlowRing(112, 40, Rgba{1.0f, 0.85f, 0.3f, 0.95f}, 0.7f));
    constexpr int kBurst = 6;
    BodyPainter painter(_icons);
    Canvas glyph(1, 1);
    // The glyph is the same in all frames of the switch burst, so it is painted once and passed to
    // each.
    if (!painter.PaintPortrait("cycle", Rgba{1.0f, 0.9f, 0.45f, 1.0f}, 56, 0.9f, glyph))
        return Fail(painter.error());
    // These keys end in "_" and the frame number directly after the effect's path; the burst
    // templates below rely on that form.
    for (int i = 0; i < kBurst; ++i) {
        Png("Tex/Go/revive_effect/revive_effect_" + std::to_string(i), ReviveBurst(i, kBurst));
        Png("Tex/Go/switchcareer/switchcareer_" + std::to_string(i), SwitchBurst(i, kBurst, glyph));
    }
    for (const char *kind : kWeaponSparks)
        for (int f = 0; f < 3; ++f)
            Png(std::string("Tex/Go/effect/hit_") + kind + "_" + std::to_string(f), HitSpark(kind, f));
    for (const char *kind : kMissiles)
        Png(std::string("Tex/Go/missile/") + kind, Missile(kind));
    Png("Tex/Go/laser/red", LaserBeam(Rgba{1.0f, 0.25f, 0.2f, 1}));
    Png("Tex/Go/laser/blue", LaserBeam(Rgba{0.3f, 0.6f, 1.0f, 1}));
    Png("Tex/Go/laser/green", LaserBeam(Rgba{0.35f, 1.0f, 0.45f, 1}));
    for (int v = 0; v < 3; ++v)
        Png("Tex/Go/lightning/bolt_" + std::to_string(v), Lightning(v));
    Png("Tex/Go/warning/circle", Warning("circle"));
    Png("Tex/Go/warning/rect", Warning("rect"));
    for (const char *kind : kAuras)
        Png(std::string("Tex/Go/buff/") + kind, Aura(kind));

    // The effect bodies the battle spawns by path: a picture or a burst that plays once.
    auto burst = [&](const std::string &path, int height) {
        // A single clip without order or repeats, so the controller lists frames 0 to 5 once each
        // and the position in the list equals the picture's number.
        std::vector<ClipEntry> clips = {{"daiji", kBurst, 0.6, true, {}, {}}};
        std::string name = path.substr(path.rfind('/') + 1);
        std::string controller = ControllerJson(path, clips);
        // The frames carry the body's own name, not the clip's.
        json parsed = json::parse(controller);
        // ControllerJson wrote "Tex/Go/revive_effect/revive_effect/daiji_0"; this turns it into
        // "Tex/Go/revive_effect/revive_effect_0", the key painted above. Left as it was, the clip
        // would point at pictures that do not exist.
        for (size_t i = 0; i < parsed["clips"][0]["frames"].size(); ++i)
            parsed["clips"][0]["frames"][i] = "Tex/" + path + "_" + std::to_string(i);
        Json("Anim/" + path + ".json", parsed.dump(2) + "\n");
        ordered_json t;
        t["name"] = name;
        // At 0.01 units per pixel, height * 0.005 is half the picture's height: 192 pixels give
        // 0.96, which lifts the sprite so that it rises from the template's origin.
        ordered_json body = SpriteNode("Body", "Tex/" + path + "_0", 0, Cents(height * 0.005f), 1.0f, 300);
        body["components"].push_back({{"type", "Animator"}, {"fields", {{"controller", "Anim/" + path}}}});
        t["children"] = json::array({body});
        Json(path + ".json", t.dump(2) + "\n");
    };
    burst("Go/revive_effect/revive_effect", 192);
    burst("Go/switchcareer/switchcareer", 128);
    for (const char *marker : {"effect_dianji", "effect_dxuanzhong"}) {
        ordered_json t;
        t["name"] = marker;
        t["components"] = json::array(
            {ordered_json{{"type", "SpriteRenderer"},
                          {"fields", {{"sprite", std::string("Tex/Go/dianji/") + marker}, {"sortingOrder", -1}}}}});
        // The tap marker also draws the line from the hero to it while it fades.
        if (std::string_view(marker) == "effect_dianji") {
            // The reference is by name, so it must stay equal to the name of the child node built
            // just below.
            t["components"].push_back(
                {{"type", "LineController"}, {"fields", {{"alphaSpeed", 4}, {"lineRenderer", {{"ref", "Line"}}}}}});
            const ordered_json colour = json::array({1, 1, 1, 0.8});
            ordered_json line;
            line["name"] = "Line";
            line["components"] = json::array({ordered_json{{"type", "LineRenderer"},
                                                           {"fields",
                                                            {{"useWorldSpace", true},
                                                             {"startWidth", 0.08},
                                                             {"endWidth", 0.08},
                                                             {"startColor", colour},
                                                             {"endColor", colour}}}}});
            t["children"] = json::array({line});
        }
        Json(std::string("Go/dianji/") + marker + ".json", t.dump(2) + "\n");
    }
    return true;
}

// Paints each scene's ground, edge, back layer and props, then lays them out as one template. The
// sorting order rises from the back layer at -1000 through ground, edge and props to the front
// props at -975, so neighbouring layers can overlap without gaps.
bool GameArt::Scenes() {
    using namespace paint;
    // World layout (units): the walking band runs from y -4 to 1.5; the ground reaches up to
    // y 2 and the back layer starts there. Wide enough for 21:9, tall enough for 4:3.
    constexpr int kTile = 256, kBackW = 640, kBackH = 320;
    // A 256 pixel tile at 0.01 units per pixel is 2.56 units wide; kTile and kTileUnits must
    // change together or the tiles gap or overlap.
    constexpr float kTileUnits = 2.56f, kEdgeY = 2.0f;
    BodyPainter painter(_icons);
    uint32_t seed = 1;
    for (const SceneEntry &s : _catalog.scenes) {
        std::string dir = "Tex/Scene/" + s.name + "/";
        // Advanced before the skip test, so a scene gets the same random seeds in a partial run as
        // in a full one. The first scene uses 1, 2 and 3, the second 4, 5 and 6. Inserting a scene
        // in the middle of the catalogue changes the texture of those after it.
        seed += 3;
        if (Skip({dir, "Scene/" + s.name + "/"}))
            continue;
        Png(dir + "ground", Ground(kTile, s.ground, s.groundDark, seed - 3));
        Png(dir + "edge", Edge(kTile, 64, s.edge, s.ground.Mix(s.groundDark, 0.4f), seed - 2));
        Png(dir + "back", Back(kBackW, kBackH, s.sky, s.skyLow, s.hills, seed - 1));
        std::vector<int> propHeights;
        for (size_t i = 0; i < s.props.size(); ++i) {
            Canvas prop(1, 1);
            // The first prop is the largest, so the order of props in the catalogue decides their
            // size as well as their place.
            int size = i == 0 ? 220 : i == 1 ? 160 : 120;
            if (!painter.PaintPortrait(s.props[i], s.propTint, size, 0.96f, prop))
                return Fail("scene " + s.name + ": " + painter.error());
            Png(dir + "prop_" + std::to_string(i), prop);
            propHeights.push_back(size);
        }
        ordered_json t;
        t["name"] = "background";
        t["children"] = json::array();
        // The back layer at twice its pixel size, twice across.
        for (int i = 0; i < 2; ++i)
            t["children"].push_back(SpriteNode("Back_" + std::to_string(i), dir + "back",
                                               Cents((static_cast<float>(i) - 0.5f) * kBackW * 0.02f),
                                               Cents(kEdgeY + kBackH * 0.01f - 0.2f), 2.0f, -1000));
        // Four rows of ten tiles, centred on x 0: the columns run from -11.52 to 11.52 and cover
        // 25.6 units, the same width as the two back pictures of 12.8 each. The row centres are
        // 0.72, -1.84, -4.4 and -6.96, so the ground reaches from y 2 down to -8.24.
        int n = 0;
        for (int row = 0; row < 4; ++row)
            for (int col = 0; col < 10; ++col)
                t["children"].push_back(SpriteNode("Ground_" + std::to_string(n++), dir + "ground",
                                                   Cents((static_cast<float>(col) - 4.5f) * kTileUnits),
                                                   Cents(kEdgeY - (static_cast<float>(row) + 0.5f) * kTileUnits), 1.0f,
                                                   -990));
        // The strip is 0.64 units high and centred at 1.9, so it spans 1.58 to 2.22 and hides the
        // seam where the ground meets the back layer.
        for (int col = 0; col < 10; ++col)
            t["children"].push_back(SpriteNode("Edge_" + std::to_string(col), dir + "edge",
                                               Cents((static_cast<float>(col) - 4.5f) * kTileUnits),
                                               Cents(kEdgeY - 0.1f), 1.0f, -985));
        // Props along the far edge and a small one in each lower corner, clear of the band.
        const float propX[] = {-3.2f, 4.6f, 8.8f, -9.4f, 0.8f, -11.0f};
        // The limit of 6 matches the positions in propX; raising it needs more entries there. A
        // 220 pixel prop is 2.2 units high, so its centre goes to 2 + 1.1 - 0.25 = 2.85 and its
        // foot to 1.75, just above the walking band.
        for (size_t i = 0; i < s.props.size() && i < 6; ++i) {
            float h = static_cast<float>(propHeights[i]) * 0.01f;
            t["children"].push_back(SpriteNode("Prop_" + std::to_string(i), dir + "prop_" + std::to_string(i), propX[i],
                                               Cents(kEdgeY + h * 0.5f - 0.25f), 1.0f, -980));
        }
        t["children"].push_back(
            SpriteNode("Prop_front_0", dir + "prop_" + std::to_string(s.props.size() - 1), -8.2f, -4.7f, 0.8f, -975));
        t["children"].push_back(SpriteNode("Prop_front_1", dir + "prop_" + std::to_string(s.props.size() > 2 ? 2 : 0),
                                           8.6f, -4.9f, 0.8f, -975));
        Json("Scene/" + s.name + "/background.json", t.dump(1) + "\n");
    }
    return true;
}

// Paints the shared interface pieces. For sliced ones the opposite borders must add up to less
// than the picture, so that a middle is left to stretch: a 48 by 12 bar with {6, 5, 6, 5} keeps 36
// by 2 pixels.
bool GameArt::Kit() {
    using namespace paint;
    if (Skip({"Tex/UI/Kit/"}))
        return true;
    const std::string dir = "Tex/UI/Kit/";
    const Rgba gold{0.92f, 0.72f, 0.3f, 1}, blue{0.3f, 0.55f, 0.95f, 1}, green{0.35f, 0.8f, 0.4f, 1},
        red{0.9f, 0.3f, 0.25f, 1}, slate{0.14f, 0.18f, 0.26f, 1};
    Png(dir + "panel", Panel(96, 28, gold, slate), {28, 28, 28, 28});
    Png(dir + "panel_blue", Panel(96, 28, blue, slate), {28, 28, 28, 28});
    Png(dir + "panel_inner", Panel(64, 18, Rgba{0.35f, 0.4f, 0.52f, 1}, Rgba{0.09f, 0.11f, 0.16f, 1}),
        {18, 18, 18, 18});
    for (const char *look : {"normal", "pressed", "disabled"}) {
        Png(dir + "button_" + look, Button(96, 48, gold, look), {22, 20, 22, 20});
        Png(dir + "button_blue_" + look, Button(96, 48, blue, look), {22, 20, 22, 20});
        Png(dir + "button_green_" + look, Button(96, 48, green, look), {22, 20, 22, 20});
    }
    // The border is uneven, 12 at the bottom and 18 at the top, which leaves 10 of the 40 rows to
    // stretch.
    Png(dir + "tab_on", Tab(96, 40, true), {20, 12, 20, 18});
    Png(dir + "tab_off", Tab(96, 40, false), {20, 12, 20, 18});
    Png(dir + "bar_back", Bar(48, 16, slate, true), {8, 7, 8, 7});
    Png(dir + "bar_green", Bar(48, 12, green, false), {6, 5, 6, 5});
    Png(dir + "bar_red", Bar(48, 12, red, false), {6, 5, 6, 5});
    Png(dir + "bar_blue", Bar(48, 12, blue, false), {6, 5, 6, 5});
    Png(dir + "bar_gold", Bar(48, 12, gold, false), {6, 5, 6, 5});
    Png(dir + "slot", Slot(64), {16, 16, 16, 16});
    Png(dir + "close", CloseButton(48));
    BodyPainter painter(_icons);
    Canvas star(1, 1), lock(1, 1);
    if (!painter.PaintPortrait("round-star", Rgba{1.0f, 0.82f, 0.25f, 1}, 44, 0.9f, star) ||
        !painter.PaintPortrait("padlock", Rgba{0.8f, 0.82f, 0.88f, 1}, 40, 0.85f, lock))
        return Fail(painter.error());
    Canvas slot = Badge(56, Rgba{0.4f, 0.45f, 0.55f, 1}, Rgba{0.08f, 0.1f, 0.14f, 1}, true);
    Png(dir + "star_slot", slot);
    // Starts from a copy of the empty slot, so the two pictures line up exactly when one replaces
    // the other. The 44 pixel star is centred in 56 by the offset (56 - 44) / 2 = 6, and the lock
    // by (56 - 40) / 2 = 8.
    Canvas full = slot;
    full.Draw(star, 6, 6);
    Png(dir + "star_full", full);
    Canvas locked = Badge(56, Rgba{0.3f, 0.32f, 0.38f, 1}, Rgba{0.05f, 0.06f, 0.08f, 0.9f}, true);
    locked.Draw(lock, 8, 8);
    Png(dir + "lock", locked);
    // The title logo: the game's name in DejaVu, gold with a dark edge.
    const char *svg =
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"640\" height=\"160\" viewBox=\"0 0 640 160\">"
        "<defs><linearGradient id=\"g\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\">"
        "<stop offset=\"0\" stop-color=\"#fff4b8\"/><stop offset=\"0.5\" stop-color=\"#f2b938\"/>"
        "<stop offset=\"1\" stop-color=\"#b8641c\"/></linearGradient></defs>"
        "<text x=\"320\" y=\"116\" text-anchor=\"middle\" font-family=\"DejaVu Sans\" font-weight=\"bold\" "
        "font-size=\"104\" fill=\"url(#g)\" stroke=\"#3a1a08\" stroke-width=\"7\" paint-order=\"stroke\" "
        "letter-spacing=\"4\">QUILLON</text></svg>";
    // The size equals the SVG's viewBox, so one SVG unit is one pixel; a different size here would
    // scale the lettering.
    std::optional<Canvas> logo = _icons.RasteriseSvg(svg, 640, 160);
    if (!logo)
        return Fail("the title logo: " + _icons.error());
    Png(dir + "title_logo", *logo);
    return true;
}

// Paints the portraits of bodies and the level buttons. File names come from the body's Name(),
// not its path, so two heroes or two enemies with the same name would give the same key and fail
// the duplicate check in Build.
bool GameArt::Pictures() {
    using namespace paint;
    if (Skip({"Tex/UI/Character/", "Tex/UI/Enemy/", "Tex/UI/LevelView/"}))
        return true;
    BodyPainter painter(_icons);
    for (const BodyEntry &body : _catalog.bodies) {
        const std::string name = body.Name();
        Canvas face(1, 1), big(1, 1), small(1, 1), standing(1, 1);
        // One portrait per use, each painted at its final size rather than scaled. The Draw
        // offsets below centre them, half the difference in size: 80 in 96 gives 8, 168 in 192
        // gives 12, 44 in 64 gives 10 and 200 in 256 gives 28. Changing a size means changing its
        // offset.
        if (!painter.PaintPortrait(body.icon, body.tint, 80, 0.86f, face) ||
            !painter.PaintPortrait(body.icon, body.tint, 200, 0.9f, big) ||
            !painter.PaintPortrait(body.icon, body.tint, 44, 0.86f, small) ||
            !painter.PaintPortrait(body.icon, body.tint, 168, 0.92f, standing))
            return Fail(body.path + ": " + painter.error());
        const Rgba rim = body.enemy ? Rgba{0.75f, 0.25f, 0.2f, 1} : Rgba{0.92f, 0.75f, 0.35f, 1};
        // A dark version of the tint, pulled 40% toward a dark blue so that the portrait stands
        // out; a white tint ends near 0.25, 0.26, 0.28.
        const Rgba fill = body.tint.Scaled(0.35f).Mix(Rgba{0.1f, 0.12f, 0.18f, 1}, 0.4f);
        Canvas show = Badge(192, rim, fill, false);
        show.Draw(standing, 12, 12);
        // Enemies get just the icon and the show picture; the continue keeps them out of the hero
        // folders below.
        if (body.enemy) {
            Canvas icon = Badge(96, rim, fill, false);
            icon.Draw(face, 8, 8);
            Png("Tex/UI/Enemy/icon/" + name, icon);
            Png("Tex/UI/Enemy/show/" + name, show);
            continue;
        }
        Canvas fight = Badge(96, rim, fill, false);
        fight.Draw(face, 8, 8);
        Png("Tex/UI/Character/fight/" + name, fight);
        Canvas skill = Badge(96, rim, body.tint.Scaled(0.5f), true);
        skill.Draw(face, 8, 8);
        Png("Tex/UI/Character/skill/" + name, skill);
        Png("Tex/UI/Character/skill/" + name + "_Dark", Darkened(skill));
        Canvas icon = Badge(64, rim, fill, true);
        icon.Draw(small, 10, 10);
        Png("Tex/UI/Character/icon/" + name, icon);
        Canvas large(256, 256);
        large.FillEllipse(128, 128, 124, 124, body.tint.Alpha(0.25f));
        large.Draw(big, 28, 28);
        Png("Tex/UI/Character/big/" + name, large);
        Canvas medal = Badge(64, Rgba{0.95f, 0.7f, 0.25f, 1}, body.tint.Scaled(0.6f), true);
        medal.Draw(small, 10, 10);
        Png("Tex/UI/Character/xunzhang/" + name, medal);
        Png("Tex/UI/Character/show/" + name, show);
    }
    // The home map's level buttons, one per scene, and the boss level's.
    for (size_t i = 0; i < _catalog.scenes.size(); ++i) {
        const SceneEntry &s = _catalog.scenes[i];
        std::string lower = Lower(s.name);
        Canvas item = Badge(112, s.edge, s.ground, true);
        item.FillEllipse(56, 60, 20, 20, kWhite.Alpha(0.25f));
        Png("Tex/UI/LevelView/" + lower + "Item", item);
        // The chapter's boss is its last enemy marked as one.
        const BodyEntry *boss = nullptr;
        // Counts bosses only, because seen++ is evaluated after b.boss holds. Scene i therefore
        // gets the boss at position i in catalogue order, so the order of scenes and of bosses
        // must match. With fewer bosses than scenes, boss stays null and the badge is drawn
        // without a face.
        int seen = 0;
        for (const BodyEntry &b : _catalog.bodies)
            if (b.boss && seen++ == static_cast<int>(i))
                boss = &b;
        Canvas bossItem = Badge(128, Rgba{0.85f, 0.2f, 0.15f, 1}, s.groundDark, true);
        if (boss) {
            Canvas face(1, 1);
            if (!painter.PaintPortrait(boss->icon, boss->tint, 96, 0.86f, face))
                return Fail(boss->path + ": " + painter.error());
            bossItem.Draw(face, 16, 16);
        }
        Png("Tex/UI/LevelView/" + lower + "BossItem", bossItem);
    }
    return true;
}

// Paints three stone gems and four badges per talent. The talent's type number is part of each
// key, so it has to be unique in the catalogue.
bool GameArt::Talents() {
    using namespace paint;
    if (Skip({"Tex/UI/TalentView/"}))
        return true;
    BodyPainter painter(_icons);
    // Stone levels 1 to 3 and talent levels 1 to 4 have their colours.
    const Rgba stone[3] = {{0.35f, 0.8f, 0.4f, 1}, {0.3f, 0.6f, 0.95f, 1}, {0.7f, 0.4f, 0.95f, 1}};
    const Rgba rim[4] = {
        {0.72f, 0.45f, 0.25f, 1}, {0.75f, 0.78f, 0.85f, 1}, {0.95f, 0.78f, 0.3f, 1}, {0.55f, 0.95f, 0.95f, 1}};
    for (const TalentEntry &t : _catalog.talents) {
        Canvas glyph(1, 1), picture(1, 1);
        if (!painter.PaintPortrait(t.icon, kWhite.Mix(t.tint, 0.2f), 34, 0.86f, glyph) ||
            !painter.PaintPortrait(t.icon, t.tint, 64, 0.86f, picture))
            return Fail("talent " + std::to_string(t.type) + ": " + painter.error());
        for (int level = 1; level <= 3; ++level) {
            Canvas gem = Gem(64, stone[level - 1]);
            gem.Draw(glyph, 15, 15, 0.9f);
            // One white dot per level, 9 pixels apart and centred on x 32: level 2 puts them at
            // 27.5 and 36.5, level 3 at 23, 32 and 41.
            for (int pip = 0; pip < level; ++pip)
                gem.FillEllipse(32.0f + (static_cast<float>(pip) - (level - 1) * 0.5f) * 9.0f, 8.0f, 3.0f, 3.0f,
                                kWhite);
            Png("Tex/UI/TalentView/icon/" + std::to_string(t.type) + "/" + std::to_string(level), gem);
        }
        for (int level = 1; level <= 4; ++level) {
            // The fill brightens with the level, from 0.33 of the tint at level 1 to 0.57 at level
            // 4.
            Canvas badge = Badge(96, rim[level - 1], t.tint.Scaled(0.25f + 0.08f * level), true);
            badge.Draw(picture, 16, 16);
            Png("Tex/UI/TalentView/talent/" + std::to_string(t.type) + "_" + std::to_string(level), badge);
        }
    }
    return true;
}

// Here the catalogue gives the complete sprite key, so an entry must not repeat a key that another
// section already paints.
bool GameArt::Icons() {
    BodyPainter painter(_icons);
    for (const IconEntry &e : _catalog.icons) {
        if (Skip({e.key}))
            continue;
        Canvas icon(1, 1);
        if (!painter.PaintPortrait(e.icon, e.tint, e.size, 0.9f, icon))
            return Fail(e.key + ": " + painter.error());
        Png(e.key, icon);
    }
    return true;
}

// Returns how many files were written; a failed one is reported through errors, when given, and
// the rest still go on. The list should come from a full build: with one narrowed by prefixes, the
// sweep below would treat every other file in the owned folders as stale.
int GameArt::WriteAll(const std::filesystem::path &folder, const std::vector<File> &files,
                      std::vector<std::string> *errors) {
    namespace fs = std::filesystem;
    std::set<std::string> written;
    int count = 0;
    for (const File &file : files) {
        fs::path target = folder / file.path;
        if (!WriteFileReplacing(target, file.bytes)) {
            if (errors)
                errors->push_back("could not write " + target.string());
            continue;
        }
        written.insert(file.path);
        ++count;
    }
    // Files of an earlier catalogue go, and the folders they leave empty.
    for (const std::string &owned : OwnedFolders()) {
        std::error_code ec;
        // Collected first and removed afterwards, because deleting entries during a directory walk
        // leaves it unspecified whether the iterator notices. A missing folder sets ec, and the
        // loop then does not run.
        std::vector<fs::path> stale;
        for (auto it = fs::recursive_directory_iterator(folder / owned, ec); !ec && it != fs::end(it); it.increment(ec))
            if (it->is_regular_file() && !written.count(fs::relative(it->path(), folder).generic_string()))
                stale.push_back(it->path());
        for (const fs::path &p : stale)
            fs::remove(p, ec);
    }
    return count;
}

} // namespace game_art
