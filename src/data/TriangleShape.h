#pragma once

#include "data/BaseShapeInfo.h"

// A shape without a kind of its own (it stays -1); no file produces it.
class TriangleShape : public BaseShapeInfo {
public:
    TriangleShape() : BaseShapeInfo(ShapeType::position) {}
    std::unique_ptr<BaseShapeInfo> Clone() const override { return std::make_unique<TriangleShape>(*this); }

    float halfAngle = 0.0f;
    float length = 0.0f;
};
