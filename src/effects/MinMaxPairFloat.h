#pragma once

#include "engine/core/FieldTraits.h"

// A range of floats the lightning controller keeps (its strike cooldown); both ends 0 at first.
struct MinMaxPairFloat {
    float Min = 0.0f;
    float Max = 0.0f;

    MinMaxPairFloat() = default;
    MinMaxPairFloat(float min, float max) : Min(min), Max(max) {}
};

// {"Min": a, "Max": b} in templates, either key optional.
template <> struct engine::FieldTraits<MinMaxPairFloat> {
    static bool Read(const nlohmann::json &j, MinMaxPairFloat &out, const FieldReadContext &ctx);
    static void Copy(const MinMaxPairFloat &src, MinMaxPairFloat &dst, const FieldCopyContext &) { dst = src; }
};
