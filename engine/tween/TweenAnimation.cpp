/*
 * Turns the component's stored settings into a live tween: it resolves the target, picks the
 * factory call for the property, then applies the start value and timing. The factory has already
 * queued the tween with the manager, so it plays by itself unless the caller puts it into a
 * sequence.
 */
#include "engine/tween/TweenAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

TweenHandle TweenAnimation::CreateTween() const {
    // An unset target means the component's own object, while one that was set but no longer
    // resolves gives null and is reported.
    GameObject *go = target.IsEmpty() ? gameObject() : target.Get();
    if (!go) {
        Log::Error("Tween animation on " + name() + " has lost its target");
        return {};
    }
    Transform *t = go->transform();
    TweenHandle h;
    switch (property) {
    case TweenProperty::LocalMove:
        h = Tweens::LocalMoveTo(t, to, duration);
        break;
    case TweenProperty::Move:
        h = Tweens::MoveTo(t, to, duration);
        break;
    case TweenProperty::Scale:
        h = Tweens::ScaleTo(t, to, duration);
        break;
    case TweenProperty::LocalRotate:
        h = Tweens::LocalRotateTo(t, to, duration);
        break;
    case TweenProperty::Fade:
        if (CanvasGroup *g = go->GetComponent<CanvasGroup>())
            h = Tweens::FadeTo(g, toValue, duration);
        else if (Graphic *gr = go->GetComponent<Graphic>())
            h = Tweens::FadeTo(gr, toValue, duration);
        break;
    case TweenProperty::Color:
        if (Graphic *gr = go->GetComponent<Graphic>())
            h = Tweens::ColorTo(gr, toColor, duration);
        break;
    }
    if (!h.IsValid()) {
        Log::Error("Tween animation on " + name() + ": the target " + go->name() +
                   " has nothing to tween for this property");
        return {};
    }
    // SetFrom ignores a value whose type differs from the tween's, so each branch must pass the
    // matching one: float, Color or Vector3. Rotation is left out because its tween runs on a
    // float progress, not on angles.
    if (useFrom) {
        if (property == TweenProperty::Fade)
            h.SetFrom(fromValue);
        else if (property == TweenProperty::Color)
            h.SetFrom(fromColor);
        else if (property != TweenProperty::LocalRotate)
            h.SetFrom(from);
    }
    h.SetDelay(delay).SetEase(ease, overshoot).SetUnscaledTime(unscaledTime);
    return h;
}

} // namespace engine
