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

// The loops below are written so that the compiler can turn them into vector code; on x86-64 each
// is also built for AVX2 (gathers, eight pixels a step) and picked at load time when the CPU has it.
// Not under ThreadSanitizer: the loader runs the instrumented pickers before the sanitizer is up.
#if defined(__GNUC__) && !defined(__clang__) && defined(__x86_64__) && !defined(__SANITIZE_THREAD__)
#define QUILLON_VECTOR_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define QUILLON_VECTOR_CLONES
#endif

// a + (b − a) × w / 256 on all four channels at once, rounded.
inline uint32_t Lerp(uint32_t a, uint32_t b, uint32_t w) {
    uint32_t iw = 256u - w;
    uint32_t rb = (((a & kLanes) * iw + (b & kLanes) * w + 0x00800080u) >> 8) & kLanes;
    uint32_t ag = ((((a >> 8) & kLanes) * iw + ((b >> 8) & kLanes) * w + 0x00800080u)) & ~kLanes;
    return rb | ag;
}

// A texel coordinate (centres at whole numbers) in 1/256 steps, kept within one texel of the
// image so that NaN and huge values clamp like the edge.
inline int ToFixed(float f, float high) {
    f = f >= -1.0f ? f : -1.0f;
    f = f <= high ? f : high;
    return static_cast<int>((f + 1.0f) * 256.0f) - 256;
}

inline int Clamp(int v, int lo, int hi) {
    return v < lo ? lo : (v > hi ? hi : v);
}

// Bilinear reads of one output row: source texel coordinates (y up) per pixel, clamped at the
// edges. A coordinate on a texel centre reads that texel exactly.
QUILLON_VECTOR_CLONES
void SampleRow(const uint32_t *__restrict pixels, int stride, int width, int height, const float *__restrict fx,
               const float *__restrict fy, int n, uint32_t *__restrict out) {
    const int maxX = width - 1, maxY = height - 1;
    const float highX = static_cast<float>(width), highY = static_cast<float>(height);
    for (int i = 0; i < n; ++i) {
        int ix = ToFixed(fx[i], highX), iy = ToFixed(fy[i], highY);
        int x0 = ix >> 8, y0 = iy >> 8;
        uint32_t wx = static_cast<uint32_t>(ix & 255), wy = static_cast<uint32_t>(iy & 255);
        int xa = Clamp(x0, 0, maxX), xb = Clamp(x0 + 1, 0, maxX);
        int lower = (maxY - Clamp(y0, 0, maxY)) * stride, upper = (maxY - Clamp(y0 + 1, 0, maxY)) * stride;
        uint32_t bottom = Lerp(pixels[lower + xa], pixels[lower + xb], wx);
        uint32_t top = Lerp(pixels[upper + xa], pixels[upper + xb], wx);
        out[i] = Lerp(bottom, top, wy);
    }
}

// out = offset + matrix × c per colour channel, in bytes, clamped and rounded; alpha kept.
struct ColourMatrix {
    float m[3][3];
    float offset[3];
};

QUILLON_VECTOR_CLONES
void MatrixRow(const uint32_t *s, uint32_t *d, int w, const ColourMatrix &cm) {
    const float m00 = cm.m[0][0], m01 = cm.m[0][1], m02 = cm.m[0][2];
    const float m10 = cm.m[1][0], m11 = cm.m[1][1], m12 = cm.m[1][2];
    const float m20 = cm.m[2][0], m21 = cm.m[2][1], m22 = cm.m[2][2];
    const float o0 = cm.offset[0] * 255.0f + 0.5f, o1 = cm.offset[1] * 255.0f + 0.5f, o2 = cm.offset[2] * 255.0f + 0.5f;
    for (int x = 0; x < w; ++x) {
        uint32_t p = s[x];
        float r = static_cast<float>(static_cast<int>((p >> 16) & 255u));
        float g = static_cast<float>(static_cast<int>((p >> 8) & 255u));
        float b = static_cast<float>(static_cast<int>(p & 255u));
        float nr = std::min(std::max(o0 + m00 * r + m01 * g + m02 * b, 0.0f), 255.0f);
        float ng = std::min(std::max(o1 + m10 * r + m11 * g + m12 * b, 0.0f), 255.0f);
        float nb = std::min(std::max(o2 + m20 * r + m21 * g + m22 * b, 0.0f), 255.0f);
        d[x] = (p & 0xff000000u) | (static_cast<uint32_t>(static_cast<int>(nr)) << 16) |
               (static_cast<uint32_t>(static_cast<int>(ng)) << 8) | static_cast<uint32_t>(static_cast<int>(nb));
    }
}

