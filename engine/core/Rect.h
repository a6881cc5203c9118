/*
 * A plain value type for rectangle bounds and hit tests, with the far edges derived from corner
 * and size.
 */
#pragma once

#include "engine/core/Vector2.h"

namespace engine {

// An axis-aligned rectangle: x, y is the lower-left corner (y grows upward).
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}

    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vector2 Min() const { return {x, y}; }
    constexpr Vector2 Max() const { return {x + width, y + height}; }
    constexpr Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    constexpr Vector2 Size() const { return {width, height}; }
    // The lower edges are inside and the upper ones outside, so rectangles side by side never both
    // claim a point: with x 0 and width 10, 0 is in and 10 is out.
    constexpr bool Contains(const Vector2 &p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    // Strict comparisons, so rectangles that only share an edge do not overlap.
    constexpr bool Overlaps(const Rect &o) const {
        return o.xMax() > xMin() && o.xMin() < xMax() && o.yMax() > yMin() && o.yMin() < yMax();
    }
    constexpr bool operator==(const Rect &o) const = default;
};

}  // namespace engine
