#pragma once

#include "data/BaseMoveInfo.h"

// The area grows (or shrinks) its radius.
class SizeInfo : public BaseMoveInfo {
public:
    SizeInfo() : BaseMoveInfo(MoveType::size) {}

    float deltaRadius = 0.0f;
};
