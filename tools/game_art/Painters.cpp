/*
 * Paints effects, interface parts and scene layers straight into new canvases, with no image files
 * involved. Pictures are built back to front: a wide soft or dark shape first, then smaller and
 * brighter ones over it. The y axis points up, so low rows are the ground and high rows the sky.
 * Animated effects turn the frame number into a progress t that ends at 1 and drives size, turn
 * and fading. Irregular shapes draw their numbers from a locally seeded Dice, and the tiling
 * layers rely on wrapped copies or whole wave counts to meet at their edges.
 */
#include "Painters.h"

#include <algorithm>
#include <cmath>

namespace game_art::paint {

namespace {

// A small seeded generator: the same numbers for the same seed.
class Dice {
public:
    // The added 1 gives seed 0 a starting state of 1; a xorshift state of 0 would stay 0 for good.
    explicit Dice(uint32_t seed) : _s(seed * 2654435761u + 1u) {}
    // Advances the state by one xorshift step and returns a value from 0 up to but not including
    // 1. The low 24 bits fit a float exactly, so the division by 2^24 cannot round up to 1.
    float Unit() {
        _s ^= _s << 13;
        _s ^= _s >> 17;
        _s ^= _s << 5;
        return static_cast<float>(_s & 0xFFFFFF) / 16777216.0f;
    }
    float Range(float lo, float hi) { return lo + (hi - lo) * Unit(); }

private:
    uint32_t _s;
};

// A radial falloff painted pixel by pixel: alpha(d) with d the normalised elliptic distance.
template <class F> void Radial(Canvas &c, float cx, float cy, float rx, float ry, Rgba colour, F alpha) {
    // Visits the whole canvas, not just the ellipse, so alpha is also asked about d above 1 and
    // has to return 0 there to stop the shape. rx and ry are divisors and must not be zero.
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) {
            // The added 0.5 measures from the pixel's centre, which keeps a shape centred at width
            // / 2 symmetric.
            float dx = (static_cast<float>(x) + 0.5f - cx) / rx, dy = (static_cast<float>(y) + 0.5f - cy) / ry;
            float a = alpha(std::sqrt(dx * dx + dy * dy));
            if (a > 0.0f)
                c.Blend(x, y, colour, Clamp01(a));
        }
}

// Angles run anticlockwise from the right, so 90 degrees is straight up.
Point Polar(float cx, float cy, float r, float degrees) {
    float a = degrees * kPi / 180.0f;
    return {cx + r * std::cos(a), cy + r * std::sin(a)};
}

// Returns 2 * points corners that alternate between the outer and inner radius. With 5 points the
// corners are 36 degrees apart, and the added 90 puts the first tip at the top when turn is 0.
std::vector<Point> Star(float cx, float cy, float outer, float inner, int points, float turn) {
    std::vector<Point> p;
    for (int i = 0; i < points * 2; ++i)
        p.push_back(Polar(cx, cy, i % 2 == 0 ? outer : inner, turn + 90.0f + 180.0f * static_cast<float>(i) / points));
    return p;
}

// A periodic height profile: a sum of sines whose periods divide the width.
float Profile(float x, float width, const float *amp, const int *waves, const float *phase, int n) {
    float h = 0.0f;
    for (int i = 0; i < n; ++i)
        h += amp[i] * std::sin(2.0f * kPi * (static_cast<float>(waves[i]) * x / width + phase[i]));
    return h;
}

} // namespace

Canvas Shadow(int width, int height) {
    // Alpha falls from 0.5 in the middle to 0 at the rim along a parabola; halfway out, at d =
    // 0.5, it is 0.375.
    Canvas c(width, height);
    Radial(c, width * 0.5f, height * 0.5f, width * 0.5f, height * 0.5f, kBlack,
           [](float d) { return d >= 1.0f ? 0.0f : 0.5f * (1.0f - d * d); });
    return c;
}

Canvas GlowRing(int width, int height, Rgba colour, float inner) {
    Canvas c(width, height);
    // The band is centred on mid and reaches half to each side. With inner = 0.55, mid is 0.775
    // and half 0.225, so it runs from 0.55 to 1.0. inner must stay below 1, because half is a
    // divisor.
    float mid = (1.0f + inner) * 0.5f, half = (1.0f - inner) * 0.5f;
    Radial(c, width * 0.5f, height * 0.5f, width * 0.5f - 1.0f, height * 0.5f - 1.0f, colour, [&](float d) {
        float t = 1.0f - std::fabs(d - mid) / half;
        return t <= 0.0f ? 0.0f : t * t * colour.a;
    });
    // A white core over the same centre line, three tenths as wide as the coloured band, makes the
    // ring look hot in the middle.
    Radial(c, width * 0.5f, height * 0.5f, width * 0.5f - 1.0f, height * 0.5f - 1.0f, kWhite, [&](float d) {
        float t = 1.0f - std::fabs(d - mid) / (half * 0.3f);
        return t <= 0.0f ? 0.0f : 0.7f * t;
    });
    return c;
}

