// The asset-path family of the content validator: every sprite, texture, bitmap font and sound
// that a table, a data file, a template (through its components), an animator controller, a
// screen or the code names must exist, each as an error at the naming file and line; the
// pictures and sounds the art and sound tools own keep the size their catalogues give
// ("Tex/sprites.json", "audio/sounds.json"). JSON syntax errors of loaded files are reported
// with line and column.
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/AudioController.h"
#include "effects/PlaySoundCom.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/BitmapFont.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/BitmapText.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "ui/screens/meta/ShowIdleCom.h"
#include "validation/ContentValidator.h"
#include "validation/contentTables.h"
#include "validation/jsonFault.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using AssetKind = ContentValidator::AssetKind;

constexpr const char *kSpriteCatalog = "Tex/sprites.json";
constexpr const char *kSoundCatalog = "audio/sounds.json";
// The folders whose pictures and sounds the tools own: each file there is in its catalogue.
constexpr const char *kToolSprites = "Tex/";
constexpr const char *kToolSounds = "audio/";
// Top-level folders of data files; every other JSON file under the root is a template or a font.
const std::set<std::string> kDataFolders = {"config", "GameLevel", "Localization", "Anim",     "Tex", "audio",
                                            "skill",  "buff",      "task",         "pathdata", "AI"};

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
    std::vector<std::string> keys = {"Tex/UI/TaskView/jinbi", "Tex/UI/TaskView/tianfushi"};
    for (const char *scene : {"feng", "huo", "bing", "tu"}) {
        keys.push_back(std::string("Tex/UI/LevelView/") + scene + "Item");
        keys.push_back(std::string("Tex/UI/LevelView/") + scene + "BossItem");
    }
    for (int type = 0; type < 22; ++type)
        for (int level = 1; level <= 3; ++level)
            keys.push_back("Tex/UI/TalentView/icon/" + std::to_string(type) + "/" + std::to_string(level));
    return keys;
}

const char *KindName(AssetKind kind) {
    switch (kind) {
    case AssetKind::Sprite:
        return "sprite";
    case AssetKind::Texture:
        return "texture";
    case AssetKind::BitmapFont:
        return "bitmap font";
    case AssetKind::Sound:
        return "sound";
    }
    return "asset";
}

std::string Named(AssetKind kind, const std::string &path, std::string_view what) {
    std::string text = std::string(KindName(kind)) + " \"" + path + "\"";
    if (!what.empty())
        text += " (" + std::string(what) + ")";
    return text;
}

// A file's bytes; nullopt, without a log line, when it is not there.
std::optional<std::string> ReadQuietly(const fs::path &file) {
    std::error_code ec;
    if (!fs::is_regular_file(file, ec))
        return std::nullopt;
    engine::LogCapture quiet;
    return engine::AssetStore::ReadFile(file);
}

// The width and height in a PNG file's header; nullopt when it is not one.
std::optional<std::pair<int, int>> PngSize(const fs::path &file) {
    std::optional<std::string> bytes = ReadQuietly(file);
    if (!bytes || bytes->size() < 24 || bytes->compare(0, 8, "\x89PNG\r\n\x1a\n", 8) != 0)
        return std::nullopt;
    auto be = [&](size_t at) {
        return static_cast<int>((static_cast<uint32_t>(static_cast<uint8_t>((*bytes)[at])) << 24) |
                                (static_cast<uint32_t>(static_cast<uint8_t>((*bytes)[at + 1])) << 16) |
                                (static_cast<uint32_t>(static_cast<uint8_t>((*bytes)[at + 2])) << 8) |
                                static_cast<uint32_t>(static_cast<uint8_t>((*bytes)[at + 3])));
    };
    return std::make_pair(be(16), be(20));
}

// The sample frames of a 16-bit mono WAV file as the sound tool writes it (the "data" chunk);
// nullopt when it is not one.
std::optional<size_t> WavSamples(const fs::path &file) {
    std::optional<std::string> bytes = ReadQuietly(file);
    if (!bytes || bytes->size() < 12 || bytes->compare(0, 4, "RIFF") != 0 || bytes->compare(8, 4, "WAVE") != 0)
        return std::nullopt;
    for (size_t at = 12; at + 8 <= bytes->size();) {
        uint32_t size = 0;
        for (int i = 3; i >= 0; --i)
            size = (size << 8) | static_cast<uint8_t>((*bytes)[at + 4 + static_cast<size_t>(i)]);
        if (bytes->compare(at, 4, "data") == 0)
            return std::min<size_t>(size, bytes->size() - at - 8) / 2;
        at += 8 + size + (size & 1);
    }
    return std::nullopt;
}

