/*
 * Finds a skill by id in a shared map and, on a miss, parses its text into a new record. The
 * lookup by id alone takes the asset store from the running engine and hands over to the overload
 * that accepts a store. Text from the store, a caller's buffer or the file system goes through
 * Parse, which leaves the map alone, so each caller decides about caching.
 */
#include "data/SkillDataReadHelper.h"
#include "data/dataPaths.h"

#include <string>

#include "data/StringBuffer.h"
#include "data/TokenReader.h"
#include "data/skillFileTokens.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"

std::shared_ptr<const SkillResourceModel> SkillDataReadHelper::ReadSkillData(int skillId) {
    // Looked up before the engine is needed, so a cached skill is still returned when no engine is
    // running.
    if (auto it = skillMap.find(skillId); it != skillMap.end())
        return it->second;
    engine::Engine *engine = engine::Engine::CurrentOrNull();
    if (!engine) {
        engine::Log::Error("asset is null : " + std::string(datapaths::kSkillFolder) + std::to_string(skillId));
        return nullptr;
    }
    return ReadSkillData(skillId, engine->assets());
}

std::shared_ptr<const SkillResourceModel> SkillDataReadHelper::ReadSkillData(int skillId, engine::AssetStore &store) {
    if (auto it = skillMap.find(skillId); it != skillMap.end())
        return it->second;
    std::string path = datapaths::kSkillFolder + std::to_string(skillId);
    std::shared_ptr<engine::TextAsset> asset;
    if (store.Exists<engine::TextAsset>(path))
        asset = store.Load<engine::TextAsset>(path);
    if (!asset) {
        engine::Log::Error("asset is null : " + path);
        return nullptr;
    }
    StringBuffer sb(asset->text());
    std::shared_ptr<SkillResourceModel> skill = Parse(sb, path);
    if (!skill)
        return nullptr;
    // Filed under the requested id, so a mislabelled file never replaces another skill.
    if (skill->skillID != skillId)
        engine::Log::Warning("Skill file " + path + " holds skill id " + std::to_string(skill->skillID) +
                             "; it is kept as skill " + std::to_string(skillId));
    // If skill/12 holds id 15, the record is cached under 12 while its skillID stays 15.
    skillMap[skillId] = skill;
    return skill;
}

std::shared_ptr<const SkillResourceModel> SkillDataReadHelper::ReadSkillData(StringBuffer &sb) {
    std::shared_ptr<SkillResourceModel> skill = Parse(sb, "a skill text");
    if (!skill)
        return nullptr;
    // Unlike the assignment used for loads by id, emplace leaves an existing entry untouched.
    auto [it, inserted] = skillMap.emplace(skill->skillID, skill);
    if (!inserted)
        engine::Log::Warning("Skill " + std::to_string(skill->skillID) +
                             " is already loaded; the cached record is kept");
    // For a duplicate id this is the newly parsed record, not the cached one that later lookups
    // return.
    return skill;
}

std::shared_ptr<const SkillResourceModel> SkillDataReadHelper::ReadSkillData(const std::filesystem::path &file) {
    // With an error code the check does not throw on a file system error; it yields false and
    // takes the error path below.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        engine::Log::Error("Skill info file is not exist filePath = " + file.string());
        return nullptr;
    }
    std::optional<std::string> text = engine::AssetStore::ReadFile(file);
    if (!text) {
        engine::Log::Error("Skill info file could not be read filePath = " + file.string());
        return nullptr;
    }
    StringBuffer sb(std::move(*text));
    return Parse(sb, file.string());
}

std::shared_ptr<SkillResourceModel> SkillDataReadHelper::Parse(StringBuffer &sb, std::string_view source) {
    auto skill = std::make_shared<SkillResourceModel>();
    TokenReader reader(sb);
    skillfile::Transfer(reader, *skill);
    // One check after the transfer is enough, since a failed buffer keeps yielding empty values;
    // the partly filled record is dropped.
    if (sb.failed()) {
        engine::Log::Error("format failure in " + std::string(source) + ": " + sb.failure());
        return nullptr;
    }
    return skill;
}
