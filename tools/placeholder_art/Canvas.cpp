/*
 * Rasterises simple shapes into one RGBA byte buffer and then recolours the result as a whole. The
 * shape fills walk a bounding box clipped to the canvas, test pixel centres and write through Set.
 * Outline, Tint and ScaleAlpha work on what is already in the buffer, so they have to come after
 * the shapes they should affect.
 */
#include "Canvas.h"

#include <algorithm>
#include <cmath>

namespace placeholder_art {

namespace {

// Integer division drops the fraction: 200 toward 101 by 25 percent is (15000 + 2525) / 100 = 175.
// The result fits a byte only while percent stays within 0 to 100.
uint8_t MixChannel(uint8_t a, uint8_t b, int percent) {
    return static_cast<uint8_t>((a * (100 - percent) + b * percent) / 100);
}

// A plain cast rounds toward zero, which would turn -0.5 into 0 instead of -1.
int Floor(float v) {
    return static_cast<int>(std::floor(v));
}

} // namespace

Rgba Rgba::Mix(Rgba other, int percent) const {
    return {MixChannel(r, other.r, percent), MixChannel(g, other.g, percent), MixChannel(b, other.b, percent), a};
}

// Above 100 percent brightens, capped at 255: 200 at 150 percent would be 300 and becomes 255.
// Alpha is kept.
Rgba Rgba::Scaled(int percent) const {
    return {static_cast<uint8_t>(std::min(255, r * percent / 100)),
            static_cast<uint8_t>(std::min(255, g * percent / 100)),
            static_cast<uint8_t>(std::min(255, b * percent / 100)), a};
}

// Zero bytes make the new canvas fully transparent.
Canvas::Canvas(int width, int height)
    : _width(width), _height(height), _rgba(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 0) {}

// Outside the canvas reads as transparent, which lets Outline look past the border without its own
// checks.
Rgba Canvas::Get(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height)
        return {0, 0, 0, 0};
    // Flips y, since the buffer starts with the top row: with height 4, y = 0 lands in stored row
    // 3.
    size_t i = (static_cast<size_t>(_height - 1 - y) * _width + x) * 4;
    return {_rgba[i], _rgba[i + 1], _rgba[i + 2], _rgba[i + 3]};
}

void Canvas::Set(int x, int y, Rgba c) {
    if (x < 0 || y < 0 || x >= _width || y >= _height)
        return;
    size_t i = (static_cast<size_t>(_height - 1 - y) * _width + x) * 4;
    _rgba[i] = c.r;
    _rgba[i + 1] = c.g;
    _rgba[i + 2] = c.b;
    _rgba[i + 3] = c.a;
}

void Canvas::FillRect(float x0, float y0, float x1, float y1, Rgba c) {
    for (int y = std::max(0, Floor(std::min(y0, y1))); y <= std::min(_height - 1, Floor(std::max(y0, y1))); ++y)
        for (int x = std::max(0, Floor(std::min(x0, x1))); x <= std::min(_width - 1, Floor(std::max(x0, x1))); ++x) {
            float px = x + 0.5f, py = y + 0.5f;
            // The far edge is excluded, so rectangles that share an edge never cover the same
            // pixel. From 1.5 to 3.5, centres 1.5 and 2.5 count and 3.5 does not.
            if (px >= std::min(x0, x1) && px < std::max(x0, x1) && py >= std::min(y0, y1) && py < std::max(y0, y1))
                Set(x, y, c);
        }
}

void Canvas::FillEllipse(float cx, float cy, float rx, float ry, Rgba c) {
    if (rx <= 0.0f || ry <= 0.0f)
        return;
    for (int y = std::max(0, Floor(cy - ry)); y <= std::min(_height - 1, Floor(cy + ry)); ++y)
        for (int x = std::max(0, Floor(cx - rx)); x <= std::min(_width - 1, Floor(cx + rx)); ++x) {
            float dx = (x + 0.5f - cx) / rx, dy = (y + 0.5f - cy) / ry;
            if (dx * dx + dy * dy <= 1.0f)
                Set(x, y, c);
        }
}

void Canvas::FillPolygon(const std::vector<Point> &points, Rgba c) {
    if (points.size() < 3)
        return;
    float minY = points[0].y, maxY = points[0].y, minX = points[0].x, maxX = points[0].x;
    for (const Point &p : points) {
        minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
    }
    for (int y = std::max(0, Floor(minY)); y <= std::min(_height - 1, Floor(maxY)); ++y)
        for (int x = std::max(0, Floor(minX)); x <= std::min(_width - 1, Floor(maxX)); ++x) {
            float px = x + 0.5f, py = y + 0.5f;
            bool inside = false;
            // j trails i by one, starting at the last point, so the closing edge is tested too.
            for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
                const Point &a = points[i], &b = points[j];
                // The first test skips horizontal edges, so the division by b.y - a.y never sees
                // zero.
                if ((a.y > py) != (b.y > py) && px < (b.x - a.x) * (py - a.y) / (b.y - a.y) + a.x)
                    inside = !inside;
            }
            if (inside)
                Set(x, y, c);
        }
}

void Canvas::FillLine(Point from, Point to, float width, Rgba c) {
    float dx = to.x - from.x, dy = to.y - from.y;
    float length = std::sqrt(dx * dx + dy * dy);
    if (length <= 0.0f)
        return;
    // Half the width along the normal: from (0, 0) to (10, 0) with width 4 gives an offset of 2 up
    // and down.
    float nx = -dy / length * width * 0.5f, ny = dx / length * width * 0.5f;
    FillPolygon(
        {{from.x + nx, from.y + ny}, {to.x + nx, to.y + ny}, {to.x - nx, to.y - ny}, {from.x - nx, from.y - ny}}, c);
}

void Canvas::Outline(Rgba c) {
    std::vector<bool> edge(static_cast<size_t>(_width) * _height, false);
    for (int y = 0; y < _height; ++y)
        for (int x = 0; x < _width; ++x) {
            if (Get(x, y).a == 0)
                continue;
            bool touches = Get(x - 1, y).a == 0 || Get(x + 1, y).a == 0 || Get(x, y - 1).a == 0 || Get(x, y + 1).a == 0;
            edge[static_cast<size_t>(y) * _width + x] = touches;
        }
    for (int y = 0; y < _height; ++y)
        for (int x = 0; x < _width; ++x)
            if (edge[static_cast<size_t>(y) * _width + x]) {
                // The pixel's own alpha wins over the one in c, so the silhouette keeps its shape
                // and translucency.
                Rgba keep = c;
                keep.a = Get(x, y).a;
                Set(x, y, keep);
            }
}

void Canvas::Tint(Rgba c, int percent) {
    for (int y = 0; y < _height; ++y)
        for (int x = 0; x < _width; ++x)
            if (Rgba p = Get(x, y); p.a != 0)
                Set(x, y, p.Mix(c, percent));
}

// Touches just the alpha byte of each pixel. Percent is expected within 0 to 100, as a larger
// product could wrap in the byte.
void Canvas::ScaleAlpha(int percent) {
    for (size_t i = 3; i < _rgba.size(); i += 4)
        _rgba[i] = static_cast<uint8_t>(_rgba[i] * percent / 100);
}

} // namespace placeholder_art
