#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/FieldTraits.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector3.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"

namespace engine {

enum class TweenProperty { LocalMove, Move, Scale, LocalRotate, Fade, Color };

template <> struct EnumNames<TweenProperty> {
    static constexpr std::pair<const char *, int> values[] = {{"LocalMove", 0},   {"Move", 1}, {"Scale", 2},
                                                              {"LocalRotate", 3}, {"Fade", 4}, {"Color", 5}};
};

// One tween described in a template: which property of the target (its own object unless
// target is set) goes from where (the value at the start unless useFrom) to where, over how
// long, after what delay, with which ease. Each CreateTween() makes a fresh, playing tween, so
// a view panel can put it into a new sequence every time it opens. Vectors serve the position,
// scale and rotation properties, fromValue and toValue the fade (a CanvasGroup on the target,
// else its Graphic), fromColor and toColor the colour (its Graphic). A rotation always starts
// from the current angles (useFrom does not apply to it).
class TweenAnimation : public Component {
public:
    TweenProperty property = TweenProperty::LocalMove;
    Handle<GameObject> target;
    bool useFrom = false;
    Vector3 from;
    Vector3 to;
    float fromValue = 0.0f;
    float toValue = 1.0f;
    Color fromColor = Color::White();
    Color toColor = Color::White();
    float duration = 1.0f;
    float delay = 0.0f;
    Ease ease = kDefaultEase;
    float overshoot = kDefaultOvershoot;
    bool unscaledTime = false;

    // An empty handle (logged) when the target lacks what the property needs.
    TweenHandle CreateTween() const;
};

} // namespace engine
