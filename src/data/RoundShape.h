#pragma once

#include "data/BaseShapeInfo.h"

// A circle of the given radius around the area's centre (kind round).
class RoundShape : public BaseShapeInfo {
public:
    RoundShape() : BaseShapeInfo(ShapeType::round) {}
    std::unique_ptr<BaseShapeInfo> Clone() const override { return std::make_unique<RoundShape>(*this); }

    float radius = 0.0f;
};
