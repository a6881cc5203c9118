#pragma once

#include <vector>

#include "engine/core/AnimationCurve.h"

// One key of a data-file curve: the engine key's four values and the authoring tangent mode,
// which the files carry and evaluation ignores.
struct CurveKey {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;
    int tangentMode = 0;
};

// A keyed float curve as the skill files hold it: keys in file order (so they write back as
// read), evaluated through the engine's curve.
class KeyedCurve {
public:
    KeyedCurve() = default;
    // The straight line from (timeStart, valueStart) to (timeEnd, valueEnd).
    static KeyedCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);

    const std::vector<CurveKey> &keys() const { return _keys; }
    void SetKeys(std::vector<CurveKey> keys);
    float Evaluate(float time) const { return _curve.Evaluate(time); }
    const engine::AnimationCurve &curve() const { return _curve; }

private:
    std::vector<CurveKey> _keys;
    engine::AnimationCurve _curve;
};
