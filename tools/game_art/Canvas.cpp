/*
 * Draws antialiased shapes, masks and other canvases into a grid of float colours and converts it
 * to and from 8-bit pixels. The filled shapes hand a point test to CoverRows, which counts samples
 * per pixel and passes the share to Blend; Stamp and Draw go to Blend directly. Blend does the
 * clipping and compositing, while Set, Tint and ScaleAlpha change stored pixels without
 * compositing. Colours are kept unmultiplied by alpha, and precision is reduced only in ToPixels.
 */
#include "Canvas.h"

#include <algorithm>
#include <cmath>

namespace game_art {

namespace {

// Colours to 32 levels a channel and alpha to 6: the eye does not miss them and the PNGs
// shrink to a fraction.
uint8_t Level(float v, int levels) {
    // Clamping first keeps the step inside the byte range. At 32 levels 0.5 becomes step 16 and
    // then 16 * 255 / 31 = 131, while 0 and 1 stay exactly 0 and 255.
    int step = static_cast<int>(std::lround(Clamp01(v) * static_cast<float>(levels - 1)));
    return static_cast<uint8_t>(step * 255 / (levels - 1));
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

// Takes "#" with six or eight hex digits in either case; without the last pair alpha is 1.
// Malformed text yields a default Rgba with no error report. "#FF8000" gives 1, 0.502, 0 and alpha
// 1.
Rgba Rgba::Hex(const std::string &hex) {
    if ((hex.size() != 7 && hex.size() != 9) || hex[0] != '#')
        return {};
    float channel[4] = {0, 0, 0, 1};
    for (size_t i = 1, n = 0; i + 1 < hex.size(); i += 2, ++n) {
        int hi = HexDigit(hex[i]), lo = HexDigit(hex[i + 1]);
        if (hi < 0 || lo < 0)
            return {};
        channel[n] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return {channel[0], channel[1], channel[2], channel[3]};
}

// Alpha is mixed along with the colour, and t is not clamped, so values outside 0 to 1
// extrapolate.
Rgba Rgba::Mix(Rgba o, float t) const {
    return {r + (o.r - r) * t, g + (o.g - g) * t, b + (o.b - b) * t, a + (o.a - a) * t};
}

float Mask::Sample(float x, float y) const {
    // Pixel centres lie at half coordinates: Sample(2.5, 3.5) is exactly At(2, 3), and x = 3.0
    // averages columns 2 and 3. floor, unlike a plain cast, also rounds down below zero, which
    // keeps tx and ty in 0 to 1 there. At the border the neighbours lie outside the mask, and At
    // has to accept them.
    float fx = x - 0.5f, fy = y - 0.5f;
    int ix = static_cast<int>(std::floor(fx)), iy = static_cast<int>(std::floor(fy));
    float tx = fx - static_cast<float>(ix), ty = fy - static_cast<float>(iy);
    float bottom = At(ix, iy) + (At(ix + 1, iy) - At(ix, iy)) * tx;
    float top = At(ix, iy + 1) + (At(ix + 1, iy + 1) - At(ix, iy + 1)) * tx;
    return bottom + (top - bottom) * ty;
}

// The bounds are inclusive, so a width is x1 - x0 + 1, and all four are -1 when nothing is found.
// Pixels covered by half or less do not count, which keeps faint antialiased fringes out.
void Mask::Bounds(int &x0, int &y0, int &x1, int &y1) const {
    x0 = y0 = x1 = y1 = -1;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (At(x, y) > 0.5f) {
                if (x0 < 0 || x < x0)
                    x0 = x;
                // Rows are visited in rising order, so the first hit fixes y0 and the latest is
                // y1; columns need a real minimum and maximum.
                if (y0 < 0)
                    y0 = y;
                x1 = std::max(x1, x);
                y1 = y;
            }
}

// A size below 1 becomes 1, so there is at least one pixel. The pixel vector is sized from _width
// and _height, which must therefore be declared before it in the class.
Canvas::Canvas(int width, int height)
    : _width(std::max(width, 1)), _height(std::max(height, 1)),
      _px(static_cast<size_t>(_width) * static_cast<size_t>(_height), Rgba{0, 0, 0, 0}) {}

Rgba Canvas::Get(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height)
        return {0, 0, 0, 0};
    return _px[static_cast<size_t>(y) * _width + x];
}

void Canvas::Set(int x, int y, Rgba c) {
    if (x < 0 || y < 0 || x >= _width || y >= _height)
        return;
    _px[static_cast<size_t>(y) * _width + x] = c;
}

// Composites c over the stored pixel, with coverage multiplied into its alpha. Positions outside
// the canvas are ignored, which lets callers draw across the border.
void Canvas::Blend(int x, int y, Rgba c, float coverage) {
    if (x < 0 || y < 0 || x >= _width || y >= _height)
        return;
    float sa = Clamp01(c.a * coverage);
    // Besides saving work, this guarantees that the division by a below is never by zero.
    if (sa <= 0.0f)
        return;
    Rgba &d = _px[static_cast<size_t>(y) * _width + x];
    float da = d.a * (1.0f - sa);
    float a = sa + da;
    // Dividing by the combined alpha keeps the colour unmultiplied: on an empty pixel the result
    // is c's own colour with alpha sa, and half-covering white on opaque black gives mid grey with
    // alpha 1.
    d = {(c.r * sa + d.r * da) / a, (c.g * sa + d.g * da) / a, (c.b * sa + d.b * da) / a, a};
}

template <class Inside> void Canvas::Cover(float x0, float y0, float x1, float y1, Rgba c, Inside inside) {
    CoverRows(
        x0, y0, x1, y1, [&](int) { return c; }, inside);
}

template <class RowColour, class Inside>
void Canvas::CoverRows(float x0, float y0, float x1, float y1, RowColour colour, Inside inside) {
    // The box is clipped to the canvas before the loops, so a shape far outside costs nothing. It
    // is widened to whole pixels, and those that turn out untouched get no hits.
    int ix0 = std::max(0, static_cast<int>(std::floor(x0))), iy0 = std::max(0, static_cast<int>(std::floor(y0)));
    int ix1 = std::min(_width - 1, static_cast<int>(std::ceil(x1))),
        iy1 = std::min(_height - 1, static_cast<int>(std::ceil(y1)));
    for (int y = iy0; y <= iy1; ++y) {
        Rgba c = colour(y);
        for (int x = ix0; x <= ix1; ++x) {
            // Sixteen points per pixel, at 0.125, 0.375, 0.625 and 0.875 in both directions. The
            // share that falls inside becomes the coverage, so 8 hits blend at half strength.
            int hits = 0;
            for (int sy = 0; sy < 4; ++sy)
                for (int sx = 0; sx < 4; ++sx)
                    hits += inside(static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) * 0.25f,
                                   static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) * 0.25f)
                                ? 1
                                : 0;
            if (hits > 0)
                Blend(x, y, c, static_cast<float>(hits) / 16.0f);
        }
    }
}

void Canvas::FillRect(float x0, float y0, float x1, float y1, Rgba c) {
    // The upper edges are exclusive, so two rectangles that share an edge never both claim a
    // sample.
    Cover(x0, y0, x1, y1, c, [&](float x, float y) { return x >= x0 && x < x1 && y >= y0 && y < y1; });
}

void Canvas::FillEllipse(float cx, float cy, float rx, float ry, Rgba c) {
    if (rx <= 0.0f || ry <= 0.0f)
        return;
    Cover(cx - rx, cy - ry, cx + rx, cy + ry, c, [&](float x, float y) {
        float dx = (x - cx) / rx, dy = (y - cy) / ry;
        return dx * dx + dy * dy <= 1.0f;
    });
}

void Canvas::FillRing(float cx, float cy, float rx, float ry, float thickness, Rgba c) {
    if (rx <= 0.0f || ry <= 0.0f)
        return;
    // The thickness is scaled by ry / rx vertically, so the hole keeps the ring's proportions:
    // radii 20 and 8 with thickness 4 leave a hole of 16 by 6.4. The minimum avoids a division by
    // zero when the thickness reaches the radius.
    float irx = std::max(0.01f, rx - thickness), iry = std::max(0.01f, ry - thickness * ry / rx);
    Cover(cx - rx, cy - ry, cx + rx, cy + ry, c, [&](float x, float y) {
        float dx = (x - cx) / rx, dy = (y - cy) / ry;
        float ix = (x - cx) / irx, iy = (y - cy) / iry;
        return dx * dx + dy * dy <= 1.0f && ix * ix + iy * iy > 1.0f;
    });
}

void Canvas::FillPolygon(const std::vector<Point> &points, Rgba c) {
    if (points.size() < 3)
        return;
    float x0 = points[0].x, x1 = x0, y0 = points[0].y, y1 = y0;
    for (const Point &p : points) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    Cover(x0, y0, x1, y1, c, [&](float x, float y) {
        bool in = false;
        for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
            const Point &a = points[i], &b = points[j];
            // Even-odd rule: each edge crossed to the right of the point flips the result, so the
            // winding direction does not matter. The first test passes only if the ends lie on
            // different sides of y, which excludes horizontal edges and with them a zero divisor.
            if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x)
                in = !in;
        }
        return in;
    });
}

