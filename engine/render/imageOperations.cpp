#include "engine/render/imageOperations.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

// The operations run on every frame an effect is on, at full resolution, so they work in fixed
// point: 8-bit sample weights, and two colour channels per 32-bit multiply (red and blue, then
// alpha and green, each in its own 16-bit lane).
namespace engine::imageops {

namespace {

constexpr uint32_t kLanes = 0x00ff00ffu;

// a + (b − a) × w / 256 on all four channels at once, rounded.
inline uint32_t Lerp(uint32_t a, uint32_t b, uint32_t w) {
    uint32_t iw = 256u - w;
    uint32_t rb = (((a & kLanes) * iw + (b & kLanes) * w + 0x00800080u) >> 8) & kLanes;
    uint32_t ag = ((((a >> 8) & kLanes) * iw + ((b >> 8) & kLanes) * w + 0x00800080u)) & ~kLanes;
    return rb | ag;
}

// A texel coordinate (centres at whole numbers) in 1/256 steps, kept within one texel of the
// image so that NaN and huge values clamp like the edge.
inline int ToFixed(float f, int max) {
    if (!(f >= -1.0f))
        f = -1.0f;
    else if (f > static_cast<float>(max) + 1.0f)
        f = static_cast<float>(max) + 1.0f;
    return static_cast<int>((f + 1.0f) * 256.0f) - 256;
}

// Bilinear reads of an image in texel coordinates, y up, clamped at the edges.
class Sampler {
public:
    explicit Sampler(const ImageView &image) : _image(image), _maxX(image.width - 1), _maxY(image.height - 1) {}

    uint32_t At(float fx, float fy) const {
        int ix = ToFixed(fx, _maxX), iy = ToFixed(fy, _maxY);
        int x0 = ix >> 8, y0 = iy >> 8;
        uint32_t wx = static_cast<uint32_t>(ix & 255), wy = static_cast<uint32_t>(iy & 255);
        int xa = std::clamp(x0, 0, _maxX), xb = std::clamp(x0 + 1, 0, _maxX);
        const uint32_t *lower = _image.Row(_maxY - std::clamp(y0, 0, _maxY));
        const uint32_t *upper = _image.Row(_maxY - std::clamp(y0 + 1, 0, _maxY));
        return Lerp(Lerp(lower[xa], lower[xb], wx), Lerp(upper[xa], upper[xb], wx), wy);
    }

private:
    const ImageView &_image;
    int _maxX;
    int _maxY;
};

// out = offset + matrix × c per colour channel, in bytes, clamped and rounded; alpha kept.
struct ColourMatrix {
    float m[3][3];
    float offset[3];
};

void ApplyMatrix(const ImageView &source, const ImageView &destination, const ColourMatrix &cm) {
    const float m00 = cm.m[0][0], m01 = cm.m[0][1], m02 = cm.m[0][2];
    const float m10 = cm.m[1][0], m11 = cm.m[1][1], m12 = cm.m[1][2];
    const float m20 = cm.m[2][0], m21 = cm.m[2][1], m22 = cm.m[2][2];
    const float o0 = cm.offset[0] * 255.0f + 0.5f, o1 = cm.offset[1] * 255.0f + 0.5f, o2 = cm.offset[2] * 255.0f + 0.5f;
    const int w = source.width;
    for (int row = 0; row < source.height; ++row) {
        const uint32_t *s = source.Row(row);
        uint32_t *d = destination.Row(row);
        for (int x = 0; x < w; ++x) {
            uint32_t p = s[x];
            float r = static_cast<float>((p >> 16) & 255u);
            float g = static_cast<float>((p >> 8) & 255u);
            float b = static_cast<float>(p & 255u);
            float nr = std::min(std::max(o0 + m00 * r + m01 * g + m02 * b, 0.0f), 255.0f);
            float ng = std::min(std::max(o1 + m10 * r + m11 * g + m12 * b, 0.0f), 255.0f);
            float nb = std::min(std::max(o2 + m20 * r + m21 * g + m22 * b, 0.0f), 255.0f);
            d[x] = (p & 0xff000000u) | (static_cast<uint32_t>(nr) << 16) | (static_cast<uint32_t>(ng) << 8) |
                   static_cast<uint32_t>(nb);
        }
    }
}

// Fills every pixel from the source point that map gives for its texel centre (texel
// coordinates, y up); map returns false where the pixel stays as it is.
template <class Map> void Warp(const ImageView &source, const ImageView &destination, Map map) {
    Sampler sampler(source);
    const int w = source.width, h = source.height;
    for (int y = 0; y < h; ++y) {
        const uint32_t *s = source.Row(h - 1 - y);
        uint32_t *d = destination.Row(h - 1 - y);
        for (int x = 0; x < w; ++x) {
            float fx = 0.0f, fy = 0.0f;
            d[x] = map(x, y, fx, fy) ? sampler.At(fx, fy) : s[x];
        }
    }
}

// sin and cos of the swirl's angle by distance, interpolated from a table: one square root per
// pixel instead of a sine and a cosine.
class SwirlTable {
public:
    static constexpr int kSteps = 2048;