Canvas StarBurst(int size, Rgba colour, int points) {
    Canvas c(size, size);
    float h = size * 0.5f;
    // The faint halo goes down first so that both stars stay crisp on top of it.
    Radial(c, h, h, h, h, colour, [](float d) { return d >= 1.0f ? 0.0f : 0.35f * (1.0f - d); });
    c.FillPolygon(Star(h, h, h * 0.95f, h * 0.35f, points, 0.0f), colour);
    c.FillPolygon(Star(h, h, h * 0.55f, h * 0.2f, points, 0.0f), colour.Mix(kWhite, 0.7f));
    return c;
}

Canvas ReviveBurst(int frame, int frames) {
    const int W = 128, H = 192;
    Canvas c(W, H);
    // Counting from frame + 1 means that the first frame already shows something and the last
    // reaches t = 1: with 4 frames, t is 0.25, 0.5, 0.75 and 1. frames must not be zero.
    float t = (static_cast<float>(frame) + 1.0f) / static_cast<float>(frames);
    const Rgba green{0.45f, 1.0f, 0.55f, 1.0f};
    // A column of light that rises and thins.
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            // dx is 0 on the axis and 1 at the column's side. The half-width shrinks from 0.3 W
            // towards 0.18 W, about 23 pixels at t = 1, while top rises to the full height of 192.
            float dx = std::fabs(static_cast<float>(x) + 0.5f - W * 0.5f) / (W * (0.3f - 0.12f * t));
            float top = H * (0.35f + 0.65f * t);
            float fy = static_cast<float>(y) / top;
            if (dx < 1.0f && fy < 1.0f)
                c.Blend(x, y, green.Mix(kWhite, 0.5f * (1.0f - dx)), (1.0f - dx) * (1.0f - fy) * (1.0f - 0.6f * t));
        }
    // The ring on the ground grows and fades.
    float r = W * (0.2f + 0.3f * t);
    c.FillRing(W * 0.5f, 14.0f, r, r * 0.3f, 5.0f, green.Alpha(1.0f - 0.7f * t));
    // The fixed seed gives the same eight sparks in each frame; only the H * 0.5 * t term differs,
    // so they rise instead of jumping about.
    Dice dice(7);
    for (int i = 0; i < 8; ++i) {
        float x = dice.Range(W * 0.2f, W * 0.8f), y = dice.Range(10.0f, H * 0.5f) + H * 0.5f * t;
        // A spark has a radius of 5, so one too near the top is left out rather than cut off by
        // the edge.
        if (y < H - 6)
            c.FillPolygon(Star(x, y, 5.0f, 1.6f, 4, 0.0f), kWhite.Alpha(1.0f - 0.5f * t));
    }
    return c;
}

Canvas SwitchBurst(int frame, int frames, const Canvas &glyph) {
    const int S = 128;
    Canvas c(S, S);
    float t = (static_cast<float>(frame) + 1.0f) / static_cast<float>(frames);
    const Rgba gold{1.0f, 0.86f, 0.35f, 1.0f};
    Radial(c, S * 0.5f, S * 0.5f, S * 0.5f, S * 0.5f, gold,
           [&](float d) { return d >= 1.0f ? 0.0f : 0.3f * (1.0f - d) * (1.0f - 0.5f * t); });
    // Dashes turning around the centre.
    for (int i = 0; i < 8; ++i) {
        // Eight dashes sit 45 degrees apart and each spans 25, leaving gaps of 20. The whole ring
        // turns up to 90 degrees as t reaches 1, while its radius grows from 0.3 S towards 0.42 S.
        float a = 45.0f * static_cast<float>(i) + 90.0f * t;
        Point p0 = Polar(S * 0.5f, S * 0.5f, S * (0.3f + 0.12f * t), a);
        Point p1 = Polar(S * 0.5f, S * 0.5f, S * (0.3f + 0.12f * t), a + 25.0f);
        c.FillLine(p0, p1, 5.0f, gold.Alpha(1.0f - 0.4f * t));
    }
    // The glyph is centred whatever its size; one larger than 128 pixels gets a negative offset.
    int gx = (S - glyph.width()) / 2, gy = (S - glyph.height()) / 2;
    c.Draw(glyph, gx, gy, 1.0f - 0.5f * t);
    return c;
}

