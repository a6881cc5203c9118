// The picture and sound family of the content validator: every sprite and sound that a table, a
// template, an animator controller or a screen names exists, and the files the art and sound
// tools made have the size their catalogues give ("Tex/sprites.json", "audio/sounds.json").
#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/dataPaths.h"
#include "engine/assets/AssetPath.h"
#include "engine/assets/AssetStore.h"
#include "engine/runtime/Engine.h"
#include "validation/ContentValidator.h"
#include "validation/contentTables.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Works in two stages: CheckAssetFiles first gathers key names into lists of Named entries, then
// tests each distinct key against the disk and its catalogue. Table rows, fixed key lists and
// template files feed the lists, and controllers found in templates are opened in turn for their
// frame sprites, so the sprite list is complete only after that step. Templates are read as plain
// JSON and walked recursively, without creating objects. PngSize and WavSamples take the real size
// or length from the file bytes, and a nullopt from them counts as no usable file.
constexpr const char *kSpriteCatalog = "Tex/sprites.json";
constexpr const char *kSoundCatalog = "audio/sounds.json";
// The folders whose pictures and sounds the tools own: each file there is in its catalogue.
constexpr const char *kToolSprites = "Tex/";
constexpr const char *kToolSounds = "audio/";

// Sounds the game's code and screens play by path.
const char *const kCodeSounds[] = {
    "audio/bg/fengmian",
    "audio/bg/main_view_bg",
    "audio/bg/fightBoss",
    "audio/bg/feng_scene_bg",
    "audio/bg/huo_scene_bg",
    "audio/bg/bing_scene_bg",
    "audio/ui/char_skill_btn_click",
    "audio/ui/mainview_btns_click",
    "audio/ui/main_difficulty",
    "audio/ui/char_upgrade_btn_click",
    "audio/ui/talent_upgrade_btn_click",
    "audio/ui/shop_buy_btn_click",
    "audio/ui/shop_fly_jinbi",
    "audio/ui/drop",
    "audio/ui/chose_level",
    "audio/ui/closeview",
    "audio/ui/new_teac_nextpage",
    "audio/ui/new_teach_move",
    "audio/ui/pause",
    "audio/ui/win",
    "audio/ui/lose",
    "audio/ui/boss_yujing",
    "audio/character/enemy/huoqiuguai_bianda",
    "audio/character/guard/shuijing_break",
    "audio/character/guard/zhuanzhi",
    "audio/character/pc/revive",
};

// Sprites the screens name by key; the talent stones are "Tex/UI/TalentView/icon/<type>/<level>".
std::vector<std::string> ScreenSprites() {
    // The list comes to 76 keys: these 2, 8 level items and 66 talent stones. The caller adds them
    // only when the sprite catalogue loaded, and from then on each one must exist.
    std::vector<std::string> keys = {"Tex/UI/TaskView/jinbi", "Tex/UI/TaskView/tianfushi"};
    // Each scene gives a normal and a boss item, so "feng" yields "Tex/UI/LevelView/fengItem" and
    // "Tex/UI/LevelView/fengBossItem".
    for (const char *scene : {"feng", "huo", "bing", "tu"}) {
        keys.push_back(std::string("Tex/UI/LevelView/") + scene + "Item");
        keys.push_back(std::string("Tex/UI/LevelView/") + scene + "BossItem");
    }
    // Types count from 0 and levels from 1: the keys run from "icon/0/1" to "icon/21/3". A new
    // type or level needs these bounds raised, or its picture goes unchecked here.
    for (int type = 0; type < 22; ++type)
        for (int level = 1; level <= 3; ++level)
            keys.push_back("Tex/UI/TalentView/icon/" + std::to_string(type) + "/" + std::to_string(level));
    return keys;
}

// The width and height in a PNG file's header; nullopt when it is not one.
std::optional<std::string> Read(const fs::path &file) {
    // With an error_code the lookup reports failure by returning false instead of throwing, so an
    // absent file or a directory gives nullopt before ReadFile is reached.
    std::error_code ec;
    if (!fs::is_regular_file(file, ec))
        return std::nullopt;
    return engine::AssetStore::ReadFile(file);
}