void Canvas::FillLine(Point from, Point to, float width, Rgba c) {
    float half = width * 0.5f;
    float dx = to.x - from.x, dy = to.y - from.y, length2 = dx * dx + dy * dy;
    Cover(std::min(from.x, to.x) - half, std::min(from.y, to.y) - half, std::max(from.x, to.x) + half,
          std::max(from.y, to.y) + half, c, [&](float x, float y) {
              // t is the nearest place on the segment. Clamping it to the ends gives round caps
              // that reach half the width beyond them, and a line of no length becomes a dot.
              float t = length2 > 0.0f ? ((x - from.x) * dx + (y - from.y) * dy) / length2 : 0.0f;
              t = Clamp01(t);
              float px = from.x + dx * t - x, py = from.y + dy * t - y;
              return px * px + py * py <= half * half;
          });
}

void Canvas::FillRoundRect(float x0, float y0, float x1, float y1, float radius, Rgba bottom, Rgba top) {
    float h = std::max(1.0f, y1 - y0);
    CoverRows(
        x0, y0, x1, y1, [&](int y) { return bottom.Mix(top, Clamp01((static_cast<float>(y) + 0.5f - y0) / h)); },
        [&](float x, float y) {
            if (x < x0 || x >= x1 || y < y0 || y >= y1)
                return false;
            // The point is compared with the nearest one of an inner rectangle inset by radius,
            // which rounds only the corners. The radius must not exceed half of the shorter side,
            // since std::clamp needs its lower limit not to be above the upper.
            float cx = std::clamp(x, x0 + radius, x1 - radius), cy = std::clamp(y, y0 + radius, y1 - radius);
            return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= radius * radius;
        });
}