void ApplyMatrix(const ImageView &source, const ImageView &destination, const ColourMatrix &cm) {
    for (int row = 0; row < source.height; ++row)
        MatrixRow(source.Row(row), destination.Row(row), source.width, cm);
}

// The columns [x0, x1) of a row that an operation moves; the rest keep their place.
struct Span {
    int x0 = 0;
    int x1 = 0;
};

// The picture copied (unless every pixel is sampled), then in each row the spans that
// spans(y, out) gives (at most two) filled
// from the source points that coordinates(y, x0, x1, fx, fy) writes for their columns (texel
// coordinates, y up). Only the moving parts are sampled; a pixel in a span that keeps its place
// gets its own texel centre.
template <class Spans, class Coordinates>
void Warp(const ImageView &source, const ImageView &destination, bool everyPixel, Spans spans,
          Coordinates coordinates) {
    if (!everyPixel)
        CopyImage(source, destination);
    const int w = source.width, h = source.height;
    std::vector<float> fx(static_cast<size_t>(w)), fy(static_cast<size_t>(w));
    for (int y = 0; y < h; ++y) {
        Span parts[2];
        int count = spans(y, parts);
        for (int k = 0; k < count; ++k) {
            int x0 = std::max(parts[k].x0, 0), x1 = std::min(parts[k].x1, w);
            if (x1 <= x0)
                continue;
            coordinates(y, x0, x1, fx.data(), fy.data());
            SampleRow(source.pixels, source.stride, w, h, fx.data() + x0, fy.data() + x0, x1 - x0,
                      destination.Row(h - 1 - y) + x0);
        }
    }
}

// The whole row.
inline int WholeRow(int w, Span *out) {
    out[0] = {0, w};
    return 1;
}

// The columns of row y within radius outer of (cx, cy) and not within inner (pixels), widened by
// a pixel either side.
inline int RingSpans(int y, float cx, float cy, float inner, float outer, Span *out) {
    float dy = static_cast<float>(y) + 0.5f - cy;
    if (!(std::fabs(dy) < outer))
        return 0;
    float o = std::sqrt(outer * outer - dy * dy);
    int left = static_cast<int>(std::floor(cx - o)) - 1, right = static_cast<int>(std::ceil(cx + o)) + 1;
    if (!(std::fabs(dy) < inner)) {
        out[0] = {left, right};
        return 1;
    }
    float i = std::sqrt(inner * inner - dy * dy);
    out[0] = {left, static_cast<int>(std::ceil(cx - i)) + 1};
    out[1] = {static_cast<int>(std::floor(cx + i)) - 1, right};
    return 2;
}

// sin(x) for the ripple and the swirl: reduced to [−π, π] and a polynomial there (error below
// 1e-6), so that their rows vectorise.
inline float Sine(float x) {
    constexpr float kTwoPi = 6.28318530718f, kInvTwoPi = 0.159154943092f, kPi = 3.14159265359f;
    // Far out (or not a number) the phase means nothing anyway; bounded, it converts safely.
    x = x >= -1e6f ? x : -1e6f;
    x = x <= 1e6f ? x : 1e6f;
    float k = x * kInvTwoPi;
    // Rounded to the nearest whole number by the 1.5 × 2^23 trick (adds only, so it vectorises).
    k = (k + 12582912.0f) - 12582912.0f;
    float r = x - k * kTwoPi;
    r = std::min(std::max(r, -kPi), kPi);
    // Odd polynomial through sin on [−π, π]: sin(r) ≈ r − r³/3! + r⁵/5! − ..., to r¹¹.
    float r2 = r * r;
    float p = -2.5052108e-8f;
    p = p * r2 + 2.7557319e-6f;
    p = p * r2 - 1.9841270e-4f;
    p = p * r2 + 8.3333333e-3f;
    p = p * r2 - 1.6666667e-1f;
    return r + r * r2 * p;
}

QUILLON_VECTOR_CLONES
void RippleRow(int y, int x0, int x1, float h, const Ripple &ripple, float sx, float sy, float phase,
               float *__restrict fx, float *__restrict fy) {
    const float width = ripple.waveWidth, distance = ripple.waveDistance, factor = ripple.distanceFactor;
    const float amplitude = ripple.totalFactor * 0.01f * h;
    float dy = static_cast<float>(y) + 0.5f - sy;
    for (int x = x0; x < x1; ++x) {
        float dx = static_cast<float>(x) + 0.5f - sx;
        float pixels = std::sqrt(dx * dx + dy * dy);
        float d = pixels / h;
        float band = width - std::fabs(distance - d);
        band = std::min(std::max(band, 0.0f), 1.0f);
        // Outside the band the shift is 0; at the start itself dx and dy are.
        float shift = Sine(d * factor + phase) * amplitude * band;
        float along = shift / std::max(pixels, 1e-6f);
        fx[x] = static_cast<float>(x) + dx * along;
        fy[x] = static_cast<float>(y) + dy * along;
    }
}

