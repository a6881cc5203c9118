#pragma once

#include "engine/core/FieldTraits.h"

namespace engine {

// Easing curves of tweens. OutSine is sin(t·π/2), OutExpo is 1 − 2^(−10t) (1 at t = 1), the back
// curves overshoot by the tween's overshoot (1.70158 unless given).
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InExpo,
    OutExpo,
    InBack,
    OutBack,
};

// The one default ease of the engine: every tween that names no ease uses it.
inline constexpr Ease kDefaultEase = Ease::OutQuad;
inline constexpr float kDefaultOvershoot = 1.70158f;

float EvaluateEase(Ease ease, float t, float overshoot = kDefaultOvershoot);

template <> struct EnumNames<Ease> {
    static constexpr std::pair<const char *, int> values[] = {
        {"Linear", 0},  {"InSine", 1},    {"OutSine", 2}, {"InOutSine", 3}, {"InQuad", 4},
        {"OutQuad", 5}, {"InOutQuad", 6}, {"InCubic", 7}, {"OutCubic", 8},  {"InOutCubic", 9},
        {"InExpo", 10}, {"OutExpo", 11},  {"InBack", 12}, {"OutBack", 13}};
};

} // namespace engine
