#pragma once

#include "data/BaseShapeInfo.h"

// A rectangle centred on the origin along the facing axis (kind rectangle).
class RectangleShape : public BaseShapeInfo {
public:
    RectangleShape() : BaseShapeInfo(ShapeType::rectangle) {}
    std::unique_ptr<BaseShapeInfo> Clone() const override { return std::make_unique<RectangleShape>(*this); }

    float length = 0.0f;
    float width = 0.0f;
};