Canvas HitSpark(const std::string &kind, int frame) {
    const int S = 96;
    Canvas c(S, S);
    // The divisor fixes the animation at three frames: 0, 1 and 2 give t = 1/3, 2/3 and 1.
    float t = (static_cast<float>(frame) + 1.0f) / 3.0f, h = S * 0.5f;
    // Kinds not listed, among them sword, spear and bow, share the pale blue-white at the end of
    // the chain.
    Rgba col = kind == "blunt"   ? Rgba{1.0f, 0.7f, 0.3f, 1.0f}
               : kind == "magic" ? Rgba{0.8f, 0.5f, 1.0f, 1.0f}
               : kind == "claw"  ? Rgba{1.0f, 0.3f, 0.3f, 1.0f}
               : kind == "fire"  ? Rgba{1.0f, 0.5f, 0.15f, 1.0f}
               : kind == "ice"   ? Rgba{0.6f, 0.9f, 1.0f, 1.0f}
               : kind == "gun"   ? Rgba{1.0f, 0.9f, 0.4f, 1.0f}
                                 : Rgba{0.9f, 0.95f, 1.0f, 1.0f};
    // Subtracting 1/3 leaves the first frame at full strength; the fades are 1, about 0.82 and
    // about 0.63.
    float fade = 1.0f - 0.55f * (t - 1.0f / 3.0f);
    Radial(c, h, h, h * (0.4f + 0.5f * t), h * (0.4f + 0.5f * t), col,
           [&](float d) { return d >= 1.0f ? 0.0f : 0.4f * (1.0f - d) * fade; });
    if (kind == "sword" || kind == "claw") {
        int cuts = kind == "claw" ? 3 : 1;
        for (int i = 0; i < cuts; ++i) {
            // Spreads the cuts evenly around the centre: three claws get offsets of -16, 0 and 16,
            // and a single sword cut gets 0.
            float off = (static_cast<float>(i) - (cuts - 1) * 0.5f) * 16.0f;
            c.FillLine({h - 34.0f * t + off, h + 34.0f * t}, {h + 34.0f * t + off, h - 34.0f * t},
                       6.0f * (1.2f - 0.5f * t), col.Mix(kWhite, 0.5f).Alpha(fade));
        }
    } else if (kind == "blunt" || kind == "fire") {
        c.FillPolygon(Star(h, h, h * (0.45f + 0.45f * t), h * 0.25f, 9, 10.0f * frame), col.Alpha(fade));
        c.FillEllipse(h, h, h * 0.25f, h * 0.25f, col.Mix(kWhite, 0.6f).Alpha(fade));
    } else if (kind == "magic" || kind == "ice") {
        for (int i = 0; i < 6; ++i) {
            // Six shards fly outwards, 9.6, 19.2 and 28.8 pixels from the centre in the three
            // frames, turning 20 degrees each time.
            Point p = Polar(h, h, h * 0.6f * t, 60.0f * i + 20.0f * frame);
            c.FillPolygon(Star(p.x, p.y, 9.0f, 3.0f, 4, 0.0f), col.Mix(kWhite, 0.4f).Alpha(fade));
        }
        c.FillPolygon(Star(h, h, h * 0.4f, h * 0.12f, 4, 45.0f * frame), kWhite.Alpha(fade));
    } else {
        // Kinds with no shape of their own, such as spear, bow and gun, end here with a thin
        // six-pointed star.
        c.FillPolygon(Star(h, h, h * (0.4f + 0.5f * t), h * 0.12f, 6, 15.0f * frame), col.Alpha(fade));
        c.FillPolygon(Star(h, h, h * 0.3f, h * 0.1f, 6, 15.0f * frame), kWhite.Alpha(fade));
    }
    return c;
}