constexpr std::string_view kNotJson = " is not valid JSON: ";

} // namespace

void ContentValidator::LoadCatalogues() {
    _spriteSizes.reset();
    _soundSamples.reset();
    _sizeChecked.clear();
    auto entries = [&](const char *path, const char *list) -> std::optional<json> {
        std::optional<std::string> text = ReadQuietly(_engine.assets().root() / path);
        json j = text ? json::parse(*text, nullptr, false) : json();
        if (!j.is_object() || !j.contains(list) || !j[list].is_object()) {
            Problem(path, 0, std::string("the catalogue is missing or has no \"") + list + "\"");
            return std::nullopt;
        }
        return j[list];
    };
    // An entry without a usable size keeps an impossible one, so every file it lists is reported.
    if (std::optional<json> sprites = entries(kSpriteCatalog, "sprites")) {
        _spriteSizes.emplace();
        for (const auto &[key, entry] : sprites->items()) {
            std::pair<int, int> size{-1, -1};
            if (entry.is_object() && entry.contains("size") && entry["size"].is_array() && entry["size"].size() == 2 &&
                entry["size"][0].is_number_integer() && entry["size"][1].is_number_integer())
                size = {entry["size"][0].get<int>(), entry["size"][1].get<int>()};
            _spriteSizes->emplace(key, size);
        }
    }
    if (std::optional<json> sounds = entries(kSoundCatalog, "sounds")) {
        _soundSamples.emplace();
        for (const auto &[key, entry] : sounds->items()) {
            std::optional<size_t> samples;
            if (entry.is_object() && entry.contains("samples") && entry["samples"].is_number_unsigned())
                samples = entry["samples"].get<size_t>();
            _soundSamples->emplace(key, samples);
        }
    }
}

bool ContentValidator::AssetExists(AssetKind kind, const std::string &path) {
    engine::AssetStore &store = _engine.assets();
    engine::LogCapture quiet;
    switch (kind) {
    case AssetKind::Sprite:
        if (auto file = store.Resolve(path, {".png"}, false))
            return PngSize(*file).has_value();
        return false;
    case AssetKind::Texture:
        return store.Exists<engine::Texture>(path);
    case AssetKind::BitmapFont:
        return store.Exists<engine::BitmapFont>(path);
    case AssetKind::Sound:
        // The store tries the WAV first, so a broken one hides an Ogg of the same name.
        if (auto wav = store.Resolve(path, {".wav"}, false))
            return WavSamples(*wav).has_value();
        return store.Resolve(path, {".ogg"}, false).has_value();
    }
    return false;
}

void ContentValidator::RequireAsset(AssetKind kind, const std::string &path, const std::string &file, int line,
                                    std::string_view what) {
    if (path.empty())
        return;
    if (!AssetExists(kind, path)) {
        const char *missing = kind == AssetKind::Sprite  ? " has no PNG file"
                              : kind == AssetKind::Sound ? " has no WAV or Ogg file"
                                                         : " does not resolve";
        Problem(file, line, Named(kind, path, what) + missing);
        return;
    }
    if (kind == AssetKind::Sprite)
        CheckCatalogueSize(path, file, line);
    else if (kind == AssetKind::Sound)
        CheckCatalogueLength(path, file, line);
}

void ContentValidator::CheckCatalogueSize(const std::string &key, const std::string &file, int line) {
    if (!_spriteSizes || !_sizeChecked.insert("sprite " + key).second)
        return;
    auto it = _spriteSizes->find(key);
    if (it == _spriteSizes->end()) {
        if (key.rfind(kToolSprites, 0) == 0)
            Problem(file, line, "sprite \"" + key + "\" is not in " + kSpriteCatalog);
        return;
    }
    auto png = _engine.assets().Resolve(key, {".png"}, false);
    std::optional<std::pair<int, int>> size = png ? PngSize(*png) : std::nullopt;
    if (size && *size != it->second)
        Problem(png->lexically_relative(_engine.assets().root()).generic_string(), 0,
                "is " + std::to_string(size->first) + "x" + std::to_string(size->second) + ", not the size " +
                    kSpriteCatalog + " gives");
}