// Reads only the signature and the header fields, so the picture data itself is not decoded. The
// 24-byte minimum covers the last byte used, at offset 20 + 3.
std::optional<std::pair<int, int>> PngSize(const fs::path &file) {
    std::optional<std::string> bytes = Read(file);
    if (!bytes || bytes->size() < 24 || bytes->compare(0, 8, "\x89PNG\r\n\x1a\n", 8) != 0)
        return std::nullopt;
    // PNG stores numbers with the high byte first: 00 00 01 40 becomes 320. Each byte goes through
    // uint8_t because a signed char of 0x80 or more would otherwise spread its sign over the
    // higher bits.
    auto be = [&](size_t at) {
        return static_cast<int>((static_cast<uint32_t>(static_cast<uint8_t>((*bytes)[at])) << 24) |
                                (static_cast<uint32_t>(static_cast<uint8_t>((*bytes)[at + 1])) << 16) |
                                (static_cast<uint32_t>(static_cast<uint8_t>((*bytes)[at + 2])) << 8) |
                                static_cast<uint32_t>(static_cast<uint8_t>((*bytes)[at + 3])));
    };
    // The width starts at 16, after the 8-byte signature and the 4-byte length and 4-byte type of
    // the first chunk; the height follows it.
    return std::make_pair(be(16), be(20));
}

// The sample frames of a 16-bit mono WAV file as the sound tool writes it (the "data" chunk);
// nullopt when it is not one.
std::optional<size_t> WavSamples(const fs::path &file) {
    std::optional<std::string> bytes = Read(file);
    if (!bytes || bytes->size() < 12 || bytes->compare(0, 4, "RIFF") != 0 || bytes->compare(8, 4, "WAVE") != 0)
        return std::nullopt;
    // Walks the chunks after the 12-byte RIFF header. Each has a 4-byte name, a 4-byte size and
    // then its data, so a 16-byte "fmt " chunk at 12 puts the next chunk at 12 + 8 + 16 = 36.
    for (size_t at = 12; at + 8 <= bytes->size();) {
        uint32_t size = 0;
        // The size is stored low byte first, so it is built from the last byte down to the first.
        for (int i = 3; i >= 0; --i)
            size = (size << 8) | static_cast<uint8_t>((*bytes)[at + 4 + static_cast<size_t>(i)]);
        // The stated size is capped at the bytes really present, and a 16-bit mono frame takes
        // two: a chunk that claims 1000 bytes with 600 left counts as 300 samples.
        if (bytes->compare(at, 4, "data") == 0)
            return std::min<size_t>(size, bytes->size() - at - 8) / 2;
        // Chunks start at even offsets, so an odd size is followed by one padding byte that the
        // size does not count.
        at += 8 + size + (size & 1);
    }
    return std::nullopt;
}

// One mention of an asset, with the place to blame if it fails. The same key may appear in a list
// many times; duplicates are dropped when the lists are checked.
struct Named {
    std::string key;
    std::string file;
    // Stays 0 where the source has no line to give, as for templates, controllers and the fixed
    // lists.
    int line = 0;
    // A body's frames that are missing are reported by the body check already.
    bool reportMissing = true;
    // A controller named by a character body.
    bool bodyFrames = false;
};

// The sprite keys and sounds a template file names: sprites of renderers and images, frames of
// the controllers its animators use, and sound paths of its audio components.
void CollectFromTemplate(const json &node, const std::string &file, std::vector<Named> &sprites,
                         std::vector<Named> &controllers, std::vector<Named> &sounds) {
    // A node that is not an object adds nothing, which also ends the recursion for malformed
    // children.
    if (node.is_object()) {
        if (node.contains("components") && node["components"].is_array())
            for (const json &c : node["components"]) {
                if (!c.is_object() || !c.contains("fields") || !c["fields"].is_object())
                    continue;
                const json &f = c["fields"];
                std::string type = c.value("type", "");
                // Takes a field only when it is a non-empty string; an empty one means that the
                // component names no asset.
                auto text = [&](const char *field, std::vector<Named> &into) {
                    if (f.contains(field) && f[field].is_string() && !f[field].get<std::string>().empty())
                        into.push_back({f[field].get<std::string>(), file, 0});
                };
                // The field name alone decides here, whatever the component type. Only
                // "controller" below also requires the type to be Animator.
                text("sprite", sprites);
                // The rfind from position 0 is a starts-with test, so a controller named in
                // "Character/x.json" is marked as a body's and its missing frames stay unreported
                // here.
                if (type == "Animator" && f.contains("controller") && f["controller"].is_string())
                    controllers.push_back(
                        {f["controller"].get<std::string>(), file, 0, true, file.rfind("Character/", 0) == 0});
                text("audioPath", sounds);
                text("soundName", sounds);
            }
        // Children are collected under the same file name, so a problem deep in the tree is
        // reported at the template that holds it.
        for (const auto &[key, value] : node.items())
            if (key == "children")
                for (const json &child : value)
                    CollectFromTemplate(child, file, sprites, controllers, sounds);
    }
}

} // namespace

