/*
 * Turns buff text into records. The id overloads build an asset path, the path overloads fetch the
 * text asset, and ReadSkillData takes its text from the file system instead. They all end in the
 * StringBuffer overload, which parses and checks the result.
 */
#include "data/BuffFileReader.h"
#include "data/dataPaths.h"

#include "data/StringBuffer.h"
#include "data/TokenReader.h"
#include "data/buffFileTokens.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"

std::unique_ptr<BaseBuffModel> BuffFileReader::Read(int buffID) { return Read(datapaths::kBuffFolder + std::to_string(buffID)); }

std::unique_ptr<BaseBuffModel> BuffFileReader::Read(int buffID, engine::AssetStore &store) {
    return Read(datapaths::kBuffFolder + std::to_string(buffID), store);
}

std::unique_ptr<BaseBuffModel> BuffFileReader::Read(const std::string &file) {
    // Without a running engine there is no store to read from, so this counts as a missing buff.
    engine::Engine *engine = engine::Engine::CurrentOrNull();
    if (!engine) {
        engine::Log::Error("buff is null : " + file);
        return nullptr;
    }
    return Read(file, engine->assets());
}

std::unique_ptr<BaseBuffModel> BuffFileReader::Read(const std::string &file, engine::AssetStore &store) {
    std::shared_ptr<engine::TextAsset> asset;
    if (store.Exists<engine::TextAsset>(file))
        asset = store.Load<engine::TextAsset>(file);
    if (!asset) {
        engine::Log::Error("buff is null : " + file);
        return nullptr;
    }
    StringBuffer sb(asset->text());
    return Read(sb, file);
}

std::unique_ptr<BaseBuffModel> BuffFileReader::Read(StringBuffer &sb, std::string_view source) {
    TokenReader reader(sb);
    std::unique_ptr<BaseBuffModel> buff = bufffile::Read(reader);
    // The buffer is tested as well as the pointer, so a record left half filled by bad text is
    // dropped.
    if (sb.failed() || !buff) {
        engine::Log::Error("format failure in " + std::string(source) + ": " + sb.failure());
        return nullptr;
    }
    return buff;
}

std::unique_ptr<BaseBuffModel> BuffFileReader::ReadSkillData(const std::filesystem::path &file) {
    std::optional<std::string> text;
    std::error_code ec;
    // The error_code form returns false instead of throwing, so an unreadable path ends in the
    // same log line as a missing file.
    if (std::filesystem::is_regular_file(file, ec))
        text = engine::AssetStore::ReadFile(file);
    if (!text) {
        engine::Log::Error("buff is null : " + file.string());
        return nullptr;
    }
    StringBuffer sb(std::move(*text));
    return Read(sb, file.string());
}
