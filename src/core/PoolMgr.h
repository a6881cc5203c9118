#pragma once

#include <cstddef>
#include <deque>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace Lattice::Mgr {

// Pools of inactive scene objects by name, the name being the asset path of the template the
// objects were made from; first in, first out. Pooled objects wait, inactive, under the root
// object "PoolManager". Only the pooled stage entities use it; main thread only.
class PoolMgr {
public:
    // The game's pools, created on first call.
    static PoolMgr &GetInstance();

    PoolMgr() = default;
    PoolMgr(const PoolMgr &) = delete;
    PoolMgr &operator=(const PoolMgr &) = delete;

    // Appends the object to the pool, parents it under the root and deactivates it.
    void Push(std::string_view name, engine::GameObject *object);
    // Takes the oldest pooled object out, still inactive and under the root (the caller reparents
    // and activates it); null when the pool is empty. Objects destroyed while pooled are skipped.
    engine::GameObject *Pop(std::string_view name);
    // Pushes the object itself, then count - 1 copies of it.
    void Init(std::string_view name, engine::GameObject *object, int count);
    // Destroys every object of the pool; the pool stays, empty.
    void Destroy(std::string_view name);

    // Objects waiting in a pool (0 for a name never seen).
    size_t Count(std::string_view name) const;
    // The pool root, created when missing (the scene may have been cleared since).
    engine::GameObject *Root();

private:
    engine::Handle<engine::GameObject> _parent;
    std::map<std::string, std::deque<engine::Handle<engine::GameObject>>, std::less<>> _pool;
};

}  // namespace Lattice::Mgr
