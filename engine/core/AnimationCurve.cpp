/*
 * Stores keys ordered by time and interpolates between the two around a given time. The
 * constructor and AddKey keep that order, which Evaluate's binary search depends on; the static
 * builders just choose tangents for two keys.
 */
#include "engine/core/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : _keys(std::move(keys)) {
    // The stable sort keeps keys of equal time in the order given; AddKey matches this by
    // inserting after its equals.
    std::stable_sort(_keys.begin(), _keys.end(), [](const Keyframe &a, const Keyframe &b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    // From (0, 2) to (4, 10) the slope is 2. Equal times would divide by zero, so they get a flat
    // tangent.
    float slope = timeEnd != timeStart ? (valueEnd - valueStart) / (timeEnd - timeStart) : 0.0f;
    return AnimationCurve({{timeStart, valueStart, 0.0f, slope}, {timeEnd, valueEnd, slope, 0.0f}});
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    return AnimationCurve({{timeStart, value, 0.0f, 0.0f}, {timeEnd, value, 0.0f, 0.0f}});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    return AnimationCurve({{timeStart, valueStart, 0.0f, 0.0f}, {timeEnd, valueEnd, 0.0f, 0.0f}});
}

void AnimationCurve::AddKey(const Keyframe &key) {
    auto it = std::upper_bound(_keys.begin(), _keys.end(), key.time,
                               [](float t, const Keyframe &k) { return t < k.time; });
    _keys.insert(it, key);
}

float AnimationCurve::Evaluate(float time) const {
    if (_keys.empty())
        return 0.0f;
    if (_keys.size() == 1 || time <= _keys.front().time)
        return _keys.front().value;
    if (time >= _keys.back().time)
        return _keys.back().value;
    // Times at or beyond the ends have returned already; strictly between them, the first later
    // key has a predecessor to pair with.
    auto it = std::upper_bound(_keys.begin(), _keys.end(), time, [](float t, const Keyframe &k) { return t < k.time; });
    const Keyframe &k1 = *it;
    const Keyframe &k0 = *(it - 1);
    float dt = k1.time - k0.time;
    if (dt <= 0.0f)
        return k1.value;
    // An infinite tangent is a step: hold the left value.
    if (std::isinf(k0.outTangent) || std::isinf(k1.inTangent))
        return k0.value;
    float t = (time - k0.time) / dt;
    float t2 = t * t;
    float t3 = t2 * t;
    float h00 = 2.0f * t3 - 3.0f * t2 + 1.0f;
    float h10 = t3 - 2.0f * t2 + t;
    float h01 = -2.0f * t3 + 3.0f * t2;
    float h11 = t3 - t2;
    // Tangents are slopes per unit of time, so dt rescales them to the 0 to 1 range of t. At t =
    // 0.5 the weights are 0.5 for both values and 0.125 and -0.125 for the tangents, so equal
    // slopes cancel out and leave the midpoint.
    return h00 * k0.value + h10 * dt * k0.outTangent + h01 * k1.value + h11 * dt * k1.inTangent;
}

}  // namespace engine
