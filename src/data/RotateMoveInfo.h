#pragma once

#include "data/BaseMoveInfo.h"

// The area turns, about its owner or about itself.
class RotateMoveInfo : public BaseMoveInfo {
public:
    RotateMoveInfo() : BaseMoveInfo(MoveType::rotate) {}

    bool byOwner = false;
    float angleSpeed = 0.0f;
};
