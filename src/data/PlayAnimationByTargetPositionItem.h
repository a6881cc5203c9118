#pragma once

#include <string>

// One entry of a PlayAnimationByTargetPosition event: the clip played when the target lies
// between the two angles.
class PlayAnimationByTargetPositionItem {
public:
    float angleMin = 0.0f;
    float angleMax = 0.0f;
    std::string animation;
};