    SwirlTable(float angle, float radius) : _scale(static_cast<float>(kSteps) / radius) {
        _cos.resize(kSteps + 2);
        _sin.resize(kSteps + 2);
        for (int i = 0; i <= kSteps + 1; ++i) {
            float f = std::max(0.0f, 1.0f - static_cast<float>(i) / static_cast<float>(kSteps));
            float theta = angle * f * f;
            _cos[static_cast<size_t>(i)] = std::cos(theta);
            _sin[static_cast<size_t>(i)] = std::sin(theta);
        }
    }

    void At(float distance, float &c, float &s) const {
        float f = distance * _scale;
        int i = std::min(static_cast<int>(f), kSteps);
        float t = std::min(f - static_cast<float>(i), 1.0f);
        size_t k = static_cast<size_t>(i);
        c = _cos[k] + (_cos[k + 1] - _cos[k]) * t;
        s = _sin[k] + (_sin[k + 1] - _sin[k]) * t;
    }

private:
    float _scale;
    std::vector<float> _cos;
    std::vector<float> _sin;
};

// Where one sample of the speed lines reads, per output column or row.
struct Tap {
    int lo = 0;
    int hi = 0;
    uint32_t weight = 0;
};

Tap MakeTap(float f, int max) {
    int fixed = ToFixed(f, max);
    int i = fixed >> 8;
    return {std::clamp(i, 0, max), std::clamp(i + 1, 0, max), static_cast<uint32_t>(fixed & 255)};
}

} // namespace

void ColourGrade(const ImageView &source, const ImageView &destination, const Grade &grade) {
    static const float kLuminance[3] = {0.2125f, 0.7154f, 0.0721f};
    // The three steps are linear in c before the clamp, so they fold into one colour matrix.
    float k = grade.contrast, s = grade.saturation, b = grade.brightness;
    ColourMatrix cm{};
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j)
            cm.m[i][j] = k * b * ((i == j ? s : 0.0f) + (1.0f - s) * kLuminance[j]);
        cm.offset[i] = 0.5f * (1.0f - k);
    }
    ApplyMatrix(source, destination, cm);
}

void Greyscale(const ImageView &source, const ImageView &destination, float amount) {
    static const float kLuminance[3] = {0.299f, 0.587f, 0.114f};
    ColourMatrix cm{};
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j)
            cm.m[i][j] = (i == j ? 1.0f - amount : 0.0f) + amount * kLuminance[j];
        cm.offset[i] = 0.0f;
    }
    ApplyMatrix(source, destination, cm);
}

void RadialLines(const ImageView &source, const ImageView &destination, const SpeedLines &lines) {
    const int w = source.width, h = source.height;
    const int n = std::clamp(lines.iterations, 1, 64);
    // Sample i reads the picture scaled by 1 − k about the centre, so its column and row taps are
    // the same for every row and column: tabulated once per call.
    std::vector<std::vector<Tap>> columns(static_cast<size_t>(n)), rows(static_cast<size_t>(n));
    float cx = lines.centreX * static_cast<float>(w), cy = lines.centreY * static_cast<float>(h);
    for (int i = 1; i < n; ++i) {
        float k = lines.strength * static_cast<float>(i) / static_cast<float>(n);
        auto &col = columns[static_cast<size_t>(i)];
        auto &row = rows[static_cast<size_t>(i)];
        col.resize(static_cast<size_t>(w));
        row.resize(static_cast<size_t>(h));
        for (int x = 0; x < w; ++x) {
            float px = static_cast<float>(x) + 0.5f;
            col[static_cast<size_t>(x)] = MakeTap(px + (cx - px) * k - 0.5f, w - 1);
        }
        for (int y = 0; y < h; ++y) {
            float py = static_cast<float>(y) + 0.5f;
            row[static_cast<size_t>(y)] = MakeTap(py + (cy - py) * k - 0.5f, h - 1);
        }
    }
    std::vector<uint32_t> blended(static_cast<size_t>(w));
    std::vector<uint32_t> sumRb(static_cast<size_t>(w)), sumAg(static_cast<size_t>(w));
    // Rounded division of each 16-bit lane sum by n through a 24-bit reciprocal.
    const uint64_t reciprocal = (uint64_t(1) << 24) / static_cast<uint64_t>(n) + 1;
    const uint64_t half = uint64_t(n / 2);
    for (int y = 0; y < h; ++y) {
        const uint32_t *own = source.Row(h - 1 - y);
        for (int x = 0; x < w; ++x) {
            sumRb[static_cast<size_t>(x)] = own[x] & kLanes;
            sumAg[static_cast<size_t>(x)] = (own[x] >> 8) & kLanes;
        }
        for (int i = 1; i < n; ++i) {
            const Tap &r = rows[static_cast<size_t>(i)][static_cast<size_t>(y)];
            const std::vector<Tap> &col = columns[static_cast<size_t>(i)];
            const uint32_t *lower = source.Row(h - 1 - r.lo);
            const uint32_t *upper = source.Row(h - 1 - r.hi);
            // Blend the two rows once over the columns this sample reads, then across.
            int first = col.front().lo, last = col.back().hi;
            for (int x = first; x <= last; ++x)
                blended[static_cast<size_t>(x)] = Lerp(lower[x], upper[x], r.weight);
            for (int x = 0; x < w; ++x) {
                const Tap &c = col[static_cast<size_t>(x)];
                uint32_t p = Lerp(blended[static_cast<size_t>(c.lo)], blended[static_cast<size_t>(c.hi)], c.weight);
                sumRb[static_cast<size_t>(x)] += p & kLanes;
                sumAg[static_cast<size_t>(x)] += (p >> 8) & kLanes;
            }
        }
        uint32_t *d = destination.Row(h - 1 - y);
        for (int x = 0; x < w; ++x) {
            uint32_t rb = sumRb[static_cast<size_t>(x)], ag = sumAg[static_cast<size_t>(x)];
            auto mean = [&](uint32_t lane) { return static_cast<uint32_t>(((lane + half) * reciprocal) >> 24); };
            d[x] = (mean(ag >> 16) << 24) | (mean(rb >> 16) << 16) | (mean(ag & 0xffffu) << 8) | mean(rb & 0xffffu);
        }
    }
}

