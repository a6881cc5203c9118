#include "engine/core/Object.h"

#include <cassert>
#include <vector>

namespace engine {

namespace {

struct Slot {
    Object *object = nullptr;
    uint32_t generation = 1;
};

// Main thread only, like the scene itself.
struct Registry {
    std::vector<Slot> slots;
    std::vector<uint32_t> freeSlots;
    int live = 0;
};

Registry &TheRegistry() {
    static Registry registry;
    return registry;
}

}  // namespace

Object::Object() {
    Registry &r = TheRegistry();
    if (!r.freeSlots.empty()) {
        _slot = r.freeSlots.back();
        r.freeSlots.pop_back();
    } else {
        _slot = static_cast<uint32_t>(r.slots.size());
        r.slots.emplace_back();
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
    slot.object = nullptr;
    // Generation 0 means "never set" in a handle, so skip it on wrap.
    if (++slot.generation == 0)
        slot.generation = 1;
    r.freeSlots.push_back(_slot);
    --r.live;
}

Object *Object::Resolve(uint32_t slot, uint32_t generation) {
    Registry &r = TheRegistry();
    if (slot >= r.slots.size())
        return nullptr;
    const Slot &s = r.slots[slot];
    return s.generation == generation ? s.object : nullptr;
}

int Object::LiveCount() { return TheRegistry().live; }

}  // namespace engine
