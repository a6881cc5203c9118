#pragma once

#include "data/BaseShapeInfo.h"

// A rectangle on one side of the facing axis and only ahead of the origin (kind half_halfRectangle).
class HalfHalfRectangleShape : public BaseShapeInfo {
public:
    HalfHalfRectangleShape() : BaseShapeInfo(ShapeType::half_halfRectangle) {}
    std::unique_ptr<BaseShapeInfo> Clone() const override { return std::make_unique<HalfHalfRectangleShape>(*this); }

    float length = 0.0f;
    float width = 0.0f;
};
