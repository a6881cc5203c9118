#pragma once

#include <vector>

namespace engine {

// One key of a curve: a value at a time with its in and out tangents (slopes).
struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;
};

// A keyed float curve evaluated with cubic Hermite segments, clamped outside the key range.
// Skill animations, thrown objects, missile flight, effect paths and lightning width use it.
class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // The straight line through (timeStart, valueStart) and (timeEnd, valueEnd); by default (0,0)-(1,1).
    static AnimationCurve Linear(float timeStart = 0.0f, float valueStart = 0.0f, float timeEnd = 1.0f,
                                 float valueEnd = 1.0f);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);
    // Flat tangents at both ends: a smooth step.
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);

    float Evaluate(float time) const;
    const std::vector<Keyframe> &keys() const { return _keys; }
    int length() const { return static_cast<int>(_keys.size()); }
    void AddKey(const Keyframe &key);

private:
    std::vector<Keyframe> _keys;
};

}  // namespace engine
