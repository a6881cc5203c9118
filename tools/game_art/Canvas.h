#pragma once

#include <string>
#include <vector>

#include "engine/render/PixelBuffer.h"

namespace game_art {

// A colour with straight alpha, every channel 0 to 1.
struct Rgba {
    float r = 0.0f, g = 0.0f, b = 0.0f, a = 1.0f;

    // "#RRGGBB" or "#RRGGBBAA"; black when it does not parse.
    static Rgba Hex(const std::string &hex);
    // This colour moved toward other by t (0 to 1), alpha too.
    Rgba Mix(Rgba other, float t) const;
    Rgba Scaled(float k) const { return {r * k, g * k, b * k, a}; }
    Rgba Alpha(float alpha) const { return {r, g, b, alpha}; }
};

inline constexpr float kPi = 3.14159265f;
inline constexpr Rgba kWhite{1, 1, 1, 1};
inline constexpr Rgba kBlack{0, 0, 0, 1};

inline float Clamp01(float v) {
    return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
}

struct Point {
    float x = 0.0f, y = 0.0f;
};

// A coverage map (0 to 1 per pixel), y growing upward from the bottom row; the rasterised icons
// and the shapes of a figure before it is coloured.
struct Mask {
    int width = 0, height = 0;
    std::vector<float> value;

    Mask() = default;
    Mask(int w, int h) : width(w), height(h), value(static_cast<size_t>(w) * static_cast<size_t>(h), 0.0f) {}
    float At(int x, int y) const {
        return x < 0 || y < 0 || x >= width || y >= height ? 0.0f : value[static_cast<size_t>(y) * width + x];
    }
    float &Ref(int x, int y) { return value[static_cast<size_t>(y) * width + x]; }
    // Bilinear, for a pixel centre at (x, y) in this mask's pixels.
    float Sample(float x, float y) const;
    // The covered rows and columns (value above 0.5): x0, y0, x1, y1 inclusive; all -1 when empty.
    void Bounds(int &x0, int &y0, int &x1, int &y1) const;
};

// An RGBA picture to paint game art on: y grows upward from the bottom edge (where a body
// stands), shapes are antialiased by 4 x 4 samples per pixel and blended over what is there.
// Painting uses only arithmetic and the standard maths functions, so a run gives the same pixels
// as the last one.
class Canvas {
public:
    Canvas(int width, int height);

    int width() const { return _width; }
    int height() const { return _height; }
    Rgba Get(int x, int y) const;
    void Set(int x, int y, Rgba c);
    // c over the pixel, with coverage scaling c's alpha.
    void Blend(int x, int y, Rgba c, float coverage = 1.0f);

    void FillRect(float x0, float y0, float x1, float y1, Rgba c);
    void FillEllipse(float cx, float cy, float rx, float ry, Rgba c);
    // An elliptic ring between the radii r and r - thickness.
    void FillRing(float cx, float cy, float rx, float ry, float thickness, Rgba c);
    // Any simple polygon (even-odd rule).
    void FillPolygon(const std::vector<Point> &points, Rgba c);
    // A segment of the given width with round ends.
    void FillLine(Point from, Point to, float width, Rgba c);
    // A rounded rectangle with a vertical gradient from bottom to top.
    void FillRoundRect(float x0, float y0, float x1, float y1, float radius, Rgba bottom, Rgba top);
    // The mask placed with its lower-left pixel at (x, y), tinted c.
    void Stamp(const Mask &mask, int x, int y, Rgba c);
    // Another canvas over this one at (x, y).
    void Draw(const Canvas &other, int x, int y, float alpha = 1.0f);

    // Every pixel's alpha scaled; every opaque colour moved toward c by t.
    void ScaleAlpha(float k);
    void Tint(Rgba c, float t);

    engine::PixelBuffer ToPixels() const;
    static Canvas FromPixels(const engine::PixelBuffer &pixels);

private:
    // Blends c over the pixels where inside(x, y) holds, counting 16 samples per pixel in the box.
    template <class Inside> void Cover(float x0, float y0, float x1, float y1, Rgba c, Inside inside);
    // The same with a colour per row (gradients).
    template <class RowColour, class Inside>
    void CoverRows(float x0, float y0, float x1, float y1, RowColour colour, Inside inside);

    int _width;
    int _height;
    std::vector<Rgba> _px;
};

} // namespace game_art
