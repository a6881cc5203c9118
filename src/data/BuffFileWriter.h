#pragma once

#include <filesystem>
#include <string>

class BaseBuffModel;

// The authoring writer of buff files; nothing in the game calls it.
class BuffFileWriter {
public:
    // Writes "<assetRoot>/buff/<id>.txt" (folders created when missing), replacing the file only
    // once the new text is complete. False, with an error line, when the write fails.
    static bool Save(const BaseBuffModel &buffModel, const std::filesystem::path &assetRoot);
    // The record's comma-token text.
    static std::string ToText(const BaseBuffModel &buffModel);
};
