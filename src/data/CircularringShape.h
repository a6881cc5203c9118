#pragma once

#include "data/BaseShapeInfo.h"

// A shape without a kind of its own (it stays -1); no file produces it.
class CircularringShape : public BaseShapeInfo {
public:
    CircularringShape() : BaseShapeInfo(ShapeType::position) {}
    std::unique_ptr<BaseShapeInfo> Clone() const override { return std::make_unique<CircularringShape>(*this); }

    float maxRadius = 0.0f;
    float minRadius = 0.0f;
};
