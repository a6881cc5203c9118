/*
 * Validates the folder of path-finding maps in two passes. The first walks the directory tree,
 * reports entries that do not belong and collects the numeric ids per map kind. The second loads
 * all collected ids into one World while capturing the log, then turns each error entry into a
 * validator problem, tied to its map file where the message names one. The loader's own messages
 * thus decide what counts as a bad map.
 */
#include "validation/pathMapCheck.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <string>
#include <system_error>
#include <vector>

#include "engine/core/Log.h"
#include "pathfinding/MapFileStorage.h"
#include "pathfinding/World.h"
#include "validation/ContentValidator.h"

namespace fs = std::filesystem;
using Lattice::PathFinding::MapFileStorage;
using Lattice::PathFinding::World;

namespace {

// These names serve both as the accepted folder names and as the keys of the id lists passed to
// World::Load.
const char *const kKinds[] = {"grid", "portal", "pointNet"};
const char *const kDemoScene = "Scene/PathDemo";

// The id of "<id>.Info", or none.
std::optional<int> MapFileId(const fs::path &file) {
    if (file.extension() != ".Info")
        return std::nullopt;
    const std::string stem = file.stem().string();
    int id = 0;
    auto result = std::from_chars(stem.data(), stem.data() + stem.size(), id);
    // The whole stem must be a number in its plain form. "12a" stops before the end, a number too
    // large for int sets ec, and "007" parses as 7 but does not convert back to the same text.
    if (stem.empty() || result.ec != std::errc() || result.ptr != stem.data() + stem.size() ||
        std::to_string(id) != stem)
        return std::nullopt;
    return id;
}

} // namespace

void CheckPathMaps(ContentValidator &validator, const fs::path &assetRoot) {
    const fs::path folder = assetRoot / "pathdata";
    std::error_code ec;
    // Without the folder nothing is checked, the demo scene included.
    if (!fs::is_directory(folder, ec))
        return;
    // The demo scene of the path finder is content too: its components and fields must resolve.
    if (fs::is_regular_file(assetRoot / (std::string(kDemoScene) + ".json"), ec))
        validator.RequireTemplate(kDemoScene, "pathdata", 0);
    auto relative = [&](const fs::path &path) { return path.lexically_relative(assetRoot).generic_string(); };

    std::map<std::string, std::vector<int>> ids;
    std::vector<fs::path> entries;
    for (const auto &entry : fs::directory_iterator(folder, ec))
        entries.push_back(entry.path());
    // Directory iteration has no guaranteed order; sorting keeps the order of the problems stable
    // between runs.
    std::sort(entries.begin(), entries.end());
    for (const fs::path &entry : entries) {
        const std::string kind = entry.filename().string();
        if (std::find(std::begin(kKinds), std::end(kKinds), kind) == std::end(kKinds) || !fs::is_directory(entry)) {
            validator.Problem(relative(entry), 0, "not a map folder; map files live in grid/, portal/ and pointNet/");
            continue;
        }
        std::vector<fs::path> files;
        for (const auto &file : fs::directory_iterator(entry, ec))
            files.push_back(file.path());
        std::sort(files.begin(), files.end());
        for (const fs::path &file : files) {
            if (std::optional<int> id = MapFileId(file); id && fs::is_regular_file(file))
                ids[kind].push_back(*id);
            else
                validator.Problem(relative(file), 0, "not a map file; map files are named <id>.Info");
        }
        // Sorts again by number, since path order puts "10.Info" before "2.Info".
        std::sort(ids[kind].begin(), ids[kind].end());
    }

    // Everything loads together, as a scene listing every id would load it.
    engine::LogCapture log;
    // Declared after the capture, so messages logged from its construction on are collected.
    World world;
    world.SetFileRoot(assetRoot);
    // Indexing the map creates an empty list for a kind whose folder is absent.
    world.Load(ids["grid"], ids["portal"], ids["pointNet"]);
    const std::string prefix = "Map file refused: ";
    for (const engine::LogEntry &entry : log.Entries()) {
        // Lower levels are ignored; an error without the expected prefix is still reported, under
        // "pathdata" with its full text.
        if (entry.level != engine::LogLevel::Error)
            continue;
        const std::string &message = entry.message;
        std::string file = "pathdata";
        std::string reason = message;
        if (message.starts_with(prefix)) {
            // "Map file refused: <file>: <reason>"
            std::size_t split = message.find(".Info: ", prefix.size());
            if (split != std::string::npos) {
                // The prefix has 18 characters. For a file "/a/pathdata/grid/3.Info", split is 36,
                // so 36 + 5 - 18 = 23 characters give the path with its extension, and the reason
                // starts at 43, past the colon and space.
                file = relative(fs::path(message.substr(prefix.size(), split + 5 - prefix.size())));
                reason = message.substr(split + 7);
            }
        }
        validator.Problem(file, 0, reason);
    }
}
