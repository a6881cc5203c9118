#pragma once

#include <cstdint>

#include "engine/core/FieldTraits.h"

// A range of whole numbers the lightning controller keeps (bolts per target); both ends 0 at first.
struct MinMaxPairInt {
    int32_t Min = 0;
    int32_t Max = 0;

    MinMaxPairInt() = default;
    MinMaxPairInt(int32_t min, int32_t max) : Min(min), Max(max) {}
};

// {"Min": a, "Max": b} in templates, either key optional.
template <> struct engine::FieldTraits<MinMaxPairInt> {
    static bool Read(const nlohmann::json &j, MinMaxPairInt &out, const FieldReadContext &ctx);
    static void Copy(const MinMaxPairInt &src, MinMaxPairInt &dst, const FieldCopyContext &) { dst = src; }
};
