#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Sprite.h"

namespace engine {
class Asset;
class AssetStore;
}

// The reference-counted cache of loaded assets by path, and a never-released sprite cache by key.
// Entities count their templates through it: every successful GetAsset and every AddAsset is one
// reference, matched by one RemoveAsset; the last one asks the store to unload what nobody holds.
// Created by Main and held in its _resourceManager; main thread only. The store must outlive it.
class ResourceManager {
public:
    struct ResourceItem {
        std::shared_ptr<engine::Asset> asset;
        int32_t count = 0;
        bool needReleaseWhenNoRef = true;

        void AddAsset() { ++count; }
        // True exactly when the count reached 0 on a releasable entry (the caller sweeps).
        bool RemoveAsset();
    };

    explicit ResourceManager(engine::AssetStore &assets);

    // The cached asset, counting one more reference; null (and nothing counted) when the path is
    // not cached. An entry cached with a null asset still counts.
    std::shared_ptr<engine::Asset> GetAsset(std::string_view path);
    // Caches the asset with one reference, or counts one more for a cached path (whose entry
    // keeps the asset it was created with).
    void AddAsset(std::string_view path, std::shared_ptr<engine::Asset> asset);
    // Drops one reference; the last one removes the entry and asks the store for an unload sweep.
    void RemoveAsset(std::string_view path);
    // The sprite of that key, loaded on first use; a missing sprite is cached as null for good.
    std::shared_ptr<engine::Sprite> GetSprite(std::string_view key);

    // The entry of a path, or null (tests and diagnostics).
    const ResourceItem *Find(std::string_view path) const;

private:
    engine::AssetStore &_assets;
    std::map<std::string, ResourceItem, std::less<>> resourceDictionary;
    std::map<std::string, std::shared_ptr<engine::Sprite>, std::less<>> spriteDictionary;
};
