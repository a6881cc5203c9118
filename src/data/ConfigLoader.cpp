/*
 * Loads a tab-separated table asset and turns it into row objects. Both loadConfigData forms end
 * in ParseTable, which splits the text into lines and cells, asks the derived loader for an empty
 * row, fills it and hands it back for filing. A bad line costs only itself, while a missing asset
 * stops the load before the old rows are cleared.
 */
#include "data/ConfigLoader.h"

#include <string>
#include <vector>

#include "data/ConfigBaseData.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"

namespace {

// Keeps empty parts: "a", tab, tab, "b" gives three parts, and an empty text gives one empty part,
// so the result is never empty.
std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        size_t end = text.find(separator, start);
        if (end == std::string_view::npos) {
            parts.emplace_back(text.substr(start));
            return parts;
        }
        parts.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
}

}  // namespace

bool ConfigLoader::loadConfigData() {
    engine::Engine *engine = engine::Engine::CurrentOrNull();
    if (!engine) {
        engine::Log::Error(std::string("Configuration table is missing (no engine): ") + AssetPath());
        return false;
    }
    return loadConfigData(engine->assets());
}

bool ConfigLoader::loadConfigData(engine::AssetStore &store) {
    std::shared_ptr<engine::TextAsset> asset;
    if (store.Exists<engine::TextAsset>(AssetPath()))
        asset = store.Load<engine::TextAsset>(AssetPath());
    if (!asset) {
        engine::Log::Error(std::string("Configuration table is missing: ") + AssetPath());
        return false;
    }
    ClearRows();
    // Log lines name the file relative to the asset root; an asset without a file falls back to
    // its asset path.
    std::string source = asset->file().empty() ? std::string(AssetPath())
                                               : asset->file().lexically_relative(store.root()).generic_string();
    ParseTable(asset->text(), source);
    return true;
}

void ConfigLoader::Warn(const std::string &source, size_t line, std::string_view reason) const {
    engine::Log::Warning(std::string(TableName()) + " read the configuration file data failed on line " +
                         std::to_string(line) + std::string(reason) + " (" + source + ")");
}

void ConfigLoader::initObjects(std::string_view s) {
    ParseTable(s, AssetPath());
}

void ConfigLoader::ParseTable(std::string_view s, const std::string &source) {
    std::vector<std::string> lines = Split(s, '\n');
    // Strips carriage returns wherever they stand, so Windows line ends do not leave one in the
    // last cell or the last column name.
    for (std::string &line : lines)
        std::erase(line, '\r');
    if (lines.size() < 2) {
        Warn(source, 2, ", because the file has no column-name line");
        return;
    }
    std::vector<std::string> names = Split(lines[1], '\t');
    for (size_t i = 2; i < lines.size(); ++i) {
        size_t n = i + 1;
        const std::string &line = lines[i];
        // An empty last line is let through here, splits into one empty cell and gets the warning
        // for an empty first cell below.
        if (line.empty() && i + 1 < lines.size()) {
            Warn(source, n, ", because the file does not match the number of data and the number of columms");
            continue;
        }
        std::vector<std::string> cells = Split(line, '\t');
        if (cells.empty() || cells.front().empty()) {
            Warn(source, n, ", because this line of data or incomplete data length of zero");
            continue;
        }
        if (cells.size() > names.size()) {
            Warn(source, n, ", because the line has more cells than the column-name line has names");
            continue;
        }
        // Kept: the format allows leaving trailing empty cells out, but an editor that dropped a
        // column would look the same, so it is said.
        if (cells.size() < names.size())
            engine::Log::Warning(std::string(TableName()) + ": the row has " + std::to_string(cells.size()) +
                                 " cells for " + std::to_string(names.size()) + " column names; " +
                                 std::string(kShortRowNote) + " (" + source + ", line " + std::to_string(n) + ")");
        // The line and file are set before initObject so that cell errors logged by setValue can
        // name them.
        std::unique_ptr<ConfigBaseData> row = CreateRow();
        row->sourceLine = static_cast<int>(n);
        row->sourceFile = source;
        row->initObject(names, cells);
        FileRow(std::move(row));
    }
}
