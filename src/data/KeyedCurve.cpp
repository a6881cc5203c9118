/*
 * Keeps two forms of the same keys in step: the file form with its tangent mode, and the engine
 * curve used for evaluation. SetKeys replaces both together.
 */
#include "data/KeyedCurve.h"

KeyedCurve KeyedCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    engine::AnimationCurve line = engine::AnimationCurve::Linear(timeStart, valueStart, timeEnd, valueEnd);
    std::vector<CurveKey> keys;
    // The tangents come from the engine's own line; the tangent mode, which it doesn't supply, is
    // set to 0.
    for (const engine::Keyframe &k : line.keys())
        keys.push_back({k.time, k.value, k.inTangent, k.outTangent, 0});
    KeyedCurve curve;
    curve.SetKeys(std::move(keys));
    return curve;
}

void KeyedCurve::SetKeys(std::vector<CurveKey> keys) {
    _keys = std::move(keys);
    std::vector<engine::Keyframe> frames;
    frames.reserve(_keys.size());
    for (const CurveKey &k : _keys)
        frames.push_back({k.time, k.value, k.inTangent, k.outTangent});
    _curve = engine::AnimationCurve(std::move(frames));
}
