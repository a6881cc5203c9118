#pragma once

#include <cstdint>
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

// A generation-checked weak reference. Resolve it at each use with Get(); never keep the
// resolved pointer across a frame or a co_await.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T *target) {
        if (target) {
            _slot = target->slot();
            _generation = target->generation();
        }
    }
    template <class U>
        requires std::is_convertible_v<U *, T *>
    Handle(const Handle<U> &other) : _slot(other.slot()), _generation(other.generation()) {}

    T *Get() const {
        if (_generation == 0)
            return nullptr;
        return static_cast<T *>(Object::Resolve(_slot, _generation));
    }
    T *operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    // True when the handle was never set (not merely when the target is gone).
    bool IsEmpty() const { return _generation == 0; }
    void Reset() { _slot = 0, _generation = 0; }

    uint32_t slot() const { return _slot; }
    uint32_t generation() const { return _generation; }
    bool operator==(const Handle &other) const { return _slot == other._slot && _generation == other._generation; }
    bool operator==(const T *other) const { return Get() == other; }

private:
    uint32_t _slot = 0;
    uint32_t _generation = 0;
};

// A handle to a derived type, or an empty one when the target is not of that type.
template <class T, class U>
Handle<T> HandleCast(const Handle<U> &handle) {
    return Handle<T>(dynamic_cast<T *>(handle.Get()));
}

}  // namespace engine
