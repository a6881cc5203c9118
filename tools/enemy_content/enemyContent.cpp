#include "enemyContent.h"

#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "EnemyEffects.h"
#include "data/BuffFileWriter.h"
#include "data/SkillDataSaveHelper.h"
#include "data/fileWrite.h"
#include "enemyBuffs.h"
#include "enemyKinds.h"
#include "enemySkills.h"
#include "enemyTrees.h"
#include "engine/assets/AssetStore.h"

namespace fs = std::filesystem;
using nlohmann::ordered_json;

namespace {

bool WriteJson(const fs::path &file, const ordered_json &json) {
    if (WriteFileReplacing(file, json.dump(2) + "\n"))
        return true;
    std::fprintf(stderr, "enemy_content: cannot write %s\n", file.string().c_str());
    return false;
}

// The CharacterResource fields of a body, or null when the body has none.
ordered_json *ResourceFields(ordered_json &body) {
    if (!body.is_object() || !body.contains("children") || !body["children"].is_array() || body["children"].empty())
        return nullptr;
    ordered_json &first = body["children"][0];
    if (!first.contains("components") || !first["components"].is_array())
        return nullptr;
    for (auto &component : first["components"])
        if (component.is_object() && component.value("type", "") == "CharacterResource")
            return &component["fields"];
    return nullptr;
}

// A body read for patching, or none (with a line) when it does not read or holds no resource.
std::optional<ordered_json> ReadBody(const fs::path &file) {
    std::optional<std::string> text = engine::AssetStore::ReadFile(file);
    if (!text) {
        std::fprintf(stderr, "enemy_content: cannot read %s\n", file.string().c_str());
        return std::nullopt;
    }
    ordered_json json = ordered_json::parse(*text, nullptr, false);
    if (json.is_discarded() || !ResourceFields(json)) {
        std::fprintf(stderr, "enemy_content: %s is not a body with a CharacterResource\n", file.string().c_str());
        return std::nullopt;
    }
    return json;
}

void Patch(ordered_json &body, const std::string &tree, const enemyskills::BodySkills &skills, bool tamable) {
    ordered_json &fields = *ResourceFields(body);
    for (const char *key :
         {"aiFile", "normalSkillList", "skillList", "deadSkill", "enemyCanBeiXunhua", "isBlockFront", "blockSkillId"})
        fields.erase(key);
    if (!tamable)
        fields["enemyCanBeiXunhua"] = false;
    fields["aiFile"] = tree;
    if (!skills.normal.empty())
        fields["normalSkillList"] = skills.normal;
    if (!skills.special.empty())
        fields["skillList"] = skills.special;
    if (skills.death != 0)
        fields["deadSkill"] = skills.death;
    if (skills.block != 0) {
        // A shield stops what strikes it from the front (the left, where the defenders stand).
        fields["isBlockFront"] = true;
        fields["blockSkillId"] = skills.block;
    }
}

// The body of a shield unit whose shield is broken: the same figure, paler, with nothing to cast
// (the change keeps the unit's own tree and skills).
ordered_json BrokenForm(const ordered_json &body, const enemykinds::Kind &kind) {
    ordered_json form = body;
    form["name"] = kind.slug + "_broken";
    ordered_json &fields = *ResourceFields(form);
    for (const char *key : {"aiFile", "normalSkillList", "skillList", "deadSkill", "isBlockFront", "blockSkillId"})
        fields.erase(key);
    for (auto &component : form["children"][0]["components"])
        if (component.value("type", "") == "SpriteRenderer")
            component["fields"]["color"] = "#C8BEB4FF";
    return form;
}

fs::path KindBody(const fs::path &assets, const enemykinds::Kind &kind) {
    return assets / "Character/Enemy" / (kind.slug + ".json");
}

bool WriteKind(const enemykinds::Kind &kind, const fs::path &assets, ordered_json &body, EnemyEffects &effects) {
    enemyskills::Authored authored = enemyskills::ForKind(kind, effects);
    for (const SkillResourceModel &skill : authored.skills)
        if (!SkillDataSaveHelper::SaveSkillData(skill, assets))
            return false;
    std::string tree = enemytrees::PathFor(kind);
    // A boss's specials call and throw for the enemy side, so a boss cannot be tamed.
    bool tamable = kind.role != enemykinds::Role::Boss;
    if (tamable && !WriteJson(assets / (tree + "Xunhua.json"), enemytrees::TamedTree(kind)))
        return false;
    if (authored.body.shieldBreak != 0 &&
        !WriteJson(assets / (enemyskills::BrokenFormPath(kind) + ".json"), BrokenForm(body, kind)))
        return false;
    Patch(body, tree, authored.body, tamable);
    return WriteJson(assets / (tree + ".json"), enemytrees::Tree(kind, authored.body)) &&
           WriteJson(KindBody(assets, kind), body);
}

} // namespace

namespace enemycontent {

bool Write(const fs::path &assets) {
    // Every body is read before anything is written: a missing one leaves the folder as it was.
    std::map<fs::path, ordered_json> bodies;
    std::vector<fs::path> files;
    for (const enemykinds::Kind &kind : enemykinds::All())
        files.push_back(KindBody(assets, kind));
    for (const fs::path &file : files) {
        std::optional<ordered_json> body = ReadBody(file);
        if (!body)
            return false;
        bodies[file] = std::move(*body);
    }

    EnemyEffects effects;
    for (const enemykinds::Kind &kind : enemykinds::All())
        if (!WriteKind(kind, assets, bodies[KindBody(assets, kind)], effects))
            return false;
    for (const auto &buff : enemybuffs::All(effects))
        if (!BuffFileWriter::Save(*buff, assets))
            return false;
    for (const auto &[path, body] : effects.templates())
        if (!WriteJson(assets / (path + ".json"), body))
            return false;
    std::printf("enemy_content: %zu kinds, %zu effect bodies written under %s\n", enemykinds::All().size(),
                effects.templates().size(), assets.string().c_str());
    return true;
}

} // namespace enemycontent