void ContentValidator::CheckCatalogueLength(const std::string &key, const std::string &file, int line) {
    if (!_soundSamples || !_sizeChecked.insert("sound " + key).second)
        return;
    auto wav = _engine.assets().Resolve(key, {".wav"}, false);
    if (!wav)
        return; // An Ogg recording replaces the tool's sound.
    auto it = _soundSamples->find(key);
    if (it == _soundSamples->end()) {
        if (key.rfind(kToolSounds, 0) == 0)
            Problem(file, line, "sound \"" + key + "\" is not in " + kSoundCatalog);
        return;
    }
    std::optional<size_t> samples = WavSamples(*wav);
    if (samples && samples != it->second)
        Problem(wav->lexically_relative(_engine.assets().root()).generic_string(), 0,
                "has " + std::to_string(*samples) + " samples, not the length " + kSoundCatalog + " gives");
}

void ContentValidator::RequireTemplateAssets(engine::GameObject *root, const std::string &file) {
    // Each key once per file, in a stable order.
    std::set<std::pair<AssetKind, std::string>> keys;
    auto add = [&](AssetKind kind, const std::string &key) {
        if (!key.empty())
            keys.insert({kind, key});
    };
    for (auto *c : root->GetComponentsInChildren<engine::SpriteRenderer>(true))
        add(AssetKind::Sprite, c->sprite);
    for (auto *c : root->GetComponentsInChildren<engine::Image>(true))
        add(AssetKind::Sprite, c->sprite);
    for (auto *c : root->GetComponentsInChildren<engine::ParticleSystem>(true))
        add(AssetKind::Sprite, c->sprite);
    for (auto *c : root->GetComponentsInChildren<engine::RawImage>(true))
        add(AssetKind::Texture, c->texture);
    for (auto *c : root->GetComponentsInChildren<engine::LineRenderer>(true))
        add(AssetKind::Texture, c->texture);
    for (auto *c : root->GetComponentsInChildren<engine::BitmapText>(true))
        add(AssetKind::BitmapFont, c->font);
    for (auto *c : root->GetComponentsInChildren<AudioController>(true))
        add(AssetKind::Sound, c->audioPath);
    for (auto *c : root->GetComponentsInChildren<PlaySoundCom>(true))
        add(AssetKind::Sound, c->soundName);
    for (auto *animator : root->GetComponentsInChildren<engine::Animator>(true))
        if (animator->controller())
            for (const auto &state : animator->controller()->states())
                for (const std::string &frame : state.clip->frames)
                    add(AssetKind::Sprite, frame);
    for (auto *c : root->GetComponentsInChildren<ShowIdleCom>(true))
        for (const std::string &frame : c->frames)
            add(AssetKind::Sprite, frame);
    for (const auto &[kind, key] : keys)
        RequireAsset(kind, key, file, 0);
}

void ContentValidator::CheckAssetFiles() {
    // What the screens and the code name is the tools' set; content without it is reported once
    // (the missing catalogue) rather than key by key.
    if (_spriteSizes)
        for (const std::string &key : ScreenSprites())
            RequireAsset(AssetKind::Sprite, key, "the screens", 0);
    if (_soundSamples)
        for (const char *path : kCodeSounds)
            RequireAsset(AssetKind::Sound, path, "the game", 0);

    // Every template under the root, named or not, is instantiated once with its art checked.
    const fs::path &root = _engine.assets().root();
    std::vector<std::string> templates;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::end(it); it.increment(ec)) {
        fs::path relative = it->path().lexically_relative(root);
        if (it->is_directory(ec) && std::distance(relative.begin(), relative.end()) == 1 &&
            kDataFolders.count(relative.begin()->string())) {
            it.disable_recursion_pending();
            continue;
        }
        if (it->is_regular_file(ec) && it->path().extension() == ".json")
            templates.push_back(relative.replace_extension().generic_string());
    }
    std::sort(templates.begin(), templates.end());
    for (const std::string &path : templates) {
        // A bitmap font (an atlas and its glyphs) is checked where a template names it.
        std::optional<std::string> text = ReadQuietly(root / (path + ".json"));
        json j = text ? json::parse(*text, nullptr, false) : json();
        if (!(j.is_object() && j.contains("atlas") && j.contains("glyphs")))
            RequireTemplate(path, TemplateFile(path), 0);
    }
}

void ContentValidator::LoadProblem(const std::string &file, const std::string &message) {
    size_t at = message.find(kNotJson);
    if (at != std::string::npos) {
        std::string path = message.substr(at + kNotJson.size());
        if (auto resolved = _engine.assets().Resolve(path, contentfiles::kJsonExtensions, false)) {
            std::optional<std::string> text = ReadQuietly(*resolved);
            if (std::optional<JsonFault> fault = text ? FindJsonFault(*text) : std::nullopt) {
                Problem(TemplateFile(path), fault->line,
                        "not valid JSON at column " + std::to_string(fault->column) + ": " + fault->reason);
                return;
            }
        }
    }
    Problem(file, 0, message);
}
