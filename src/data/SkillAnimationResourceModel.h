#pragma once

#include <string>
#include <vector>

#include "data/KeyedCurve.h"

// One animation of a skill: the clip, its effects, length, distance and curve.
class SkillAnimationResourceModel {
public:
    std::string skillAnimationName;
    // Effect asset paths.
    std::vector<std::string> effectList;
    float length = 1.0f;
    float distance = 0.0f;
    KeyedCurve curve = KeyedCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
};
