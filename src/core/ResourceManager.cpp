/*
 * Keeps two maps: counted assets by path, and sprites by key that stay as long as the manager.
 * GetAsset counts only on a hit, so after a null result the asset has to come in through AddAsset,
 * which brings the first reference with it.
 */
#include "core/ResourceManager.h"

#include "engine/assets/AssetStore.h"

bool ResourceManager::ResourceItem::RemoveAsset() {
    --count;
    return count == 0 && needReleaseWhenNoRef;
}

ResourceManager::ResourceManager(engine::AssetStore &assets) : _assets(assets) {}

std::shared_ptr<engine::Asset> ResourceManager::GetAsset(std::string_view path) {
    auto it = resourceDictionary.find(path);
    if (it == resourceDictionary.end())
        return nullptr;
    it->second.AddAsset();
    return it->second.asset;
}

void ResourceManager::AddAsset(std::string_view path, std::shared_ptr<engine::Asset> asset) {
    auto it = resourceDictionary.find(path);
    if (it != resourceDictionary.end()) {
        it->second.AddAsset();
        return;
    }
    // The count starts at 1 for the caller's own reference. AddAsset, GetAsset and two RemoveAsset
    // calls take it through 1, 2, 1, 0, and the last call erases the entry.
    resourceDictionary.emplace(std::string(path), ResourceItem{std::move(asset), 1, true});
}

void ResourceManager::RemoveAsset(std::string_view path) {
    auto it = resourceDictionary.find(path);
    if (it == resourceDictionary.end())
        return;
    if (!it->second.RemoveAsset())
        return;
    // The entry goes before the sweep: its own reference would otherwise keep the released asset
    // alive through the very sweep that is meant to free it.
    resourceDictionary.erase(it);
    _assets.UnloadUnused();
}

std::shared_ptr<engine::Sprite> ResourceManager::GetSprite(std::string_view key) {
    auto it = spriteDictionary.find(key);
    if (it != spriteDictionary.end())
        return it->second;
    std::shared_ptr<engine::Sprite> sprite = _assets.Load<engine::Sprite>(key);
    spriteDictionary.emplace(std::string(key), sprite);
    return sprite;
}

// The pointer leads into the map and counts no reference: it survives changes to other paths but
// dangles once this path's entry is erased.
const ResourceManager::ResourceItem *ResourceManager::Find(std::string_view path) const {
    auto it = resourceDictionary.find(path);
    return it == resourceDictionary.end() ? nullptr : &it->second;
}
