#pragma once

#include <filesystem>
#include <string>

class SkillResourceModel;

// The authoring writer of skill files; nothing in the game calls it. Its text reads back with
// SkillDataReadHelper to the same record.
class SkillDataSaveHelper {
public:
    // Writes "<assetRoot>/skill/<id>.txt" (folders created when missing), replacing the file
    // only once the new text is complete. False, with an error line, when the write fails.
    static bool SaveSkillData(const SkillResourceModel &skillModel, const std::filesystem::path &assetRoot);
    // The record's comma-token text.
    static std::string SaveClientData(const SkillResourceModel &skillModel);
};