// The order matters: templates must be read before controllers, and controllers before the sprite
// check, because each step adds to a list that the next one reads.
void ContentValidator::CheckAssetFiles(const Tables &tables) {
    const fs::path root = _engine.assets().root();
    // Reports an unusable catalogue once and returns an empty object. Later lookups then find no
    // entry, and the found flag keeps them from reporting each key as unlisted.
    auto catalogue = [&](const char *path, const char *list, bool &found) {
        std::optional<std::string> text = Read(root / path);
        // Parsing with exceptions off gives a discarded value on a syntax error, which fails the
        // is_object test just as a missing file does.
        json j = text ? json::parse(*text, nullptr, false) : json();
        found = j.is_object() && j.contains(list) && j[list].is_object();
        if (!found) {
            Problem(path, 0, std::string("the catalogue is missing or has no \"") + list + "\"");
            return json::object();
        }
        return j[list];
    };
    bool haveSprites = false, haveSounds = false;
    json spriteSizes = catalogue(kSpriteCatalog, "sprites", haveSprites);
    json soundSizes = catalogue(kSoundCatalog, "sounds", haveSounds);

    std::vector<Named> sprites, controllers, sounds;
    std::string characters = TextFile(datapaths::kCharacterInfoTable);
    // Table rows are added before the other sources. As the first mention of a key is the one
    // reported, a key that a table and a template share is blamed on the table's line.
    for (const auto &row : tables.characters) {
        for (const std::string *key :
             {&row->fighticon, &row->skillicon, &row->icon, &row->charactericon, &row->bigimage, &row->xunzhangicon})
            if (!key->empty())
                sprites.push_back({*key, characters, row->sourceLine});
        // The greyed-out skill button.
        if (!row->skillicon.empty())
            sprites.push_back({row->skillicon + "_Dark", characters, row->sourceLine});
        if (!row->dead_audio.empty())
            sounds.push_back({row->dead_audio, characters, row->sourceLine});
    }
    std::string enemies = TextFile(datapaths::kEnemyPropertyTable);
    for (const auto &row : tables.enemies) {
        for (const std::string *key : {&row->icon, &row->charactericon})
            if (!key->empty())
                sprites.push_back({*key, enemies, row->sourceLine});
        if (!row->dead_audio.empty())
            sounds.push_back({row->dead_audio, enemies, row->sourceLine});
    }
    std::string shop = TextFile(datapaths::kShopArticleTable);
    for (const auto &row : tables.shop)
        if (!row->icon.empty())
            sprites.push_back({row->icon, shop, row->sourceLine});
    // What the screens and the code name is the tools' set; content without it is reported once
    // (the missing catalogue) rather than key by key.
    if (haveSprites)
        for (const std::string &key : ScreenSprites())
            sprites.push_back({key, "the screens", 0});
    if (haveSounds)
        for (const char *path : kCodeSounds)
            sounds.push_back({path, "the game", 0});

    // Every template under the root (the data folders hold no templates).
    std::set<std::string> dataFolders = {"config", "GameLevel", "Localization", "Anim", "Tex",
                                         "audio",  "skill",     "buff",         "task", "pathdata"};
    std::vector<fs::path> templates;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::end(it); it.increment(ec)) {
        fs::path relative = fs::relative(it->path(), root);
        // Only a folder directly under the root is skipped: "skill" is, while "Character/skill"
        // would still be searched.
        if (it->is_directory() && relative.begin() != relative.end() && dataFolders.count(relative.begin()->string()) &&
            std::distance(relative.begin(), relative.end()) == 1) {
            // The iterator would otherwise enter the folder on the next increment, since continue
            // skips only this entry.
            it.disable_recursion_pending();
            continue;
        }
        if (it->is_regular_file() && it->path().extension() == ".json")
            templates.push_back(relative);
    }
    // Directory order is unspecified; sorting keeps the report order, and which template counts as
    // the first to name a key, the same from run to run.
    std::sort(templates.begin(), templates.end());
    for (const fs::path &relative : templates) {
        std::optional<std::string> text = engine::AssetStore::ReadFile(root / relative);
        json j = text ? json::parse(*text, nullptr, false) : json();
        if (!j.is_discarded())
            CollectFromTemplate(j, relative.generic_string(), sprites, controllers, sounds);
    }
    std::set<std::string> controllerSeen;
    // Each controller is opened once, and its first mention sets bodyFrames for all its frames.
    for (const Named &c : controllers) {
        if (!controllerSeen.insert(c.key).second)
            continue;
        std::optional<std::string> text = Read(root / (c.key + ".json"));
        json j = text ? json::parse(*text, nullptr, false) : json();
        if (!j.is_object() || !j.contains("clips") || !j["clips"].is_array())
            continue; // A controller that does not load is reported with its body.
        for (const json &clip : j["clips"])
            if (clip.is_object() && clip.contains("frames") && clip["frames"].is_array())
                for (const json &frame : clip["frames"])
                    if (frame.is_string())
                        sprites.push_back({frame.get<std::string>(), c.key + ".json", 0, !c.bodyFrames});
    }

    // Shared by both loops, hence the "sprite " and "sound " prefixes: the same key may be used
    // for a picture and a sound, and each is checked.
    std::set<std::string> checked;
    for (const Named &s : sprites) {
        if (!checked.insert("sprite " + s.key).second)
            continue;
        // A key that AssetPathProblem objects to is never joined to the root, and is then handled
        // like a key without a file.
        bool confined = engine::AssetPathProblem(s.key).empty();
        std::optional<std::pair<int, int>> size = confined ? PngSize(root / (s.key + ".png")) : std::nullopt;
        // Also taken when the file exists but does not start with a valid PNG header.
        if (!size) {
            if (s.reportMissing)
                Problem(s.file, s.line, "sprite \"" + s.key + "\" has no PNG file");
            continue;
        }
        bool tool = s.key.rfind(kToolSprites, 0) == 0;
        // An unlisted sprite is an error only under "Tex/"; elsewhere its existence is enough.
        if (!spriteSizes.contains(s.key)) {
            if (tool && haveSprites)
                Problem(s.file, s.line, "sprite \"" + s.key + "\" is not in " + kSpriteCatalog);
            continue;
        }
        // An entry without "size" yields null here and so counts as a mismatch. For a listed [64,
        // 32], a 64x30 file is reported as "is 64x30", under the picture's own name rather than
        // the place that names it.
        const json &want = spriteSizes[s.key]["size"];
        if (!want.is_array() || want.size() != 2 || want[0] != size->first || want[1] != size->second)
            Problem(s.key + ".png", 0,
                    "is " + std::to_string(size->first) + "x" + std::to_string(size->second) + ", not the size " +
                        kSpriteCatalog + " gives");
    }
    for (const Named &s : sounds) {
        if (!checked.insert("sound " + s.key).second)
            continue;
        bool confined = engine::AssetPathProblem(s.key).empty();
        std::optional<size_t> samples = confined ? WavSamples(root / (s.key + ".wav")) : std::nullopt;
        // Without a readable WAV, an Ogg file is enough, and neither its length nor its catalogue
        // entry is looked at.
        if (!samples) {
            bool ogg = confined && fs::is_regular_file(root / (s.key + ".ogg"), ec);
            if (!ogg)
                Problem(s.file, s.line, "sound \"" + s.key + "\" has no WAV or Ogg file");
            continue;
        }
        if (!soundSizes.contains(s.key)) {
            if (s.key.rfind(kToolSounds, 0) == 0 && haveSounds)
                Problem(s.file, s.line, "sound \"" + s.key + "\" is not in " + kSoundCatalog);
            continue;
        }
        const json &want = soundSizes[s.key]["samples"];
        // The type is tested before get, so a missing, negative or non-numeric count is reported
        // as a wrong length.
        if (!want.is_number_unsigned() || want.get<size_t>() != *samples)
            Problem(s.key + ".wav", 0,
                    "has " + std::to_string(*samples) + " samples, not the length " + kSoundCatalog + " gives");
    }
}
