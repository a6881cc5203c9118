/*
 * Gives each live object a slot and a generation, the pair a handle stores. Construction reuses a
 * freed slot or grows the table; destruction bumps the generation, so old handles stop resolving.
 */
#include "engine/core/Object.h"

#include <cassert>
#include <vector>

namespace engine {

// Main thread only, like the scene itself.
struct Object::Registry {
    std::vector<Slot> slots;
    std::vector<uint32_t> freeSlots;
    int live = 0;
};

Object::Registry &Object::TheRegistry() {
    static Registry registry;
    return registry;
}

Object::Object() {
    Registry &r = TheRegistry();
    if (!r.freeSlots.empty()) {
        _slot = r.freeSlots.back();
        r.freeSlots.pop_back();
    } else {
        _slot = static_cast<uint32_t>(r.slots.size());
        r.slots.emplace_back();
        // Growing may move the vector's storage, so the pointer Resolve reads must be refreshed
        // along with the count.
        s_slots = r.slots.data();
        s_slotCount = static_cast<uint32_t>(r.slots.size());
    }
    Slot &slot = r.slots[_slot];
    slot.object = this;
    _generation = slot.generation;
    ++r.live;
}

Object::~Object() {
    Registry &r = TheRegistry();
    Slot &slot = r.slots[_slot];
    assert(slot.object == this);
    // A handle holding slot 3, generation 1 misses once the slot moves to generation 2, even after
    // a new object takes it.
    slot.object = nullptr;
    // Generation 0 means "never set" in a handle, so skip it on wrap.
    if (++slot.generation == 0)
        slot.generation = 1;
    r.freeSlots.push_back(_slot);
    --r.live;
}

int Object::LiveCount() { return TheRegistry().live; }

}  // namespace engine
