#pragma once

#include "data/BaseMoveInfo.h"

// The area stays where it is for the segment's time.
class StillInfo : public BaseMoveInfo {
public:
    StillInfo() : BaseMoveInfo(MoveType::still) {}
};