QUILLON_VECTOR_CLONES
void SwirlRow(int y, int x0, int x1, int w, float h, float angle, float limit, float *__restrict fx,
              float *__restrict fy) {
    constexpr float kHalfPi = 1.57079632679f;
    const float halfW = static_cast<float>(w) * 0.5f, halfH = h * 0.5f;
    float py = static_cast<float>(y) + 0.5f - halfH;
    for (int x = x0; x < x1; ++x) {
        float px = static_cast<float>(x) + 0.5f - halfW;
        float d = std::sqrt(px * px + py * py);
        // 1 inside the radius, 0 outside, where the pixel keeps its place.
        float inside = d < limit ? 1.0f : 0.0f;
        float f = std::max(1.0f - d / limit, 0.0f);
        float theta = angle * f * f;
        float c = Sine(theta + kHalfPi), s = Sine(theta);
        fx[x] = inside * (px * c - py * s + halfW - 0.5f) + (1.0f - inside) * static_cast<float>(x);
        fy[x] = inside * (px * s + py * c + halfH - 0.5f) + (1.0f - inside) * static_cast<float>(y);
    }
}

QUILLON_VECTOR_CLONES
void TwistRow(int y, int x0, int x1, int w, float h, float c, float s, float *__restrict fx, float *__restrict fy) {
    const float halfW = static_cast<float>(w) * 0.5f, halfH = h * 0.5f;
    float py = static_cast<float>(y) + 0.5f - halfH;
    for (int x = x0; x < x1; ++x) {
        float px = static_cast<float>(x) + 0.5f - halfW;
        fx[x] = px * c - py * s + halfW - 0.5f;
        fy[x] = px * s + py * c + halfH - 0.5f;
    }
}

// The speed lines' reads of one sample, per output column (or row): the two texels and the
// weight of the second, in separate arrays so that the rows vectorise.
struct Taps {
    static constexpr int kBlock = 8;
    static constexpr int kNoBlock = -1 << 30;

    std::vector<int> lo;
    std::vector<int> hi;
    std::vector<uint32_t> weight;
    // Per block of kBlock columns: lo[x] − x is base or base + 1 there (the sample's scale is
    // near 1), so the block reads three plain runs of the row instead of gathering; step[x] says
    // which. kNoBlock where that does not hold (edges, strong scales): those columns gather.
    std::vector<int> base;
    std::vector<uint32_t> step;

    // Texel coordinate of element i is i + 0.5 + (centre − i − 0.5) × k − 0.5.
    void Fill(int n, float centre, float k) {
        lo.resize(static_cast<size_t>(n));
        hi.resize(static_cast<size_t>(n));
        weight.resize(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i) {
            float p = static_cast<float>(i) + 0.5f;
            int fixed = ToFixed(p + (centre - p) * k - 0.5f, static_cast<float>(n));
            int t = fixed >> 8;
            lo[static_cast<size_t>(i)] = Clamp(t, 0, n - 1);
            hi[static_cast<size_t>(i)] = Clamp(t + 1, 0, n - 1);
            weight[static_cast<size_t>(i)] = static_cast<uint32_t>(fixed & 255);
        }
    }

    void FindBlocks(int n) {
        base.assign(static_cast<size_t>(n / kBlock), kNoBlock);
        step.assign(static_cast<size_t>(n), 0u);
        for (int b = 0; b < n / kBlock; ++b) {
            int x0 = b * kBlock, least = lo[static_cast<size_t>(x0)] - x0;
            for (int x = x0; x < x0 + kBlock; ++x)
                least = std::min(least, lo[static_cast<size_t>(x)] - x);
            bool fits = x0 + least >= 0 && x0 + kBlock - 1 + least + 2 <= n - 1;
            for (int x = x0; x < x0 + kBlock && fits; ++x) {
                int e = lo[static_cast<size_t>(x)] - x - least;
                fits = (e == 0 || e == 1) && hi[static_cast<size_t>(x)] == lo[static_cast<size_t>(x)] + 1;
                step[static_cast<size_t>(x)] = static_cast<uint32_t>(e);
            }
            if (fits)
                base[static_cast<size_t>(b)] = least;
        }
    }
};