// Each missile points along positive x, so a caller can turn it from there. A kind that matches no
// name is painted as the violet orb.
Canvas Missile(const std::string &kind) {
    if (kind == "arrow") {
        Canvas c(72, 16);
        c.FillLine({6, 8}, {58, 8}, 3.0f, Rgba{0.55f, 0.38f, 0.2f, 1});
        c.FillPolygon({{56, 2}, {71, 8}, {56, 14}}, Rgba{0.8f, 0.82f, 0.88f, 1});
        c.FillPolygon({{2, 2}, {14, 8}, {2, 14}, {8, 8}}, Rgba{0.9f, 0.9f, 0.85f, 1});
        return c;
    }
    if (kind == "bullet") {
        Canvas c(40, 12);
        c.FillLine({2, 6}, {26, 6}, 4.0f, Rgba{1.0f, 0.85f, 0.4f, 0.45f});
        c.FillRoundRect(24, 2, 38, 10, 4, Rgba{0.75f, 0.6f, 0.3f, 1}, Rgba{1.0f, 0.9f, 0.55f, 1});
        return c;
    }
    Rgba core = kind == "fireball"  ? Rgba{1.0f, 0.55f, 0.15f, 1}
                : kind == "iceball" ? Rgba{0.55f, 0.85f, 1.0f, 1}
                : kind == "rock"    ? Rgba{0.5f, 0.42f, 0.32f, 1}
                                    : Rgba{0.75f, 0.45f, 1.0f, 1};
    Canvas c(56, 32);
    if (kind != "rock") {
        // A tail behind the orb.
        c.FillPolygon({{4, 16}, {40, 26}, {40, 6}}, core.Alpha(0.35f));
        // The glow of radius 16 around (40, 16) just touches the top, bottom and right edges of
        // the 56 by 32 canvas, so moving or enlarging it would cut it off.
        Radial(c, 40, 16, 16, 16, core, [](float d) { return d >= 1.0f ? 0.0f : 0.6f * (1.0f - d); });
        c.FillEllipse(40, 16, 10, 10, core);
        c.FillEllipse(42, 18, 5, 5, core.Mix(kWhite, 0.7f));
    } else {
        c.FillPolygon({{30, 4}, {46, 6}, {52, 18}, {42, 28}, {28, 26}, {24, 14}}, core);
        c.FillPolygon({{32, 8}, {44, 9}, {46, 16}, {34, 18}}, core.Mix(kWhite, 0.25f));
    }
    return c;
}

Canvas LaserBeam(Rgba colour) {
    Canvas c(64, 24);
    for (int y = 0; y < 24; ++y) {
        // d is the distance from the beam's middle row as a share of half the height. The six rows
        // 9 to 14 are below 0.25 and form the white core.
        float d = std::fabs(static_cast<float>(y) + 0.5f - 12.0f) / 12.0f;
        Rgba p = d < 0.25f ? kWhite : colour.Mix(kWhite, Clamp01(0.6f - d));
        // The ripple has a period of 32 pixels, so the 64 pixel width holds two whole ones and
        // neighbouring segments join. It varies the strength between 0.7 and 1.0.
        for (int x = 0; x < 64; ++x)
            c.Blend(x, y, p, Clamp01(1.0f - d * d) * (0.85f + 0.15f * std::sin(2.0f * kPi * x / 32.0f)));
    }
    return c;
}

Canvas Lightning(int variant) {
    Canvas c(256, 48);
    Dice dice(static_cast<uint32_t>(variant) + 11u);
    // The bolt starts and ends at half height, so bolts laid end to end meet. The 11 points
    // between are about 21 pixels apart and stray up to 16 up or down, which keeps them within y 8
    // to 40.
    std::vector<Point> path = {{0, 24}};
    for (int i = 1; i < 12; ++i)
        path.push_back({256.0f * i / 12.0f, 24.0f + dice.Range(-16.0f, 16.0f)});
    path.push_back({256, 24});
    const Rgba blue{0.55f, 0.75f, 1.0f, 1.0f};
    // Each segment gets a wide faint stroke for the glow and a narrow bright one over it.
    for (size_t i = 1; i < path.size(); ++i) {
        c.FillLine(path[i - 1], path[i], 9.0f, blue.Alpha(0.35f));
        c.FillLine(path[i - 1], path[i], 3.5f, blue.Mix(kWhite, 0.6f));
    }
    for (int b = 0; b < 3; ++b) {
        // Range(0, 8) truncates to 0 to 7, so a branch leaves from point 2 to 9 of the 13, away
        // from both ends of the bolt.
        size_t at = 2 + static_cast<size_t>(dice.Range(0, 8));
        Point from = path[at];
        Point to{from.x + dice.Range(10, 28), from.y + dice.Range(-18, 18)};
        c.FillLine(from, to, 2.0f, blue.Mix(kWhite, 0.4f));
    }
    return c;
}

