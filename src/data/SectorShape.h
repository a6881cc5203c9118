#pragma once

#include "data/BaseShapeInfo.h"

// A circular sector: halfAngle degrees either side of the facing, out to radius (kind sector).
class SectorShape : public BaseShapeInfo {
public:
    SectorShape() : BaseShapeInfo(ShapeType::sector) {}
    std::unique_ptr<BaseShapeInfo> Clone() const override { return std::make_unique<SectorShape>(*this); }

    float halfAngle = 0.0f;
    float radius = 0.0f;
};
