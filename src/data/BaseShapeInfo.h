#pragma once

#include <memory>

#include "data/skillTypes.h"

// A hit-area shape. A bare shape is of kind position (-1): a point, the shape every character
// has as its own hit shape. The kinds with fields derive from it.
class BaseShapeInfo {
public:
    BaseShapeInfo() = default;
    explicit BaseShapeInfo(ShapeType type) : aoeShapeType(type) {}
    virtual ~BaseShapeInfo() = default;

    // The record of a kind as read from a file: none for position and for unknown kinds.
    static std::unique_ptr<BaseShapeInfo> Create(ShapeType type);
    virtual std::unique_ptr<BaseShapeInfo> Clone() const { return std::make_unique<BaseShapeInfo>(*this); }

    ShapeType aoeShapeType = ShapeType::position;
};