Canvas Warning(const std::string &shape) {
    const Rgba red{1.0f, 0.2f, 0.15f, 1.0f};
    if (shape == "rect") {
        Canvas c(256, 64);
        c.FillRoundRect(0, 0, 256, 64, 8, red.Alpha(0.3f), red.Alpha(0.3f));
        // Stripes are 12 wide and repeat every 24 pixels, leaning 18 to the right on the way up.
        // The count starts below zero because the stripe at i = -1 begins at x = -24 but reaches x
        // = 6 at its upper end; without it the corner would be bare.
        for (int i = -2; i < 12; ++i)
            c.FillPolygon({{i * 24.0f, 4}, {i * 24.0f + 12, 4}, {i * 24.0f + 30, 60}, {i * 24.0f + 18, 60}},
                          red.Alpha(0.25f));
        c.FillRect(0, 0, 256, 3, red.Alpha(0.9f));
        c.FillRect(0, 61, 256, 64, red.Alpha(0.9f));
        c.FillRect(0, 0, 3, 64, red.Alpha(0.9f));
        c.FillRect(253, 0, 256, 64, red.Alpha(0.9f));
        return c;
    }
    // Any shape other than rect gets the ellipse, twice as wide as high like a circle seen at a
    // slant.
    Canvas c(256, 128);
    c.FillEllipse(128, 64, 127, 63, red.Alpha(0.25f));
    c.FillRing(128, 64, 127, 63, 6.0f, red.Alpha(0.9f));
    c.FillRing(128, 64, 80, 40, 3.0f, red.Alpha(0.5f));
    return c;
}

Canvas Aura(const std::string &kind) {
    // The last colour serves the shield as well as names that are not listed; an unlisted name
    // then gets the plain ring at the end.
    Rgba col = kind == "heal"      ? Rgba{0.4f, 1.0f, 0.5f, 1}
               : kind == "attack"  ? Rgba{1.0f, 0.4f, 0.3f, 1}
               : kind == "defence" ? Rgba{0.5f, 0.7f, 1.0f, 1}
               : kind == "speed"   ? Rgba{1.0f, 0.9f, 0.35f, 1}
               : kind == "stun"    ? Rgba{1.0f, 0.95f, 0.5f, 1}
                                   : Rgba{0.6f, 0.85f, 1.0f, 1};
    if (kind == "shield") {
        Canvas c(128, 160);
        // The sixth power keeps the inside nearly clear and lifts only the rim: alpha is 0.08 in
        // the middle, about 0.09 halfway out and close to 0.58 at the edge.
        Radial(c, 64, 80, 62, 78, col, [](float d) { return d >= 1.0f ? 0.0f : 0.08f + 0.5f * std::pow(d, 6.0f); });
        c.FillEllipse(44, 118, 10, 16, kWhite.Alpha(0.5f));
        return c;
    }
    if (kind == "stun") {
        Canvas c(96, 40);
        c.FillRing(48, 20, 40, 14, 2.0f, col.Alpha(0.6f));
        for (int i = 0; i < 3; ++i) {
            Point p = Polar(48, 20, 38, 120.0f * i + 30.0f);
            // Flattens the circle of stars to match the ring: a radius of 38 becomes 13.3 in
            // height, close to the ring's 40 by 14.
            p.y = 20 + (p.y - 20) * 0.35f;
            c.FillPolygon(Star(p.x, p.y, 8, 3.2f, 5, 0), col);
        }
        return c;
    }
    Canvas c = GlowRing(128, 48, col, 0.55f);
    for (int i = 0; i < 5; ++i) {
        // Sparkles stand 22 pixels apart from x = 20 to 108 and alternate between y = 18 and y =
        // 32.
        float x = 20.0f + 22.0f * i, y = 24.0f + ((i % 2) ? 8.0f : -6.0f);
        c.FillPolygon(Star(x, y, 5, 1.8f, 4, 0), col.Mix(kWhite, 0.5f).Alpha(0.9f));
    }
    return c;
}

// Corner radii and insets follow border, so the rounded corners stay inside the border strip when
// the panel is sliced and stretched. With border 20 the outer radius is 12 and the face begins 7
// pixels in.
Canvas Panel(int size, int border, Rgba rim, Rgba fill) {
    Canvas c(size, size);
    float s = static_cast<float>(size), b = static_cast<float>(border);
    c.FillRoundRect(0, 0, s, s, b * 0.6f, rim.Scaled(0.55f), rim.Mix(kWhite, 0.35f));
    c.FillRoundRect(3, 3, s - 3, s - 3, b * 0.5f, rim.Scaled(0.8f), rim.Mix(kWhite, 0.15f));
    c.FillRoundRect(b * 0.35f, b * 0.35f, s - b * 0.35f, s - b * 0.35f, b * 0.35f, fill.Scaled(0.8f),
                    fill.Mix(kWhite, 0.08f));
    c.FillRect(b * 0.6f, s - b * 0.35f - 3.0f, s - b * 0.6f, s - b * 0.35f - 1.5f, kWhite.Alpha(0.15f));
    return c;
}

