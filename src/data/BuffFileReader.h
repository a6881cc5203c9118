#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "data/BaseBuffModel.h"

class StringBuffer;

namespace engine {
class AssetStore;
}

// Reads buff files ("buff/<id>", comma tokens) into BaseBuffModel records of the right kind.
// It keeps no cache: the buff runtime caches by id. A missing file logs "buff is null : <path>";
// a file that does not parse, or names a kind outside 0 to 5, logs one "format failure" line
// naming it. Either way the result is none.
class BuffFileReader {
public:
    static std::unique_ptr<BaseBuffModel> Read(int buffID);
    static std::unique_ptr<BaseBuffModel> Read(int buffID, engine::AssetStore &store);
    // A text asset by path, through the running engine's store or the given one.
    static std::unique_ptr<BaseBuffModel> Read(const std::string &file);
    static std::unique_ptr<BaseBuffModel> Read(const std::string &file, engine::AssetStore &store);
    static std::unique_ptr<BaseBuffModel> Read(StringBuffer &sb, std::string_view source = "a buff text");
    // Authoring: a text file of the file system.
    static std::unique_ptr<BaseBuffModel> ReadSkillData(const std::filesystem::path &file);
};
