#pragma once

#include "data/skillTypes.h"

// Where an area or an object appears: an origin kind and an offset from it.
class PositionInfo {
public:
    PositionType positionType = PositionType::socket;
    float originalDistance = 0.0f;
    float originalAngle = 0.0f;
    // Socket index when positionType is socket.
    int socketID = -1;
    // How the target is chosen when positionType is target.
    AttackAmountsType findTargetType = AttackAmountsType::nearest;
    bool useSelected = true;
    int index = 0;
};