Canvas Button(int width, int height, Rgba colour, const std::string &look) {
    Canvas c(width, height);
    float w = static_cast<float>(width), h = static_cast<float>(height), r = h * 0.35f;
    Rgba base = colour;
    float sink = 0.0f;
    // A pressed button is darker, its top edge sits 2 pixels lower and it loses the gloss, so it
    // looks pushed in. A look that is neither pressed nor disabled is drawn as the normal button.
    if (look == "pressed") {
        base = colour.Scaled(0.78f);
        sink = 2.0f;
    } else if (look == "disabled") {
        // The plain mean of the channels removes the hue, so disabled buttons of different colours
        // differ only in brightness.
        float grey = (colour.r + colour.g + colour.b) / 3.0f;
        base = Rgba{grey, grey, grey, 1}.Scaled(0.65f);
    }
    c.FillRoundRect(0, 0, w, h - sink, r, base.Scaled(0.4f), base.Scaled(0.55f));
    c.FillRoundRect(2, 4 - sink * 0.5f, w - 2, h - 2 - sink, r - 2, base.Scaled(0.85f), base.Mix(kWhite, 0.35f));
    if (look != "pressed")
        c.FillRoundRect(6, h * 0.55f, w - 6, h - 5 - sink, r * 0.6f, kWhite.Alpha(0.12f), kWhite.Alpha(0.3f));
    return c;
}

Canvas Tab(int width, int height, bool on) {
    Canvas c(width, height);
    float w = static_cast<float>(width), h = static_cast<float>(height);
    Rgba fill = on ? Rgba{0.95f, 0.78f, 0.35f, 1} : Rgba{0.28f, 0.33f, 0.45f, 1};
    // The shape starts half a height below the canvas. Its radius of 0.4 h is less than that, so
    // the lower rounded corners fall outside and the tab meets what is under it with a straight
    // edge.
    c.FillRoundRect(0, -h * 0.5f, w, h, h * 0.4f, fill.Scaled(0.45f), fill.Scaled(0.6f));
    c.FillRoundRect(2, -h * 0.5f, w - 2, h - 2, h * 0.35f, fill.Scaled(0.85f), fill.Mix(kWhite, 0.25f));
    return c;
}

Canvas Bar(int width, int height, Rgba colour, bool back) {
    Canvas c(width, height);
    float w = static_cast<float>(width), h = static_cast<float>(height);
    // back paints the dark trough with a 2 pixel rim; otherwise the coloured filling is painted
    // over the full size, with a light stripe in its upper half. At height 20 the stripe covers y
    // 12 to 16.
    if (back) {
        c.FillRoundRect(0, 0, w, h, h * 0.45f, Rgba{0.02f, 0.03f, 0.05f, 0.95f}, Rgba{0.1f, 0.12f, 0.16f, 0.95f});
        c.FillRoundRect(2, 2, w - 2, h - 2, h * 0.35f, Rgba{0.05f, 0.06f, 0.09f, 1}, Rgba{0.08f, 0.09f, 0.12f, 1});
    } else {
        c.FillRoundRect(0, 0, w, h, h * 0.45f, colour.Scaled(0.7f), colour.Mix(kWhite, 0.3f));
        c.FillRect(h * 0.4f, h * 0.6f, w - h * 0.4f, h * 0.8f, kWhite.Alpha(0.3f));
    }
    return c;
}

Canvas Slot(int size) {
    Canvas c(size, size);
    float s = static_cast<float>(size);
    c.FillRoundRect(0, 0, s, s, s * 0.2f, Rgba{0.55f, 0.6f, 0.7f, 1}, Rgba{0.8f, 0.84f, 0.9f, 1});
    c.FillRoundRect(3, 3, s - 3, s - 3, s * 0.16f, Rgba{0.1f, 0.12f, 0.17f, 1}, Rgba{0.18f, 0.21f, 0.28f, 1});
    return c;
}

