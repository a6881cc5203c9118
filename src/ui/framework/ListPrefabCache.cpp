/*
 * Lends out scene objects and takes them back, to save instantiating them again. An instance is
 * used in one of two ways: take and recycle, where an object leaves the list while in use, or by
 * index, where it stays listed and ClearCacheGO hides the surplus. Mixing the two would shift the
 * indexes, since TakeFront removes from the front.
 */
#include "ui/framework/ListPrefabCache.h"

#include <string>

#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/runtime/Engine.h"

engine::GameObject *ListPrefabCache::TakeFront() {
    while (!_CacheList.empty()) {
        engine::GameObject *go = _CacheList.front().Get();
        // Erased before the check, so dead entries are dropped along the way.
        _CacheList.erase(_CacheList.begin());
        if (go && !go->isDestroying())
            return go;
    }
    return nullptr;
}

void ListPrefabCache::Place(engine::GameObject *go, engine::Transform *parent, bool isLastSibling) {
    if (!go)
        return;
    go->transform()->SetParent(parent, false);
    if (isLastSibling)
        go->transform()->SetAsLastSibling();
}

engine::GameObject *ListPrefabCache::GetFromCacheWithoutIndex(const engine::Template &prefab) {
    engine::GameObject *go = TakeFront();
    if (!go)
        go = engine::Engine::Current().Instantiate(prefab);
    if (go)
        go->SetActive(true);
    return go;
}

engine::GameObject *ListPrefabCache::GetFromCacheWithoutIndex(const engine::GameObject &original) {
    engine::GameObject *go = TakeFront();
    if (!go)
        go = engine::Engine::Current().Instantiate(original);
    if (go)
        go->SetActive(true);
    return go;
}

engine::GameObject *ListPrefabCache::GetFromCacheWithoutIndex(const engine::GameObject &original,
                                                              engine::Transform *parent, bool isLastSibling) {
    engine::GameObject *go = TakeFront();
    if (!go)
        go = engine::Engine::Current().Instantiate(original, parent);
    Place(go, parent, isLastSibling);
    if (go)
        go->SetActive(true);
    return go;
}

engine::GameObject *ListPrefabCache::GetFromCacheWithoutIndex(const engine::Template &prefab, engine::Transform *parent,
                                                              bool isLastSibling) {
    engine::GameObject *go = TakeFront();
    if (!go)
        go = engine::Engine::Current().Instantiate(prefab);
    // Unlike the other take methods this leaves activation to the caller: a recycled object is
    // still inactive from RecycleToCache.
    Place(go, parent, isLastSibling);
    return go;
}

engine::GameObject *ListPrefabCache::GetFromCache(int index, const engine::Template &prefab, engine::Transform *parent,
                                                  bool isLastSibling) {
    engine::GameObject *go = nullptr;
    // A new copy goes to the end whatever index was asked for: with 2 entries, index 5 lands at
    // position 2. Ask for indexes in rising order from 0.
    if (index < 0 || static_cast<size_t>(index) + 1 > _CacheList.size()) {
        go = engine::Engine::Current().Instantiate(prefab);
        if (go)
            _CacheList.emplace_back(go);
    } else {
        go = _CacheList[static_cast<size_t>(index)].Get();
        if (!go || go->isDestroying()) {
            engine::Log::Error(std::to_string(index) + ", " + prefab.name() + ", " +
                               (parent ? parent->gameObject()->name() : std::string("<none>")));
            return nullptr;
        }
    }
    Place(go, parent, isLastSibling);
    return go;
}

void ListPrefabCache::ClearCacheGO(int count) {
    // With 5 entries and count 3, positions 3 and 4 are hidden. A negative count is taken as 0,
    // since the cast would turn it into a huge start index.
    for (size_t i = count < 0 ? 0 : static_cast<size_t>(count); i < _CacheList.size(); ++i)
        if (engine::GameObject *go = _CacheList[i].Get())
            go->SetActive(false);
}

void ListPrefabCache::RecycleToCache(engine::GameObject *temp) {
    if (!temp)
        return;
    temp->SetActive(false);
    // Duplicates are not checked, so recycle an object once per take.
    _CacheList.emplace_back(temp);
}
