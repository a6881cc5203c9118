#pragma once

#include "engine/core/FieldTraits.h"
#include "engine/render/MaterialProperties.h"

namespace engine {

// A material in a template: {"shader": "UI/Wave", "name": "...", "floats": {"_Frequency": 8},
// "colors": {"_Color": [1, 1, 1, 1]}, "vectors": {"_startPos": [0.5, 0.5, 0]}}, every key
// optional, at most 256 values of a kind.
template <> struct FieldTraits<MaterialProperties> {
    static bool Read(const nlohmann::json &j, MaterialProperties &out, const FieldReadContext &ctx);
    static void Copy(const MaterialProperties &src, MaterialProperties &dst, const FieldCopyContext &) { dst = src; }
};

} // namespace engine
