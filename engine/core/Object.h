#pragma once

#include <cstdint>

namespace engine {

// Base of everything a handle can point at (scene objects and components). Each object holds a
// slot in the process-wide registry; the slot's generation changes when the object is freed, so a
// handle kept across frames reads as null once its target is gone.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object &) = delete;
    Object &operator=(const Object &) = delete;

    uint32_t slot() const { return _slot; }
    uint32_t generation() const { return _generation; }
    // Unique for the process lifetime; never reused.
    uint64_t instanceId() const { return (static_cast<uint64_t>(_generation) << 32) | _slot; }
    // Set once destruction was requested; the object stays usable until the end of the frame.
    bool isDestroying() const { return _destroying; }

    // Inline: every handle resolves through it, many times a frame.
    static Object *Resolve(uint32_t slot, uint32_t generation) {
        if (slot >= s_slotCount)
            return nullptr;
        const Slot &s = s_slots[slot];
        return s.generation == generation ? s.object : nullptr;
    }
    // Live objects in the registry (tests check for leaks).
    static int LiveCount();

private:
    friend class Scene;
    struct Slot {
        Object *object = nullptr;
        uint32_t generation = 1;
    };
    struct Registry;
    static Registry &TheRegistry();
    // The registry's slots as Resolve reads them (main thread only, like the scene itself).
    static inline const Slot *s_slots = nullptr;
    static inline uint32_t s_slotCount = 0;

    uint32_t _slot = 0;
    uint32_t _generation = 0;
    bool _destroying = false;
};

}  // namespace engine
