#pragma once

#include <functional>
#include <optional>

#include "engine/core/Color.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/tween/Tween.h"

namespace engine {

inline float LerpValue(float a, float b, float t) {
    return a + (b - a) * t;
}
inline Vector2 LerpValue(const Vector2 &a, const Vector2 &b, float t) {
    return Vector2::LerpUnclamped(a, b, t);
}
inline Vector3 LerpValue(const Vector3 &a, const Vector3 &b, float t) {
    return Vector3::LerpUnclamped(a, b, t);
}
inline Color LerpValue(const Color &a, const Color &b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// A tween of one value read and written through a getter and a setter. The target (when given)
// is the object the value belongs to: once it is destroyed the tween drops out quietly.
template <class T> class PropertyTween : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T &)>;

    PropertyTween(Getter getter, Setter setter, T to, Object *target)
        : _getter(std::move(getter)), _setter(std::move(setter)), _to(to), _target(target),
          _hasTarget(target != nullptr) {}

    // Starts from this value instead of the one read at the start.
    void SetFrom(const T &from) { _from = from; }
    const T &to() const { return _to; }
    bool TargetAlive() const override { return !_hasTarget || _target.Get() != nullptr; }

protected:
    void Capture() override {
        if (!TargetAlive())
            return;
        _start = _from ? *_from : _getter();
    }
    void Apply(float t) override {
        if (TargetAlive())
            _setter(LerpValue(_start, _to, t));
    }

private:
    Getter _getter;
    Setter _setter;
    T _to;
    T _start{};
    std::optional<T> _from;
    Handle<Object> _target;
    bool _hasTarget = false;
};

} // namespace engine