Canvas CloseButton(int size) {
    Canvas c(size, size);
    float s = static_cast<float>(size), h = s * 0.5f;
    c.FillEllipse(h, h, h - 1, h - 1, Rgba{0.45f, 0.08f, 0.08f, 1});
    // The lighter disc is smaller by 3 and moved up by 1, which leaves a dark rim 4 pixels thick
    // at the bottom and 2 at the top.
    c.FillEllipse(h, h + 1, h - 4, h - 4, Rgba{0.85f, 0.25f, 0.2f, 1});
    c.FillLine({s * 0.32f, s * 0.32f}, {s * 0.68f, s * 0.68f}, s * 0.12f, kWhite);
    c.FillLine({s * 0.32f, s * 0.68f}, {s * 0.68f, s * 0.32f}, s * 0.12f, kWhite);
    return c;
}

Canvas Badge(int size, Rgba rim, Rgba fill, bool round) {
    Canvas c(size, size);
    float s = static_cast<float>(size), h = s * 0.5f;
    if (round) {
        c.FillEllipse(h, h, h - 1, h - 1, rim.Scaled(0.5f));
        c.FillEllipse(h, h, h - 3, h - 3, rim.Mix(kWhite, 0.3f));
        // The fill is a disc set above the centre, so more of the rim shows below it. At size 64
        // it has radius 26 around y = 35.2 and starts 9.2 pixels above the bottom. h - 6 is a
        // divisor here, so a round badge needs a size above 12.
        Radial(c, h, h * 1.1f, h - 6, h - 6, fill, [](float d) { return d >= 1.0f ? 0.0f : 1.0f; });
        Radial(c, h, h * 1.2f, h - 6, h - 6, fill.Mix(kWhite, 0.35f),
               [](float d) { return d >= 1.0f ? 0.0f : 0.6f * (1.0f - d); });
    } else {
        c.FillRoundRect(0, 0, s, s, s * 0.18f, rim.Scaled(0.5f), rim.Mix(kWhite, 0.3f));
        c.FillRoundRect(4, 4, s - 4, s - 4, s * 0.14f, fill.Scaled(0.6f), fill.Mix(kWhite, 0.25f));
    }
    return c;
}

Canvas Gem(int size, Rgba colour) {
    Canvas c(size, size);
    float s = static_cast<float>(size), h = s * 0.5f;
    std::vector<Point> outer;
    // Corner 0 is the top and the others follow anticlockwise: 1 and 2 on the left, 3 at the
    // bottom, 4 and 5 on the right. The facets below rely on this order.
    for (int i = 0; i < 6; ++i)
        outer.push_back(Polar(h, h, h - 2, 90.0f + 60.0f * i));
    c.FillPolygon(outer, colour.Scaled(0.45f));
    std::vector<Point> inner;
    for (int i = 0; i < 6; ++i)
        inner.push_back(Polar(h, h, h - 5, 90.0f + 60.0f * i));
    c.FillPolygon(inner, colour);
    // Light comes from the upper left: the facets on the left are brightened and those at the
    // lower right and right darkened. The two between corners 2 and 3 and between 5 and 0 keep the
    // plain colour.
    c.FillPolygon({inner[0], inner[1], {h, h}}, colour.Mix(kWhite, 0.35f));
    c.FillPolygon({inner[1], inner[2], {h, h}}, colour.Mix(kWhite, 0.15f));
    c.FillPolygon({inner[3], inner[4], {h, h}}, colour.Scaled(0.75f));
    c.FillPolygon({inner[4], inner[5], {h, h}}, colour.Scaled(0.85f));
    return c;
}

Canvas Darkened(const Canvas &src) {
    Canvas c(src.width(), src.height());
    for (int y = 0; y < src.height(); ++y)
        for (int x = 0; x < src.width(); ++x) {
            Rgba p = src.Get(x, y);
            // The weights add up to 1, so white becomes 0.55. Green counts most: pure green ends
            // near 0.32, pure blue near 0.06. Alpha is copied, so the outline stays the same.
            float grey = (p.r * 0.3f + p.g * 0.59f + p.b * 0.11f) * 0.55f;
            c.Set(x, y, {grey, grey, grey, p.a});
        }
    return c;
}

