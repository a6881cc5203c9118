#pragma once

#include <functional>

#include "engine/core/Color.h"
#include "engine/core/Vector3.h"
#include "engine/tween/TweenHandle.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Object;
class Transform;

// Makes tweens and sequences; each starts playing at once (see TweenManager for when it first
// moves) with the default ease (kDefaultEase). A null target gives an empty handle.
class Tweens {
public:
    static TweenHandle MoveTo(Transform *target, const Vector3 &to, float duration);
    static TweenHandle LocalMoveTo(Transform *target, const Vector3 &to, float duration);
    static TweenHandle ScaleTo(Transform *target, const Vector3 &to, float duration);
    // Local Euler angles in degrees, each axis the short way round.
    static TweenHandle LocalRotateTo(Transform *target, const Vector3 &toDegrees, float duration);
    static TweenHandle FadeTo(Graphic *target, float alpha, float duration);
    static TweenHandle FadeTo(CanvasGroup *target, float alpha, float duration);
    static TweenHandle ColorTo(Graphic *target, const Color &to, float duration);
    // A plain float read and written through callbacks; link (optional) is the object whose
    // destruction ends the tween.
    static TweenHandle FloatTo(std::function<float()> getter, std::function<void(float)> setter, float to,
                               float duration, Object *link = nullptr);
    // An empty sequence.
    static TweenHandle Sequence();

    // Hands a tween to the manager (the factory functions do this).
    static TweenHandle Start(std::shared_ptr<Tween> tween);
};

} // namespace engine