QUILLON_VECTOR_CLONES
void BlendRows(const uint32_t *__restrict lower, const uint32_t *__restrict upper, uint32_t weight, int first, int last,
               uint32_t *__restrict out) {
    for (int x = first; x <= last; ++x)
        out[x] = Lerp(lower[x], upper[x], weight);
}

inline void AddGathered(const uint32_t *__restrict blended, const int *__restrict lo, const int *__restrict hi,
                        const uint32_t *__restrict weight, int first, int last, uint32_t *__restrict sumRb,
                        uint32_t *__restrict sumAg) {
    for (int x = first; x < last; ++x) {
        uint32_t p = Lerp(blended[lo[x]], blended[hi[x]], weight[x]);
        sumRb[x] += p & kLanes;
        sumAg[x] += (p >> 8) & kLanes;
    }
}

// One block of Taps::kBlock columns whose reads are run + step[j] and run + step[j] + 1.
inline void AddBlock(const uint32_t *__restrict run, const uint32_t *__restrict step, const uint32_t *__restrict weight,
                     uint32_t *__restrict sumRb, uint32_t *__restrict sumAg) {
    for (int j = 0; j < Taps::kBlock; ++j) {
        uint32_t a0 = run[j], a1 = run[j + 1], a2 = run[j + 2];
        uint32_t lower = step[j] ? a1 : a0, upper = step[j] ? a2 : a1;
        uint32_t p = Lerp(lower, upper, weight[j]);
        sumRb[j] += p & kLanes;
        sumAg[j] += (p >> 8) & kLanes;
    }
}

QUILLON_VECTOR_CLONES
void AddAcross(const uint32_t *blended, const Taps &c, int w, uint32_t *sumRb, uint32_t *sumAg) {
    const int blocks = w / Taps::kBlock;
    for (int b = 0; b < blocks; ++b) {
        int x0 = b * Taps::kBlock, base = c.base[static_cast<size_t>(b)];
        if (base == Taps::kNoBlock)
            AddGathered(blended, c.lo.data(), c.hi.data(), c.weight.data(), x0, x0 + Taps::kBlock, sumRb, sumAg);
        else
            AddBlock(blended + x0 + base, c.step.data() + x0, c.weight.data() + x0, sumRb + x0, sumAg + x0);
    }
    AddGathered(blended, c.lo.data(), c.hi.data(), c.weight.data(), blocks * Taps::kBlock, w, sumRb, sumAg);
}

QUILLON_VECTOR_CLONES
void StartSums(const uint32_t *own, int w, uint32_t *sumRb, uint32_t *sumAg) {
    for (int x = 0; x < w; ++x) {
        sumRb[x] = own[x] & kLanes;
        sumAg[x] = (own[x] >> 8) & kLanes;
    }
}

// Each 16-bit lane sum divided by n and rounded, through an 18-bit reciprocal in 32-bit
// arithmetic (a lane sum is at most 255 × 64, so the product fits); within 1 of the exact mean.
QUILLON_VECTOR_CLONES
void FinishSums(const uint32_t *__restrict sumRb, const uint32_t *__restrict sumAg, int w, uint32_t n,
                uint32_t *__restrict d) {
    const uint32_t reciprocal = (1u << 18) / n, half = n / 2;
    for (int x = 0; x < w; ++x) {
        uint32_t rb = sumRb[x], ag = sumAg[x];
        uint32_t a = ((ag >> 16) + half) * reciprocal >> 18;
        uint32_t r = ((rb >> 16) + half) * reciprocal >> 18;
        uint32_t g = ((ag & 0xffffu) + half) * reciprocal >> 18;
        uint32_t b = ((rb & 0xffffu) + half) * reciprocal >> 18;
        d[x] = (std::min(a, 255u) << 24) | (std::min(r, 255u) << 16) | (std::min(g, 255u) << 8) | std::min(b, 255u);
    }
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
    std::vector<Taps> columns(static_cast<size_t>(n)), rows(static_cast<size_t>(n));
    float cx = lines.centreX * static_cast<float>(w), cy = lines.centreY * static_cast<float>(h);
    for (int i = 1; i < n; ++i) {
        float k = lines.strength * static_cast<float>(i) / static_cast<float>(n);
        columns[static_cast<size_t>(i)].Fill(w, cx, k);
        columns[static_cast<size_t>(i)].FindBlocks(w);
        rows[static_cast<size_t>(i)].Fill(h, cy, k);
    }
    std::vector<uint32_t> blended(static_cast<size_t>(w));
    std::vector<uint32_t> sumRb(static_cast<size_t>(w)), sumAg(static_cast<size_t>(w));
    for (int y = 0; y < h; ++y) {
        StartSums(source.Row(h - 1 - y), w, sumRb.data(), sumAg.data());
        for (int i = 1; i < n; ++i) {
            const Taps &r = rows[static_cast<size_t>(i)];
            const Taps &c = columns[static_cast<size_t>(i)];
            size_t yi = static_cast<size_t>(y);
            // Blend the two rows once over the columns this sample reads (and one more, which a
            // block may load without using), then across.
            int first = std::min(c.lo.front(), c.lo.back());
            int last = std::min(std::max(c.hi.front(), c.hi.back()) + 1, w - 1);
            BlendRows(source.Row(h - 1 - r.lo[yi]), source.Row(h - 1 - r.hi[yi]), r.weight[yi], first, last,
                      blended.data());
            AddAcross(blended.data(), c, w, sumRb.data(), sumAg.data());
        }
        FinishSums(sumRb.data(), sumAg.data(), w, static_cast<uint32_t>(n), destination.Row(h - 1 - y));
    }
}

