#pragma once

#include <cstdint>
#include <vector>

namespace placeholder_art {

struct Rgba {
    uint8_t r = 0, g = 0, b = 0, a = 255;

    // The colour moved toward other by percent (0 to 100), in integers.
    Rgba Mix(Rgba other, int percent) const;
    Rgba Scaled(int percent) const;
    bool operator==(const Rgba &) const = default;
};

struct Point {
    float x = 0.0f, y = 0.0f;
};

// An RGBA picture to draw placeholder art on. Coordinates are pixels with y growing upward from
// the bottom edge (where a body stands); a pixel is covered when its centre is inside a shape.
// Only additions, multiplications, divisions and square roots are used, so the same calls give
// the same pixels everywhere. Shapes replace the pixels they cover (no blending).
class Canvas {
public:
    Canvas(int width, int height);

    int width() const { return _width; }
    int height() const { return _height; }
    // Top row first, as PNG stores them.
    const std::vector<uint8_t> &pixels() const { return _rgba; }
    Rgba Get(int x, int y) const;
    void Set(int x, int y, Rgba c);

    void FillRect(float x0, float y0, float x1, float y1, Rgba c);
    void FillEllipse(float cx, float cy, float rx, float ry, Rgba c);
    // Any simple polygon (even-odd rule).
    void FillPolygon(const std::vector<Point> &points, Rgba c);
    // A segment of the given width with square ends.
    void FillLine(Point from, Point to, float width, Rgba c);
    // Opaque pixels that touch a transparent one (or the edge) take the outline colour.
    void Outline(Rgba c);
    // Every opaque pixel moved toward c by percent.
    void Tint(Rgba c, int percent);
    void ScaleAlpha(int percent);

private:
    int _width;
    int _height;
    std::vector<uint8_t> _rgba;
};

} // namespace placeholder_art