Canvas Ground(int size, Rgba light, Rgba dark, uint32_t seed) {
    Canvas c(size, size);
    float s = static_cast<float>(size);
    c.FillRect(0, 0, s, s, light.Mix(dark, 0.4f));
    Dice dice(seed);
    // Blotches and pebbles, each drawn at its wrapped copies so the tile repeats without a seam.
    auto wrapped = [&](float x, float y, float rx, float ry, Rgba col) {
        // Centres lie within the tile and the largest radius is a fifth of its size, so one copy
        // on each side is enough to cover whatever crosses an edge or a corner.
        for (int oy = -1; oy <= 1; ++oy)
            for (int ox = -1; ox <= 1; ++ox)
                c.FillEllipse(x + ox * s, y + oy * s, rx, ry, col);
    };
    for (int i = 0; i < 26; ++i)
        wrapped(dice.Range(0, s), dice.Range(0, s), dice.Range(s * 0.08f, s * 0.2f), dice.Range(s * 0.04f, s * 0.1f),
                (i % 2 ? light : dark).Alpha(0.35f));
    for (int i = 0; i < 40; ++i) {
        float x = dice.Range(0, s), y = dice.Range(0, s), r = dice.Range(1.5f, 4.5f);
        // The dark ellipse lies one pixel lower and is slightly larger than the pebble drawn next,
        // so it shows as a shadow.
        wrapped(x, y - 1.0f, r, r * 0.6f, dark.Scaled(0.7f).Alpha(0.6f));
        wrapped(x, y, r * 0.8f, r * 0.5f, light.Mix(kWhite, 0.2f).Alpha(0.7f));
    }
    return c;
}

Canvas Edge(int width, int height, Rgba edge, Rgba ground, uint32_t seed) {
    Canvas c(width, height);
    float w = static_cast<float>(width), h = static_cast<float>(height);
    Dice dice(seed);
    float amp[3] = {h * 0.08f, h * 0.05f, h * 0.03f}, phase[3] = {dice.Unit(), dice.Unit(), dice.Unit()};
    int waves[3] = {2, 5, 11};
    for (int x = 0; x < width; ++x) {
        // The three amplitudes add up to 0.16 h, so the outline stays between 0.46 h and 0.78 h:
        // clear of the canvas top and of the fade that starts below 0.25 h.
        float top = h * 0.62f + Profile(static_cast<float>(x) + 0.5f, w, amp, waves, phase, 3);
        for (int y = 0; y < height; ++y) {
            float fy = static_cast<float>(y) + 0.5f;
            if (fy > top)
                continue;
            // Lit rim on top, shade below it, fading into the ground.
            Rgba col = fy > top - 4.0f ? edge.Mix(kWhite, 0.3f) : fy > top - 10.0f ? edge : ground.Mix(edge, 0.35f);
            float a = fy < h * 0.25f ? Clamp01(fy / (h * 0.25f)) : 1.0f;
            // top - fy + 0.5 gives the uppermost pixel partial cover, which smooths the outline;
            // deeper pixels are capped at 1.
            c.Blend(x, y, col, std::min(1.0f, top - fy + 0.5f) * a);
        }
    }
    for (int i = 0; i < 14; ++i) {
        float x = dice.Range(0, w), y = h * 0.35f + dice.Range(-4, 6);
        for (int ox : {-1, 0, 1})
            c.FillEllipse(x + ox * w, y, dice.Range(3, 7), 2.5f, ground.Scaled(0.7f).Alpha(0.5f));
    }
    return c;
}

Canvas Back(int width, int height, Rgba sky, Rgba skyLow, Rgba hills, uint32_t seed) {
    Canvas c(width, height);
    float w = static_cast<float>(width), h = static_cast<float>(height);
    for (int y = 0; y < height; ++y) {
        // The factor 1.3 ends the gradient early: the pure sky colour is reached at about 77
        // percent of the height, and the lowest row is skyLow.
        Rgba col = skyLow.Mix(sky, Clamp01(static_cast<float>(y) / h * 1.3f));
        for (int x = 0; x < width; ++x)
            c.Set(x, y, col);
    }
    Dice dice(seed);
    // Two rows of hills, the far one paler; their outlines repeat along x.
    for (int layer = 0; layer < 2; ++layer) {
        float amp[3] = {h * (0.1f - 0.03f * layer), h * 0.05f, h * 0.025f};
        float phase[3] = {dice.Unit(), dice.Unit(), dice.Unit()};
        int waves[3] = {2 + layer, 5, 9};
        Rgba col = layer == 0 ? hills.Mix(skyLow, 0.55f) : hills;
        float base = layer == 0 ? h * 0.5f : h * 0.28f;
        for (int x = 0; x < width; ++x) {
            float top = base + Profile(static_cast<float>(x) + 0.5f, w, amp, waves, phase, 3);
            for (int y = 0; y < height; ++y) {
                float fy = static_cast<float>(y) + 0.5f;
                if (fy <= top)
                    c.Blend(x, y, col.Mix(kBlack, 0.15f * (1.0f - fy / std::max(1.0f, top))),
                            std::min(1.0f, top - fy + 0.5f));
            }
        }
    }
    return c;
}

} // namespace game_art::paint