void WaterRipple(const ImageView &source, const ImageView &destination, const Ripple &ripple) {
    const int w = source.width;
    const float h = static_cast<float>(source.height);
    const float sx = ripple.startX * static_cast<float>(w), sy = ripple.startY * h;
    const float phase = ripple.time * ripple.timeFactor;
    // Only the ring between waveDistance − waveWidth and waveDistance + waveWidth moves.
    const float outer = (ripple.waveDistance + ripple.waveWidth) * h;
    const float inner = std::max(ripple.waveDistance - ripple.waveWidth, 0.0f) * h;
    Warp(
        source, destination, false, [&](int y, Span *out) { return RingSpans(y, sx, sy, inner, outer, out); },
        [&](int y, int x0, int x1, float *fx, float *fy) { RippleRow(y, x0, x1, h, ripple, sx, sy, phase, fx, fy); });
}

void SwirlImage(const ImageView &source, const ImageView &destination, float angle, float radius) {
    if (!(radius > 0.0f) || !std::isfinite(angle)) {
        CopyImage(source, destination);
        return;
    }
    const int w = source.width;
    const float h = static_cast<float>(source.height);
    const float limit = radius * h;
    const float cx = static_cast<float>(w) * 0.5f, cy = h * 0.5f;
    Warp(
        source, destination, false, [&](int y, Span *out) { return RingSpans(y, cx, cy, 0.0f, limit, out); },
        [&](int y, int x0, int x1, float *fx, float *fy) { SwirlRow(y, x0, x1, w, h, angle, limit, fx, fy); });
}

void TwistImage(const ImageView &source, const ImageView &destination, float angle) {
    if (!std::isfinite(angle) || angle == 0.0f) {
        CopyImage(source, destination);
        return;
    }
    const int w = source.width;
    const float h = static_cast<float>(source.height);
    const float c = std::cos(angle), s = std::sin(angle);
    Warp(
        source, destination, true, [w](int, Span *out) { return WholeRow(w, out); },
        [&](int y, int x0, int x1, float *fx, float *fy) { TwistRow(y, x0, x1, w, h, c, s, fx, fy); });
}

float WaveOffset(float v, float frequency, float magnitude, float time) {
    return std::sin(v * frequency + time) * magnitude;
}

void WaveRows(const ImageView &source, const ImageView &destination, float frequency, float magnitude, float time) {
    const int w = source.width, h = source.height;
    Warp(
        source, destination, true, [w](int, Span *out) { return WholeRow(w, out); },
        [&](int y, int x0, int x1, float *fx, float *fy) {
            float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(h);
            float shift = WaveOffset(v, frequency, magnitude, time) * static_cast<float>(w);
            for (int x = x0; x < x1; ++x) {
                fx[x] = static_cast<float>(x) + shift;
                fy[x] = static_cast<float>(y);
            }
        });
}

void CopyImage(const ImageView &source, const ImageView &destination) {
    if (source.pixels == destination.pixels)
        return;
    size_t bytes = static_cast<size_t>(source.width) * sizeof(uint32_t);
    for (int row = 0; row < source.height; ++row)
        std::memcpy(destination.Row(row), source.Row(row), bytes);
}

} // namespace engine::imageops