void Canvas::Stamp(const Mask &mask, int x, int y, Rgba c) {
    for (int my = 0; my < mask.height; ++my)
        for (int mx = 0; mx < mask.width; ++mx) {
            float v = mask.At(mx, my);
            if (v > 0.0f)
                Blend(x + mx, y + my, c, v);
        }
}

void Canvas::Draw(const Canvas &other, int x, int y, float alpha) {
    for (int oy = 0; oy < other.height(); ++oy)
        for (int ox = 0; ox < other.width(); ++ox) {
            Rgba c = other.Get(ox, oy);
            // alpha is passed as coverage and so multiplies each pixel's own alpha.
            if (c.a > 0.0f)
                Blend(x + ox, y + oy, c, alpha);
        }
}

void Canvas::ScaleAlpha(float k) {
    for (Rgba &p : _px)
        p.a = Clamp01(p.a * k);
}

void Canvas::Tint(Rgba c, float t) {
    for (Rgba &p : _px)
        if (p.a > 0.0f) {
            // Mix would pull alpha toward the tint colour's, so it is put back and the silhouette
            // keeps its soft edges.
            float a = p.a;
            p = p.Mix(c, t);
            p.a = a;
        }
}

engine::PixelBuffer Canvas::ToPixels() const {
    engine::PixelBuffer out(_width, _height, 0);
    for (int y = 0; y < _height; ++y)
        for (int x = 0; x < _width; ++x) {
            Rgba p = Get(x, y);
            // Fully transparent pixels are written as zero so the files compress alike.
            uint8_t a = Level(p.a, 6);
            out.SetPixel(x, y,
                         a == 0 ? 0u : engine::PixelBuffer::Pack(Level(p.r, 32), Level(p.g, 32), Level(p.b, 32), a));
        }
    return out;
}

Canvas Canvas::FromPixels(const engine::PixelBuffer &pixels) {
    Canvas c(pixels.width(), pixels.height());
    for (int y = 0; y < pixels.height(); ++y)
        for (int x = 0; x < pixels.width(); ++x) {
            uint32_t p = pixels.GetPixel(x, y);
            c.Set(x, y,
                  {engine::PixelBuffer::R(p) / 255.0f, engine::PixelBuffer::G(p) / 255.0f,
                   engine::PixelBuffer::B(p) / 255.0f, engine::PixelBuffer::A(p) / 255.0f});
        }
    return c;
}

} // namespace game_art
