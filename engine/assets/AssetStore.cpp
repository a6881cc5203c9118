/*
 * Turns an asset type and a logical path into a shared, cached object. LoadErased looks in the
 * cache, asks ResolveFor for a file below the root, runs the loader registered for the type and
 * caches the result. LoadAsyncErased only queues a request, and Poll later runs the same load on
 * its caller's thread. Cached assets stay until UnloadUnused finds that the cache is their only
 * holder.
 */
#include "engine/assets/AssetStore.h"

#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/assets/AssetPath.h"
#include "engine/assets/JsonAsset.h"
#include "engine/assets/Template.h"
#include "engine/assets/jsonText.h"
#include "engine/core/Log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

bool IsWithin(const fs::path &file, const fs::path &root) {
    auto rootIt = root.begin();
    auto fileIt = file.begin();
    for (; rootIt != root.end(); ++rootIt, ++fileIt) {
        // A root written with a trailing slash has an empty last element, which names no folder to
        // match.
        if (rootIt->empty())
            continue;
        if (fileIt == file.end() || *fileIt != *rootIt)
            return false;
    }
    return true;
}

}  // namespace

AssetStore::AssetStore(fs::path root) {
    std::error_code ec;
    fs::path canonical = fs::weakly_canonical(root, ec);
    // Resolve compares canonical file paths with this root, so it is kept canonical too when that
    // succeeds.
    _root = ec ? root : canonical;
    if (!fs::is_directory(_root, ec))
        Log::Error("Asset root is not a folder: " + _root.string());

    // The empty extension comes last, so a path that already includes its file extension resolves
    // once the others have failed.
    RegisterType<TextAsset>({".txt", ".tsv", ".csv", ".bytes", ".json", ""},
                            [](AssetStore &, const std::string &, const fs::path &file) -> std::shared_ptr<Asset> {
                                std::optional<std::string> data = ReadFile(file);
                                if (!data)
                                    return nullptr;
                                return std::make_shared<TextAsset>(std::move(*data));
                            });
    RegisterType<JsonAsset>({".json"},
                            [](AssetStore &, const std::string &path, const fs::path &file) -> std::shared_ptr<Asset> {
                                nlohmann::json json = ReadJsonFile(file, "Asset", path);
                                if (json.is_discarded())
                                    return nullptr;
                                return std::make_shared<JsonAsset>(std::move(json));
                            });
    RegisterType<Template>({".json"},
                           [](AssetStore &, const std::string &path, const fs::path &file) -> std::shared_ptr<Asset> {
                               nlohmann::json json = ReadJsonFile(file, "Template", path);
                               if (json.is_discarded())
                                   return nullptr;
                               return Template::Parse(json, path);
                           });
}

std::optional<std::string> AssetStore::ReadFile(const fs::path &file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream out;
    // For an empty file this sets the fail bit on out, not on in, so the result is an empty string
    // and not an error.
    if (in)
        out << in.rdbuf();
    if (!in || in.bad()) {
        Log::Error("Asset could not be read: " + file.string());
        return std::nullopt;
    }
    return std::move(out).str();
}

std::optional<fs::path> AssetStore::Resolve(std::string_view path, const std::vector<std::string> &extensions,
                                            bool logMissing) const {
    std::string problem = AssetPathProblem(path);
    if (!problem.empty()) {
        // NUL would cut the message short; show it escaped.
        std::string shown;
        for (char c : path)
            shown += c == '\0' ? std::string("\\0") : std::string(1, c);
        Log::Error("Asset path refused (" + problem + "): " + shown);
        return std::nullopt;
    }
    std::error_code ec;
    for (const std::string &ext : extensions) {
        // The first extension with a regular file wins: with a.txt and a.json both present, "a"
        // loaded as TextAsset gives a.txt.
        fs::path candidate = _root / (std::string(path) + ext);
        if (!fs::is_regular_file(candidate, ec))
            continue;
        // Links inside the root must not lead out of it.
        fs::path real = fs::weakly_canonical(candidate, ec);
        if (ec || !IsWithin(real, _root)) {
            Log::Error("Asset path refused (outside the asset root): " + std::string(path));
            return std::nullopt;
        }
        return candidate;
    }
    if (logMissing)
        Log::Error("Asset not found: " + std::string(path));
    return std::nullopt;
}

std::optional<fs::path> AssetStore::ResolveFor(std::type_index type, std::string_view path, bool logMissing) const {
    auto it = _types.find(type);
    if (it == _types.end()) {
        Log::Error("No loader for the asset type of " + std::string(path));
        return std::nullopt;
    }
    return Resolve(path, it->second.extensions, logMissing);
}

std::shared_ptr<Asset> AssetStore::LoadErased(std::type_index type, std::string_view path) {
    // The type is part of the key, so one file loaded as TextAsset and as JsonAsset gives two
    // cached objects.
    Key key{type, std::string(path)};
    if (auto it = _cache.find(key); it != _cache.end())
        return it->second;
    std::optional<fs::path> file = ResolveFor(type, path, true);
    if (!file)
        return nullptr;
    // The asset enters the cache only after its loader returns, so a loader that loads its own
    // type and path would recurse without end.
    std::shared_ptr<Asset> asset = _types.at(type).loader(*this, key.second, *file);
    // Loaders log their own reason; one line per failed load.
    if (!asset)
        return nullptr;
    asset->SetPath(key.second);
    // Only successes are cached; a failed load tries the file again next time.
    _cache.emplace(std::move(key), asset);
    return asset;
}

std::shared_ptr<AssetRequest> AssetStore::LoadAsyncErased(std::type_index type, std::string_view path) {
    auto request = std::make_shared<AssetRequest>();
    request->_path = std::string(path);
    request->_type = type;
    request->_frameRequested = _frame;
    _pending.push_back(request);
    return request;
}

void AssetStore::Poll(int64_t frame) {
    // Set before the loads below, so a request queued by a loader carries this frame and waits for
    // a later Poll.
    _frame = frame;
    if (_pending.empty())
        return;
    // The list is taken out first because a loader may append to _pending while the loop runs.
    std::vector<std::shared_ptr<AssetRequest>> pending = std::move(_pending);
    _pending.clear();
    for (const auto &request : pending) {
        // A request made while _frame is 5 is put back by Poll(5) and completed by Poll(6). A
        // failed load also counts as done, with a null asset.
        if (request->_frameRequested >= frame) {
            _pending.push_back(request);
            continue;
        }
        request->_asset = LoadErased(request->_type, request->_path);
        request->_done = true;
    }
}

int AssetStore::UnloadUnused() {
    ++_unloadSweeps;
    int dropped = 0;
    for (auto it = _cache.begin(); it != _cache.end();) {
        // One reference means only the cache holds the asset. If dropping it releases another
        // cached asset, that one goes in this sweep only when its key comes later.
        if (it->second.use_count() == 1) {
            it = _cache.erase(it);
            ++dropped;
        } else {
            ++it;
        }
    }
    return dropped;
}

}  // namespace engine
