/*
 * Plain settings for a straight movement, facing forward with zero speed until filled in; the
 * constructor fixes the move type.
 */
#pragma once

#include "data/BaseMoveInfo.h"

// The area moves along a line.
class LineMoveInfo : public BaseMoveInfo {
public:
    LineMoveInfo() : BaseMoveInfo(MoveType::line) {}

    float angle = 0.0f;
    float speed = 0.0f;
    bool isFinishWhenAttack = false;
    MoveTowardsType moveTowardsType = MoveTowardsType::forward;
    int index = 0;
};
