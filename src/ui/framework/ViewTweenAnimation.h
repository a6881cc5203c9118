#pragma once

#include "engine/tween/TweenAnimation.h"
#include "ui/framework/KMViewAnimType.h"

// The authored tween of a view panel: one tween described on the template (the engine's
// TweenAnimation), marked as serving the bring-in or the bring-back. The panel takes the tween
// each time it builds a sequence; a tween that ran to its end (or sits in an earlier sequence)
// cannot play again, so the component builds a fresh one in its place, which is what rewinding
// it would give.
class ViewTweenAnimation : public engine::TweenAnimation {
public:
    KMViewAnimType _KMViewAnimType = KMViewAnimType::BringIn;

    // The tween to put into a new sequence; empty (logged) when the target lacks the property.
    engine::TweenHandle GetTween();
    // The tween built last, or an empty handle.
    const engine::TweenHandle &tween() const { return _tween; }

private:
    engine::TweenHandle _tween;
};
