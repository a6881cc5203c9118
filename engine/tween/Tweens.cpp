/*
 * Makes the tweens that game code asks for. Each factory wraps a property in a getter and a setter
 * that reach the target through a handle, then passes the tween to Start, which queues it with the
 * current manager. A null target gives an empty handle, and negative durations become zero.
 */
#include "engine/tween/Tweens.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/PropertyTween.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenSequence.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

namespace {

// T is named by the caller, while the target and accessor types are deduced. The accessors take a
// reference, as the lambdas here do the null check for them.
template <class T, class C, class Get, class Set>
TweenHandle Make(C *target, const T &to, float duration, Get get, Set set) {
    if (!target)
        return {};
    // The handle is captured rather than the raw pointer, so a target destroyed in mid-tween reads
    // as null instead of dangling.
    Handle<C> handle(target);
    auto tween = std::make_shared<PropertyTween<T>>(
        [handle, get]() -> T {
            C *c = handle.Get();
            return c ? get(*c) : T{};
        },
        [handle, set](const T &v) {
            if (C *c = handle.Get())
                set(*c, v);
        },
        to, target);
    tween->duration = duration > 0.0f ? duration : 0.0f;
    return Tweens::Start(tween);
}

// Gives the signed shortest turn in degrees, within -180..180. From 350 to 10 the remainder is
// -340, which becomes 20; from 10 to 350 it is 340, which becomes -20.
float DeltaAngle(float from, float to) {
    float d = std::fmod(to - from, 360.0f);
    if (d > 180.0f)
        d -= 360.0f;
    if (d < -180.0f)
        d += 360.0f;
    return d;
}

} // namespace

// Without a manager the handle returned is still valid, but nothing advances its tween.
TweenHandle Tweens::Start(std::shared_ptr<Tween> tween) {
    if (TweenManager *m = TweenManager::Current())
        m->Add(tween);
    else
        Log::Error("A tween was made without a tween manager; it will not run");
    return TweenHandle(std::move(tween));
}

TweenHandle Tweens::MoveTo(Transform *t, const Vector3 &to, float d) {
    return Make<Vector3>(
        t, to, d, [](Transform &x) { return x.position(); }, [](Transform &x, const Vector3 &v) { x.SetPosition(v); });
}

TweenHandle Tweens::LocalMoveTo(Transform *t, const Vector3 &to, float d) {
    return Make<Vector3>(
        t, to, d, [](Transform &x) { return x.localPosition(); },
        [](Transform &x, const Vector3 &v) { x.SetLocalPosition(v); });
}

TweenHandle Tweens::ScaleTo(Transform *t, const Vector3 &to, float d) {
    return Make<Vector3>(
        t, to, d, [](Transform &x) { return x.localScale(); },
        [](Transform &x, const Vector3 &v) { x.SetLocalScale(v); });
}

TweenHandle Tweens::LocalRotateTo(Transform *t, const Vector3 &to, float d) {
    if (!t)
        return {};
    // The end is expressed relative to the start when it starts, so each axis turns the short way.
    Handle<Transform> handle(t);
    // Shared by both lambdas: the getter stores the angles when the tween starts, and the setter
    // measures from them on every update.
    auto start = std::make_shared<Vector3>();
    // The tweened value is progress from 0 to 1, not an angle; the getter is called for its side
    // effect and returns the 0 to start from.
    auto tween = std::make_shared<PropertyTween<float>>(
        [handle, start]() {
            if (Transform *x = handle.Get())
                *start = x->localEulerAngles();
            return 0.0f;
        },
        [handle, start, to](const float &f) {
            // Turning from 350 to 10, halfway gives 360 and the end gives 370, the same direction
            // as 10.
            if (Transform *x = handle.Get())
                x->SetLocalEulerAngles({start->x + DeltaAngle(start->x, to.x) * f,
                                        start->y + DeltaAngle(start->y, to.y) * f,
                                        start->z + DeltaAngle(start->z, to.z) * f});
        },
        1.0f, t);
    tween->duration = d > 0.0f ? d : 0.0f;
    return Start(tween);
}

TweenHandle Tweens::FadeTo(Graphic *g, float alpha, float d) {
    // Touches alpha alone, so the other channels stay free for other code to change.
    return Make<float>(
        g, alpha, d, [](Graphic &x) { return x.color.a; }, [](Graphic &x, const float &v) { x.color.a = v; });
}

TweenHandle Tweens::FadeTo(CanvasGroup *g, float alpha, float d) {
    return Make<float>(
        g, alpha, d, [](CanvasGroup &x) { return x.alpha; }, [](CanvasGroup &x, const float &v) { x.alpha = v; });
}

TweenHandle Tweens::ColorTo(Graphic *g, const Color &to, float d) {
    // Writes all four channels, so it also overrides a fade on the same graphic that was made
    // earlier.
    return Make<Color>(
        g, to, d, [](Graphic &x) { return x.color; }, [](Graphic &x, const Color &v) { x.color = v; });
}

TweenHandle Tweens::FloatTo(std::function<float()> getter, std::function<void(float)> setter, float to, float d,
                            Object *link) {
    if (!getter || !setter)
        return {};
    // The link only decides when the tween drops out. With a null link it keeps running, so
    // whatever the two functions capture must outlive it.
    auto tween = std::make_shared<PropertyTween<float>>(
        std::move(getter), [setter](const float &v) { setter(v); }, to, link);
    tween->duration = d > 0.0f ? d : 0.0f;
    return Start(tween);
}

TweenHandle Tweens::Sequence() {
    // The sequence is queued while still empty, so its pieces must be added before the manager's
    // next step, which would otherwise complete it.
    return Start(std::make_shared<TweenSequence>());
}

} // namespace engine