void WaterRipple(const ImageView &source, const ImageView &destination, const Ripple &ripple) {
    const float w = static_cast<float>(source.width), h = static_cast<float>(source.height);
    const float sx = ripple.startX * w, sy = ripple.startY * h;
    const float phase = ripple.time * ripple.timeFactor;
    Warp(source, destination, [&](int x, int y, float &fx, float &fy) {
        float dx = static_cast<float>(x) + 0.5f - sx, dy = static_cast<float>(y) + 0.5f - sy;
        float pixels = std::sqrt(dx * dx + dy * dy);
        float d = pixels / h;
        float band = std::clamp(ripple.waveWidth - std::fabs(ripple.waveDistance - d), 0.0f, 1.0f);
        if (!(band > 0.0f) || pixels <= 0.0f)
            return false;
        float shift = std::sin(d * ripple.distanceFactor + phase) * ripple.totalFactor * 0.01f * band * h;
        fx = static_cast<float>(x) + dx / pixels * shift;
        fy = static_cast<float>(y) + dy / pixels * shift;
        return true;
    });
}

void SwirlImage(const ImageView &source, const ImageView &destination, float angle, float radius) {
    if (!(radius > 0.0f) || !std::isfinite(angle)) {
        CopyImage(source, destination);
        return;
    }
    const float w = static_cast<float>(source.width), h = static_cast<float>(source.height);
    const float limit = radius * h;
    SwirlTable table(angle, limit);
    Warp(source, destination, [&](int x, int y, float &fx, float &fy) {
        float px = static_cast<float>(x) + 0.5f - w * 0.5f, py = static_cast<float>(y) + 0.5f - h * 0.5f;
        float d = std::sqrt(px * px + py * py);
        if (d >= limit)
            return false;
        float c = 1.0f, s = 0.0f;
        table.At(d, c, s);
        fx = px * c - py * s + w * 0.5f - 0.5f;
        fy = px * s + py * c + h * 0.5f - 0.5f;
        return true;
    });
}

void TwistImage(const ImageView &source, const ImageView &destination, float angle) {
    if (!std::isfinite(angle) || angle == 0.0f) {
        CopyImage(source, destination);
        return;
    }
    const float w = static_cast<float>(source.width), h = static_cast<float>(source.height);
    const float c = std::cos(angle), s = std::sin(angle);
    Warp(source, destination, [&](int x, int y, float &fx, float &fy) {
        float px = static_cast<float>(x) + 0.5f - w * 0.5f, py = static_cast<float>(y) + 0.5f - h * 0.5f;
        fx = px * c - py * s + w * 0.5f - 0.5f;
        fy = px * s + py * c + h * 0.5f - 0.5f;
        return true;
    });
}

float WaveOffset(float v, float frequency, float magnitude, float time) {
    return std::sin(v * frequency + time) * magnitude;
}

void WaveRows(const ImageView &source, const ImageView &destination, float frequency, float magnitude, float time) {
    const int w = source.width, h = source.height;
    Sampler sampler(source);
    for (int y = 0; y < h; ++y) {
        float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(h);
        float shift = WaveOffset(v, frequency, magnitude, time) * static_cast<float>(w);
        uint32_t *d = destination.Row(h - 1 - y);
        for (int x = 0; x < w; ++x)
            d[x] = sampler.At(static_cast<float>(x) + shift, static_cast<float>(y));
    }
}

void CopyImage(const ImageView &source, const ImageView &destination) {
    if (source.pixels == destination.pixels)
        return;
    size_t bytes = static_cast<size_t>(source.width) * sizeof(uint32_t);
    for (int row = 0; row < source.height; ++row)
        std::memcpy(destination.Row(row), source.Row(row), bytes);
}

} // namespace engine::imageops
