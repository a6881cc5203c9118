#pragma once

#include "data/BaseShapeInfo.h"

// A rectangle on one side of the facing axis, reaching length both ways (kind halfRectangle).
class HalfRectangleShape : public BaseShapeInfo {
public:
    HalfRectangleShape() : BaseShapeInfo(ShapeType::halfRectangle) {}
    std::unique_ptr<BaseShapeInfo> Clone() const override { return std::make_unique<HalfRectangleShape>(*this); }

    float length = 0.0f;
    float width = 0.0f;
};
