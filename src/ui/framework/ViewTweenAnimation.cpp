/*
 * Keeps the held tween only while it is active and unnested; tween() is dereferenced only after
 * the active check.
 */
#include "ui/framework/ViewTweenAnimation.h"

#include "engine/tween/Tween.h"

engine::TweenHandle ViewTweenAnimation::GetTween() {
    bool reusable = _tween.IsActive() && !_tween.tween()->isNested();
    if (!reusable)
        _tween = CreateTween();
    return _tween;
}
