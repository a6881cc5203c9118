#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string_view>

#include "data/SkillResourceModel.h"

class StringBuffer;

namespace engine {
class AssetStore;
}

// Reads skill files ("skill/<id>", comma tokens) into SkillResourceModel records and caches them
// by id for the whole run; every character with the same skill shares one record. A missing
// file logs "asset is null : skill/<id>"; a file that does not parse logs one "format failure"
// line naming it. Either way the result is none and nothing is cached, so a later call tries
// again.
class SkillDataReadHelper {
public:
    // From the cache, else from the asset store of the running engine.
    static std::shared_ptr<const SkillResourceModel> ReadSkillData(int skillId);
    static std::shared_ptr<const SkillResourceModel> ReadSkillData(int skillId, engine::AssetStore &store);
    // Parses one skill and files it under the id the text holds, unless that id is already
    // cached (then it warns and keeps the cached record).
    static std::shared_ptr<const SkillResourceModel> ReadSkillData(StringBuffer &sb);
    // Authoring: a text file of the file system, not cached.
    static std::shared_ptr<const SkillResourceModel> ReadSkillData(const std::filesystem::path &file);

    // Parses without touching the cache; none (logged with source) when the text does not parse.
    static std::shared_ptr<SkillResourceModel> Parse(StringBuffer &sb, std::string_view source);
    // Empties the cache (tests, and the content validator between asset folders).
    static void ClearCache() { skillMap.clear(); }

private:
    static inline std::map<int, std::shared_ptr<const SkillResourceModel>> skillMap;
};
