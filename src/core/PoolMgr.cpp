/*
 * Keeps scene objects for reuse: Push queues a handle and parks the object, and Pop hands back the
 * first one still alive. The queues hold handles, so an object destroyed elsewhere keeps its place
 * until Pop reaches it or Destroy clears the pool.
 */
#include "core/PoolMgr.h"

#include "engine/core/Transform.h"
#include "engine/runtime/Engine.h"

namespace Lattice::Mgr {

PoolMgr &PoolMgr::GetInstance() {
    static PoolMgr instance;
    return instance;
}

engine::GameObject *PoolMgr::Root() {
    // An object can still resolve through its handle while it is being destroyed; parking others
    // under such a root would tie them to a dying parent.
    if (engine::GameObject *root = _parent.Get(); root && !root->isDestroying())
        return root;
    // The game has one scene that is never unloaded, so the root needs no protection from scene
    // changes; it is made again only after the scene was cleared (between tests).
    engine::GameObject *root = engine::Engine::Current().scene().CreateObject("PoolManager");
    _parent = root;
    return root;
}

void PoolMgr::Push(std::string_view name, engine::GameObject *object) {
    auto it = _pool.find(name);
    // The pool is created before the null check, so a null object still leaves an empty pool under
    // that name.
    if (it == _pool.end())
        it = _pool.emplace(std::string(name), std::deque<engine::Handle<engine::GameObject>>{}).first;
    if (!object)
        return;
    it->second.push_back(object);
    object->transform()->SetParent(Root()->transform());
    object->SetActive(false);
}

engine::GameObject *PoolMgr::Pop(std::string_view name) {
    auto it = _pool.find(name);
    if (it == _pool.end()) {
        _pool.emplace(std::string(name), std::deque<engine::Handle<engine::GameObject>>{});
        return nullptr;
    }
    auto &list = it->second;
    // Drops dead entries on the way: from [destroyed, A, B] the first pass discards the front, the
    // second returns A, and [B] remains.
    while (!list.empty()) {
        engine::Handle<engine::GameObject> first = list.front();
        list.pop_front();
        if (engine::GameObject *object = first.Get(); object && !object->isDestroying())
            return object;
    }
    return nullptr;
}

void PoolMgr::Init(std::string_view name, engine::GameObject *object, int count) {
    if (!object)
        return;
    Push(name, object);
    engine::Engine &engine = engine::Engine::Current();
    // Starts at 1 because the object itself is already pooled: a count of 3 makes two copies, and
    // 1 or less makes none.
    for (int i = 1; i < count; ++i)
        Push(name, engine.Instantiate(*object));
}

void PoolMgr::Destroy(std::string_view name) {
    auto it = _pool.find(name);
    if (it == _pool.end())
        return;
    for (const auto &handle : it->second)
        if (engine::GameObject *object = handle.Get())
            object->scene().Destroy(object);
    it->second.clear();
}

size_t PoolMgr::Count(std::string_view name) const {
    auto it = _pool.find(name);
    return it == _pool.end() ? 0 : it->second.size();
}

}  // namespace Lattice::Mgr
