#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Handle.h"

namespace engine {
class GameObject;
class Template;
class Transform;
} // namespace engine

// A first-in first-out recycle cache of scene objects made from one template: world labels,
// their anchors and bars. Objects destroyed while cached are skipped.
class ListPrefabCache {
public:
    // The front object (or a new copy of prefab when none is left), activated.
    engine::GameObject *GetFromCacheWithoutIndex(const engine::Template &prefab);
    // The same with a live object as the original.
    engine::GameObject *GetFromCacheWithoutIndex(const engine::GameObject &original);
    // The same with a live original, made or moved under parent (last when asked), then activated,
    // so its graphics join that parent's canvas.
    engine::GameObject *GetFromCacheWithoutIndex(const engine::GameObject &original, engine::Transform *parent,
                                                 bool isLastSibling);
    // The same without activating; then under parent keeping its local placement, last when asked.
    engine::GameObject *GetFromCacheWithoutIndex(const engine::Template &prefab, engine::Transform *parent,
                                                 bool isLastSibling);
    // An indexed cache that keeps its objects: the object at index, or a new copy appended when the
    // list is shorter. A destroyed entry at index is logged and gives null.
    engine::GameObject *GetFromCache(int index, const engine::Template &prefab, engine::Transform *parent,
                                     bool isLastSibling);
    // Deactivates every object from position count on; the list stays.
    void ClearCacheGO(int count);
    // Deactivates temp and appends it.
    void RecycleToCache(engine::GameObject *temp);
    void Clear() { _CacheList.clear(); }
    size_t count() const { return _CacheList.size(); }

private:
    // The front object that still exists, else null.
    engine::GameObject *TakeFront();
    static void Place(engine::GameObject *go, engine::Transform *parent, bool isLastSibling);

    std::vector<engine::Handle<engine::GameObject>> _CacheList;
};
