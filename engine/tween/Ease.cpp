/*
 * Turns a tween's linear progress into eased progress, with no state of its own. Progress is
 * clamped to 0..1 first, but the result may leave that range on the back curves.
 */
#include "engine/tween/Ease.h"

#include <cmath>

#include "engine/core/mathf.h"

namespace engine {

float EvaluateEase(Ease ease, float t, float s) {
    t = mathf::Clamp01(t);
    const float pi = mathf::PI;
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InSine:
        return 1.0f - std::cos(t * pi * 0.5f);
    case Ease::OutSine:
        return std::sin(t * pi * 0.5f);
    case Ease::InOutSine:
        return -0.5f * (std::cos(pi * t) - 1.0f);
    case Ease::InQuad:
        return t * t;
    case Ease::OutQuad:
        return -t * (t - 2.0f);
    case Ease::InOutQuad:
        // The halves meet at 0.5: both formulas give 0.5 there, and t = 0.75 gives 0.875.
        return t < 0.5f ? 2.0f * t * t : -1.0f + (4.0f - 2.0f * t) * t;
    case Ease::InCubic:
        return t * t * t;
    case Ease::OutCubic: {
        float u = t - 1.0f;
        return u * u * u + 1.0f;
    }
    case Ease::InOutCubic: {
        if (t < 0.5f)
            return 4.0f * t * t * t;
        float u = 2.0f * t - 2.0f;
        return 0.5f * u * u * u + 1.0f;
    }
    case Ease::InExpo:
        // The power alone gives about 0.001 at t = 0, so the exact start is returned separately.
        return t == 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (t - 1.0f));
    case Ease::OutExpo:
        return t == 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t);
    case Ease::InBack:
        // Dips below zero first: t = 0.5 with s = 1.70158 gives about -0.088.
        return t * t * ((s + 1.0f) * t - s);
    case Ease::OutBack: {
        float u = t - 1.0f;
        return u * u * ((s + 1.0f) * u + s) + 1.0f;
    }
    }
    return t;
}

} // namespace engine
