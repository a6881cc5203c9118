#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/assets/Asset.h"

namespace engine {

// A pending asynchronous load. It completes on a later frame (the store's Poll); poll isDone().
class AssetRequest {
public:
    bool isDone() const { return _done; }
    // The loaded asset, or null when it is missing or not done yet.
    const std::shared_ptr<Asset> &asset() const { return _asset; }
    template <class T>
    std::shared_ptr<T> Get() const {
        return std::dynamic_pointer_cast<T>(_asset);
    }
    const std::string &path() const { return _path; }

private:
    friend class AssetStore;
    std::string _path;
    std::type_index _type = typeid(void);
    int64_t _frameRequested = 0;
    bool _done = false;
    std::shared_ptr<Asset> _asset;
};

// Loads assets by logical path (no extension) under one root, through a fixed list of extensions
// per asset type, and caches them. A missing asset gives null and one logged error per failed
// load; nothing throws. The cache keeps an asset while anyone holds it; UnloadUnused drops the rest.
class AssetStore {
public:
    using Loader = std::function<std::shared_ptr<Asset>(AssetStore &store, const std::string &path,
                                                        const std::filesystem::path &file)>;

    explicit AssetStore(std::filesystem::path root);

    const std::filesystem::path &root() const { return _root; }

    // Registers how an asset type is read, and which file extensions it may have (in order).
    template <class T>
    void RegisterType(std::vector<std::string> extensions, Loader loader) {
        _types[typeid(T)] = TypeInfo{std::move(extensions), std::move(loader)};
    }

    template <class T>
    std::shared_ptr<T> Load(std::string_view path) {
        return std::dynamic_pointer_cast<T>(LoadErased(typeid(T), path));
    }
    template <class T>
    std::shared_ptr<AssetRequest> LoadAsync(std::string_view path) {
        return LoadAsyncErased(typeid(T), path);
    }
    // True when the path resolves to a file for that type (no log line).
    template <class T>
    bool Exists(std::string_view path) const {
        return ResolveFor(typeid(T), path, false).has_value();
    }

    // The file behind a logical path for the given extensions, confined to the root.
    std::optional<std::filesystem::path> Resolve(std::string_view path, const std::vector<std::string> &extensions,
                                                 bool logMissing = true) const;
    // Whole-file read of an already resolved file; logs when it fails.
    static std::optional<std::string> ReadFile(const std::filesystem::path &file);

    // Completes the asynchronous loads requested before the given frame.
    void Poll(int64_t frame);
    // Drops every cached asset that nobody else holds; returns how many were dropped.
    int UnloadUnused();
    size_t cachedCount() const { return _cache.size(); }
    int64_t unloadSweeps() const { return _unloadSweeps; }

private:
    struct TypeInfo {
        std::vector<std::string> extensions;
        Loader loader;
    };
    using Key = std::pair<std::type_index, std::string>;

    std::shared_ptr<Asset> LoadErased(std::type_index type, std::string_view path);
    std::shared_ptr<AssetRequest> LoadAsyncErased(std::type_index type, std::string_view path);
    std::optional<std::filesystem::path> ResolveFor(std::type_index type, std::string_view path, bool logMissing) const;

    std::filesystem::path _root;
    std::map<std::type_index, TypeInfo> _types;
    std::map<Key, std::shared_ptr<Asset>> _cache;
    std::vector<std::shared_ptr<AssetRequest>> _pending;
    int64_t _frame = 0;
    int64_t _unloadSweeps = 0;
};

}  // namespace engine
