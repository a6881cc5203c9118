// Asset paths named by tables, data files and templates: sprites, textures, bitmap fonts, sounds
// and templates must resolve. Template art ships with its template, so a missing one is an error;
// the art the tables name comes later, so each table gets one warning with the count until
// kMissingArtIsError is set. JSON syntax errors of loaded files are reported with line and column.
#include <map>
#include <set>
#include <string>

#include "core/AudioController.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/Template.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/BitmapFont.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/BitmapText.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "validation/ContentValidator.h"
#include "validation/contentTables.h"
#include "validation/jsonFault.h"

namespace {

using AssetKind = ContentValidator::AssetKind;

const char *KindName(AssetKind kind, bool plural = false) {
    switch (kind) {
    case AssetKind::Template:
        return plural ? "templates" : "template";
    case AssetKind::Sprite:
        return plural ? "sprites" : "sprite";
    case AssetKind::Texture:
        return plural ? "textures" : "texture";
    case AssetKind::BitmapFont:
        return plural ? "bitmap fonts" : "bitmap font";
    case AssetKind::Sound:
        return plural ? "sounds" : "sound";
    }
    return "asset";
}

std::string Named(AssetKind kind, const std::string &path, std::string_view what) {
    std::string text = std::string(KindName(kind)) + " \"" + path + "\"";
    if (!what.empty())
        text += " (" + std::string(what) + ")";
    return text;
}

constexpr std::string_view kNotJson = " is not valid JSON: ";

} // namespace

bool ContentValidator::AssetExists(AssetKind kind, const std::string &path) {
    engine::AssetStore &store = _engine.assets();
    engine::LogCapture quiet;
    switch (kind) {
    case AssetKind::Template:
        return store.Exists<engine::Template>(path);
    case AssetKind::Sprite:
        return store.Exists<engine::Sprite>(path);
    case AssetKind::Texture:
        return store.Exists<engine::Texture>(path);
    case AssetKind::BitmapFont:
        return store.Exists<engine::BitmapFont>(path);
    case AssetKind::Sound:
        return store.Exists<engine::AudioClip>(path);
    }
    return false;
}

void ContentValidator::RequireAsset(AssetKind kind, const std::string &path, const std::string &file, int line,
                                    std::string_view what) {
    if (!path.empty() && !AssetExists(kind, path))
        Problem(file, line, Named(kind, path, what) + " does not resolve");
}

void ContentValidator::RequireArt(AssetKind kind, const std::string &path, const std::string &file, int line,
                                  std::string_view what) {
    if (path.empty() || AssetExists(kind, path))
        return;
    if (_options.missingArtIsError)
        Problem(file, line, Named(kind, path, what) + " does not resolve");
    else
        _missingArt[file].push_back({kind, path, line, std::string(what)});
}

void ContentValidator::ReportMissingArt() {
    for (const auto &[file, missing] : _missingArt) {
        std::map<AssetKind, int> byKind;
        for (const MissingArt &m : missing)
            ++byKind[m.kind];
        std::string kinds;
        for (const auto &[kind, count] : byKind)
            kinds += (kinds.empty() ? "" : ", ") + std::to_string(count) + " " + KindName(kind, count != 1);
        const MissingArt &first = missing.front();
        Warning(file, 0,
                std::to_string(missing.size()) +
                    (missing.size() == 1 ? " asset path named here resolves" : " asset paths named here resolve") +
                    " to nothing (" + kinds + "), the first " +
                    Named(first.kind, first.path, first.what) +
                    (first.line > 0 ? " on line " + std::to_string(first.line) : std::string()) +
                    "; warnings until the art lands");
    }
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
    for (auto *animator : root->GetComponentsInChildren<engine::Animator>(true))
        if (animator->controller())
            for (const auto &state : animator->controller()->states())
                for (const std::string &frame : state.clip->frames)
                    add(AssetKind::Sprite, frame);
    for (const auto &[kind, key] : keys)
        RequireAsset(kind, key, file, 0);
}

void ContentValidator::LoadProblem(const std::string &file, const std::string &message) {
    size_t at = message.find(kNotJson);
    if (at != std::string::npos) {
        std::string path = message.substr(at + kNotJson.size());
        if (auto resolved = _engine.assets().Resolve(path, contentfiles::kJsonExtensions, false)) {
            std::optional<std::string> text;
            {
                engine::LogCapture quiet;
                text = engine::AssetStore::ReadFile(*resolved);
            }
            if (std::optional<JsonFault> fault = text ? FindJsonFault(*text) : std::nullopt) {
                Problem(TemplateFile(path), fault->line,
                        "not valid JSON at column " + std::to_string(fault->column) + ": " + fault->reason);
                return;
            }
        }
    }
    Problem(file, 0, message);
}
