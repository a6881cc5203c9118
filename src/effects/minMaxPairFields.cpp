/*
 * Reads a Min/Max pair from a JSON object, with one template serving both the float and the int
 * type.
 */
#include "effects/MinMaxPairFloat.h"
#include "effects/MinMaxPairInt.h"

namespace {

template <class Pair> bool ReadPair(const nlohmann::json &j, Pair &out, const engine::FieldReadContext &ctx) {
    using Value = decltype(out.Min);
    if (!j.is_object())
        return false;
    // Filled aside and copied last, so a bad Max after a good Min leaves out untouched. A missing
    // key keeps the pair's own default, not the old value in out.
    Pair pair;
    if (j.contains("Min") && !engine::FieldTraits<Value>::Read(j["Min"], pair.Min, ctx))
        return false;
    if (j.contains("Max") && !engine::FieldTraits<Value>::Read(j["Max"], pair.Max, ctx))
        return false;
    out = pair;
    return true;
}

} // namespace

bool engine::FieldTraits<MinMaxPairFloat>::Read(const nlohmann::json &j, MinMaxPairFloat &out,
                                                const FieldReadContext &ctx) {
    return ReadPair(j, out, ctx);
}

bool engine::FieldTraits<MinMaxPairInt>::Read(const nlohmann::json &j, MinMaxPairInt &out,
                                              const FieldReadContext &ctx) {
    return ReadPair(j, out, ctx);
}
