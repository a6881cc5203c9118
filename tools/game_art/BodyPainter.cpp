/*
 * Turns an icon's silhouette into posed, shaded animation frames of bodies and crystals, and into
 * portraits. Glyph rasterises the icon at the wanted height, the painters resample it into a mask
 * of the output's size by mapping pixels back to the glyph, and Figure colours and outlines that
 * mask. Paint takes its transform from PoseFor and adds Strike and whole-canvas tints afterwards,
 * so those lie over the finished figure. Coordinates run upward from row 0 at the feet. A painter
 * that returns false has left its output canvas untouched and the reason in _error.
 */
#include "BodyPainter.h"

#include <algorithm>
#include <cmath>

namespace game_art {

namespace {

// Brings channels back into 0 to 1 after scaling: the top shading band in Figure multiplies the
// tint by 1.10, which lifts a channel of 0.95 to 1.045.
Rgba Clamped(Rgba c) {
    return {Clamp01(c.r), Clamp01(c.g), Clamp01(c.b), Clamp01(c.a)};
}

// The largest value of the mask within radius of each pixel.
Mask Dilate(const Mask &m, float radius) {
    Mask out(m.width, m.height);
    int r = static_cast<int>(std::ceil(radius));
    // The disc is collected once as pixel offsets and reused for each pixel. The extra 0.25 rounds
    // it a little outward: radius 1.5 gives a limit of 2.5, which takes in the diagonal neighbours
    // (distance squared 2) but not the pixels two steps away (4). Offsets also reach past the
    // mask's edges, so At must accept such coordinates.
    std::vector<std::pair<int, int>> offsets;
    for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx)
            if (static_cast<float>(dx * dx + dy * dy) <= radius * radius + 0.25f)
                offsets.push_back({dx, dy});
    for (int y = 0; y < m.height; ++y)
        for (int x = 0; x < m.width; ++x) {
            float best = 0.0f;
            for (auto [dx, dy] : offsets)
                best = std::max(best, m.At(x + dx, y + dy));
            out.Ref(x, y) = best;
        }
    return out;
}

} // namespace

// The frame counts and names have to agree with PoseFor, which picks the pose by the same strings
// and indexes its tables by frame. Idle paints three frames but plays 0, 1, 2, 1, so the breath
// returns without a jump when it loops.
std::vector<ClipEntry> ClipsOf(const BodyEntry &body) {
    std::vector<ClipEntry> clips = {{"daiji", 3, 1.0, true, {}, {0, 1, 2, 1}},
                                    {"run", 4, 0.5, true, {}, {}},
                                    {"pugong01", 4, 0.6, false, {}, {}},
                                    {"shouji", 1, 0.3, false, {}, {}}};
    if (body.enemy)
        clips.push_back({"jitui", 1, 0.4, false, {}, {}});
    // Frames 0 and 1 are listed once and frame 2 ten times, twelve entries in all, so the lying
    // pose fills most of the clip.
    clips.push_back({"dead", 3, 6.0, true, {1, 1, 10}, {}});
    if (body.entrance)
        clips.push_back({"ruchang", 3, 0.8, false, {}, {}});
    if (body.grows)
        clips.push_back({"skill2", 3, 1.0, false, {}, {}});
    return clips;
}

// Uses the same idle order and death hold as the bodies. PaintCrystal handles these three names
// itself and does not go through PoseFor.
std::vector<ClipEntry> CrystalClips() {
    return {{"daiji", 3, 1.6, true, {}, {0, 1, 2, 1}},
            {"shouji", 1, 0.3, false, {}, {}},
            {"dead", 3, 6.0, true, {1, 1, 10}, {}}};
}

// The dilated mask is painted first in the dark edge colour and the figure goes over it, so the
// outline remains visible where the mask does not cover it. The shape needs at least the outline's
// width of free space around it, or the outline is cut off at the canvas edge.
Canvas Figure(const Mask &f, Rgba tint, float outline) {
    Mask ring = Dilate(f, outline);
    Canvas c(f.width, f.height);
    const Rgba edge = tint.Scaled(0.22f).Alpha(1.0f);
    const float light = std::max(1.5f, outline * 1.2f);
    for (int y = 0; y < f.height; ++y) {
        // Cel shading in a few bands keeps the files small.
        float t = std::floor(static_cast<float>(y) / static_cast<float>(std::max(1, f.height)) * 4.0f) / 3.0f;
        // t takes the values 0, 1/3, 2/3 and 1 from the bottom quarter to the top one, so the
        // tint's factor climbs from 0.76 at the feet to 1.10 at the head.
        Rgba base = Clamped(tint.Scaled(0.76f + 0.34f * t));
        for (int x = 0; x < f.width; ++x) {
            float o = ring.At(x, y);
            if (o <= 0.0f)
                continue;
            c.Blend(x, y, edge, o);
            float v = f.At(x, y);
            if (v <= 0.0f)
                continue;
            // Lit from the upper left: edges facing it brighten, edges facing away darken.
            float lit = v - f.Sample(static_cast<float>(x) + 0.5f - light, static_cast<float>(y) + 0.5f + light);
            // Each sample looks a distance of light away along the diagonal. At an upper left edge
            // the first one lands outside the shape and reads about 0, so lit is near 1; deep
            // inside both samples equal v and the plain base colour is used. If both pass 0.4, as
            // on a thin stroke, the highlight wins.
            float shade = v - f.Sample(static_cast<float>(x) + 0.5f + light, static_cast<float>(y) + 0.5f - light);
            Rgba p = lit > 0.4f ? base.Mix(kWhite, 0.4f) : shade > 0.4f ? base.Scaled(0.68f) : base;
            c.Blend(x, y, Clamped(p.Alpha(1.0f)), v);
        }
    }
    return c;
}

// Works in two passes, because an icon rarely fills its whole raster: a probe at a fixed size
// shows how many rows are covered, then the icon is rasterised again at the size that makes those
// rows glyphHeight tall. The four bounds are inclusive and belong to the returned mask. On failure
// the result is null and _error is set.
const Mask *BodyPainter::Glyph(const std::string &icon, int glyphHeight, int &x0, int &y0, int &x1, int &y1) {
    constexpr int kProbe = 256;
    const Mask *probe = _icons.Get(icon, kProbe);
    if (!probe) {
        _error = _icons.error();
        return nullptr;
    }
    probe->Bounds(x0, y0, x1, y1);
    // Bounds leaves -1 when no pixel is more than half covered. Going on would compute the size
    // from a row count that means nothing.
    if (y0 < 0) {
        _error = "icon \"" + icon + "\" is empty";
        return nullptr;
    }
    // If the probe covers 192 of its 256 rows and 120 are wanted, the size is 256 * 120 / 192 =
    // 160. The limits keep extreme icons at a workable raster size, at the price of a glyph that
    // misses the wanted height: 20 covered rows and a height of 100 would need 1280 and get 1024.
    int size = std::clamp(static_cast<int>(std::lround(static_cast<float>(kProbe) * static_cast<float>(glyphHeight) /
                                                       static_cast<float>(y1 - y0 + 1))),
                          8, 1024);
    const Mask *glyph = _icons.Get(icon, size);
    if (!glyph) {
        _error = _icons.error();
        return nullptr;
    }
    // Overwrites the probe's bounds, which are in another scale and would misplace the glyph if
    // the caller used them.
    glyph->Bounds(x0, y0, x1, y1);
    return glyph;
}

int BodyPainter::Width(const BodyEntry &body, int glyphWidth) {
    // The 1.2 leaves room for leaning and falling poses, the 16 for a margin beside wide icons. An
    // odd result gains one pixel, so the centre falls on a pixel boundary: height 101 gives 121
    // and then 122.
    int w = std::max(glyphWidth + 16, static_cast<int>(std::lround(body.height * 1.2f)));
    return w + (w & 1);
}

// Depends on nothing but its arguments. Offsets are fractions of the body height, so one table
// suits all sizes, and a clip name not handled here yields the neutral pose.
BodyPainter::Pose BodyPainter::PoseFor(const BodyEntry &body, const std::string &clip, int frame) {
    Pose p;
    const bool floating = body.motion == Motion::Flyer || body.motion == Motion::Hover;
    const float phase = static_cast<float>(frame);
    if (clip == "daiji") {
        // Frames 0, 1 and 2 give 0, 0.5 and 1. Floating bodies rise by up to 3 percent of their
        // height, while standing ones keep their feet in place and stretch.
        float b = 0.5f * static_cast<float>(std::clamp(frame, 0, 2));
        if (floating) {
            p.dy = 0.03f * b;
            p.sx = 1.0f + 0.02f * b;
        } else {
            p.sy = 1.0f + 0.024f * b;
            p.sx = 1.0f - 0.008f * b;
        }
    } else if (clip == "run") {
        // The half-frame shift keeps the four samples off the zero crossings: s is 0.71, 0.71,
        // -0.71, -0.71, which for a walker means a lean of about 8.4 degrees for two frames and
        // 5.6 for the other two.
        float s = std::sin(2.0f * kPi * (phase + 0.5f) / 4.0f);
        float bounce = std::fabs(s);
        switch (body.motion) {
        case Motion::Walker:
        case Motion::Hover:
            p.lean = 7.0f + 2.0f * s;
            p.dy = 0.03f * bounce;
            p.sy = 1.0f - 0.02f * (1.0f - bounce);
            break;
        case Motion::Flyer:
            p.lean = 9.0f;
            p.dy = 0.04f * s;
            p.sx = 1.0f + 0.03f * s;
            break;
        case Motion::Beast:
            p.lean = 5.0f * s;
            p.dy = 0.05f * bounce;
            p.sx = 1.0f + 0.03f * s;
            break;
        case Motion::Giant:
            p.lean = 4.0f + 3.0f * s;
            p.dy = 0.015f * bounce;
            p.sy = 1.0f - 0.03f * (1.0f - bounce);
            break;
        }
    } else if (clip == "pugong01") {
        // The values follow the field order of Pose: lean, dx, dy, sx, sy, pale, dark, alpha,
        // strike. Reordering the struct would silently change these poses. Frames 0 and 1 draw
        // back, frame 2 lunges with the full strike, frame 3 recovers with its trail.
        static const Pose attack[4] = {
            {-6.0f, -0.015f, 0.0f, 0.98f, 1.01f, 0, 0, 1, 0},
            {-11.0f, -0.03f, 0.0f, 0.96f, 1.02f, 0, 0, 1, 0},
            {11.0f, 0.05f, 0.0f, 1.03f, 0.98f, 0, 0, 1, 1},
            {4.0f, 0.02f, 0.0f, 1.0f, 1.0f, 0, 0, 1, 2},
        };
        p = attack[frame % 4];
    } else if (clip == "shouji") {
        p.lean = -8.0f;
        p.dx = -0.02f;
        p.pale = 0.5f;
    } else if (clip == "jitui") {
        p.lean = -15.0f;
        p.dx = -0.07f;
        p.dy = 0.03f;
        p.pale = 0.35f;
    } else if (clip == "dead") {
        static const float fall[3] = {0.35f, 0.75f, 1.0f};
        float f = fall[std::clamp(frame, 0, 2)];
        // The body tips backward about its feet, so dx moves the feet forward to keep it in the
        // frame. In the last frame they stand at 0.6 + 0.34 = 0.94 heights in a frame 1.2 wide,
        // and a body shrunk to 0.86 reaches back to about 0.08.
        p.lean = -84.0f * f;
        p.dx = 0.34f * f;
        p.sx = p.sy = 1.0f - 0.14f * f;
        p.dark = 0.15f + 0.3f * f;
    } else if (clip == "skill2") {
        // Swelling: it crouches, widens and glows (the taller body is its scale, set after).
        static const float swell[3] = {0.35f, 0.7f, 1.0f};
        float f = swell[std::clamp(frame, 0, 2)];
        p.sx = 1.0f + 0.12f * f;
        p.sy = 1.0f - 0.06f * f;
        p.lean = -4.0f * f;
        p.pale = 0.45f * f;
    } else if (clip == "ruchang") {
        static const float in[3] = {0.3f, 0.6f, 0.9f};
        // The body appears at 0.3, 0.6 and 0.9 opacity while its whitening and its lift shrink
        // with what is still missing, so it settles as it becomes solid.
        p.alpha = in[std::clamp(frame, 0, 2)];
        p.pale = 0.7f * (1.0f - p.alpha);
        p.dy = 0.06f * (1.0f - p.alpha);
    }
    return p;
}

// Draws the weapon's effect around frontX, the figure's front edge, with sizes in proportion to
// the height h. Strike 1 is drawn at full strength and the trail at 0.45. A weapon name not listed
// here draws nothing.
void BodyPainter::Strike(Canvas &c, const BodyEntry &body, float frontX, float h, int strike) {
    const float fade = strike == 1 ? 1.0f : 0.45f;
    const float y = h * 0.55f;
    const Rgba glow = body.tint.Mix(kWhite, 0.6f);
    if (body.weapon == "sword" || body.weapon == "spear") {
        if (body.weapon == "sword") {
            // A crescent: the difference of two discs.
            float r = h * 0.42f;
            // The disc's centre lies behind the front edge, so the crescent's tip reaches 0.45 r
            // beyond it: with h = 100, r is 42 and the tip is about 19 pixels ahead.
            float cx = frontX - r * 0.55f, cy = y;
            for (int py = 0; py < c.height(); ++py)
                for (int px = 0; px < c.width(); ++px) {
                    float dx = (static_cast<float>(px) + 0.5f - cx) / r, dy = (static_cast<float>(py) + 0.5f - cy) / r;
                    // The second disc is shifted 0.22 back and is slightly smaller, so subtracting
                    // it leaves a sliver about a quarter of the radius thick at the front. The dx
                    // > 0 test removes the rear half.
                    float ox = dx + 0.22f, oy = dy - 0.05f;
                    if (dx * dx + dy * dy <= 1.0f && ox * ox + oy * oy > 0.92f && dx > 0.0f)
                        c.Blend(px, py, glow.Alpha(0.85f * fade));
                }
        } else {
            // The tip stops 3 pixels before the right border, so a wide body gets a shorter thrust
            // and not one cut off by the canvas.
            c.FillLine({frontX - h * 0.2f, y}, {std::min(frontX + h * 0.25f, c.width() - 3.0f), y}, h * 0.035f + 1.0f,
                       glow.Alpha(0.9f * fade));
            c.FillLine({frontX - h * 0.1f, y + h * 0.06f},
                       {std::min(frontX + h * 0.15f, c.width() - 3.0f), y + h * 0.06f}, h * 0.02f + 1.0f,
                       glow.Alpha(0.6f * fade));
        }
    } else if (body.weapon == "blunt") {
        // A flattened shock ring near the ground. Its centre stays one horizontal radius, 0.2 h,
        // from the right border so that the whole ring fits.
        c.FillRing(std::min(frontX, c.width() - h * 0.2f), h * 0.12f, h * 0.2f, h * 0.08f, h * 0.03f + 1.0f,
                   Rgba{1.0f, 0.8f, 0.4f, 0.85f * fade});
    } else if (body.weapon == "bow" || body.weapon == "gun") {
        float x = std::min(frontX + h * 0.02f, c.width() - h * 0.1f);
        Rgba flash = body.weapon == "gun" ? Rgba{1.0f, 0.85f, 0.3f, 0.95f * fade} : glow.Alpha(0.8f * fade);
        c.FillEllipse(x, y + h * 0.05f, h * 0.08f, h * 0.05f, flash);
        c.FillEllipse(x, y + h * 0.05f, h * 0.04f, h * 0.025f, kWhite.Alpha(fade));
    } else if (body.weapon == "magic") {
        float x = std::min(frontX, c.width() - h * 0.12f);
        c.FillEllipse(x, y + h * 0.1f, h * 0.11f, h * 0.11f, body.tint.Mix(kWhite, 0.3f).Alpha(0.5f * fade));
        c.FillEllipse(x, y + h * 0.1f, h * 0.06f, h * 0.06f, glow.Alpha(0.95f * fade));
    } else if (body.weapon == "claw") {
        for (int i = 0; i < 3; ++i) {
            // Three parallel scratches, 0.07 h apart, that run from the upper left down to the
            // lower right.
            float off = (static_cast<float>(i) - 1.0f) * h * 0.07f;
            c.FillLine({frontX - h * 0.12f, y + h * 0.12f + off},
                       {std::min(frontX + h * 0.08f, c.width() - 3.0f), y - h * 0.08f + off}, h * 0.02f + 1.0f,
                       Rgba{1.0f, 0.35f, 0.3f, 0.9f * fade});
        }
    }
}

bool BodyPainter::Paint(const BodyEntry &body, const std::string &clip, int frame, Canvas &out) {
    const bool floating = body.motion == Motion::Flyer || body.motion == Motion::Hover;
    const float H = static_cast<float>(body.height);
    const float outline = std::max(1.5f, H / 64.0f);
    // Leaves room for the outline on both sides and a pixel of air. With H = 128 the outline is 2,
    // so a standing glyph is 128 - 4 - 2 = 122 tall; a floating one is 104, which frees the space
    // for its hover height and bobbing.
    const int glyphHeight = static_cast<int>(std::lround((floating ? 0.86f : 1.0f) * H - 2.0f * outline - 2.0f));
    int gx0, gy0, gx1, gy1;
    const Mask *glyph = Glyph(body.icon, glyphHeight, gx0, gy0, gx1, gy1);
    if (!glyph)
        return false;
    const int W = Width(body, gx1 - gx0 + 1);
    Pose pose = PoseFor(body, clip, frame);
    // The pivot in glyph space is the middle of the covered columns at the lowest covered row.
    // Scaling and leaning therefore leave the feet where they are.
    const float gpx = (static_cast<float>(gx0) + static_cast<float>(gx1 + 1)) * 0.5f, gpy = static_cast<float>(gy0);
    const float fpx = static_cast<float>(W) * 0.5f + pose.dx * H;
    const float fpy = outline + 1.0f + (floating ? 0.1f * H : 0.0f) + pose.dy * H;
    const float a = pose.lean * kPi / 180.0f, ca = std::cos(a), sa = std::sin(a);
    Mask shape(W, body.height);
    for (int y = 0; y < body.height; ++y)
        for (int x = 0; x < W; ++x) {
            // Back from the frame to the glyph: undo the lift, the lean (clockwise) and the scale.
            float vx = static_cast<float>(x) + 0.5f - fpx, vy = static_cast<float>(y) + 0.5f - fpy;
            float rx = vx * ca - vy * sa, ry = vx * sa + vy * ca;
            // Walking over the target pixels and sampling backward leaves no holes in the rotated
            // shape. The scale is undone last, so it acts along the body's own axes and not the
            // canvas's.
            shape.Ref(x, y) = glyph->Sample(rx / pose.sx + gpx, ry / pose.sy + gpy);
        }
    // Shading happens after the pose is applied. Shading the upright glyph first would rotate the
    // light with the body and stretch the outline.
    out = Figure(shape, body.tint, outline);
    if (pose.strike > 0)
        Strike(out, body, fpx + static_cast<float>(gx1 - gx0 + 1) * 0.5f, H, pose.strike);
    if (pose.pale > 0.0f)
        out.Tint(kWhite, pose.pale);
    if (pose.dark > 0.0f)
        out.Tint(kBlack, pose.dark);
    // Comes last so that the fade covers the figure with all that was laid over it.
    if (pose.alpha < 1.0f)
        out.ScaleAlpha(pose.alpha);
    return true;
}

bool BodyPainter::PaintCrystal(const CrystalEntry &crystal, const std::string &crystalIcon, const std::string &clip,
                               int frame, Canvas &out) {
    const float H = kCrystalHeight, W = kCrystalWidth;
    const float plinth = H * 0.2f;
    int gx0, gy0, gx1, gy1;
    // With a height of 180 the plinth takes 36, which leaves 180 - 36 - 10 = 134 rows for the
    // crystal.
    const Mask *glyph = Glyph(crystalIcon, static_cast<int>(H - plinth - 10.0f), gx0, gy0, gx1, gy1);
    if (!glyph)
        return false;
    out = Canvas(kCrystalWidth, kCrystalHeight);
    const bool broken = clip == "dead";
    const float pulse = clip == "daiji" ? 0.5f * static_cast<float>(frame) : 0.0f;
    // The plinth: a stone block with a lit top and a darker face.
    const Rgba stone{0.46f, 0.46f, 0.5f, 1.0f};
    out.FillPolygon({{W * 0.1f, 0}, {W * 0.9f, 0}, {W * 0.8f, plinth * 0.8f}, {W * 0.2f, plinth * 0.8f}},
                    stone.Scaled(0.55f));
    out.FillRoundRect(W * 0.14f, plinth * 0.7f, W * 0.86f, plinth, 3.0f, stone.Scaled(0.8f), stone.Mix(kWhite, 0.25f));
    out.FillRect(W * 0.2f, plinth * 0.25f, W * 0.8f, plinth * 0.32f, crystal.tint.Scaled(0.6f));
    // A halo behind the crystal.
    out.FillEllipse(W * 0.5f, plinth + (H - plinth) * 0.45f, W * 0.45f, (H - plinth) * 0.45f,
                    crystal.tint.Alpha(0.12f + 0.1f * pulse));
    Mask shape(kCrystalWidth, kCrystalHeight);
    const float gpx = (static_cast<float>(gx0) + static_cast<float>(gx1 + 1)) * 0.5f;
    // Dividing by squash lowers the crystal toward its base: at 0.45 the top of 134 rows sits
    // about 60 above it. The base itself stays 2 pixels over the plinth, which is just the room
    // the outline needs.
    const float squash = broken ? (frame == 0 ? 0.92f : frame == 1 ? 0.7f : 0.45f) : 1.0f;
    for (int y = 0; y < kCrystalHeight; ++y)
        for (int x = 0; x < kCrystalWidth; ++x) {
            float vx = static_cast<float>(x) + 0.5f - W * 0.5f, vy = static_cast<float>(y) + 0.5f - (plinth + 2.0f);
            if (vy < 0.0f)
                continue;
            shape.Ref(x, y) = glyph->Sample(vx + gpx, vy / squash + static_cast<float>(gy0));
        }
    Rgba tint = crystal.tint.Mix(kWhite, 0.12f * pulse);
    if (broken)
        tint = tint.Scaled(0.75f - 0.15f * static_cast<float>(frame));
    // The crystal is built on its own canvas so that the hit flash whitens it alone and leaves the
    // plinth and halo as they are.
    Canvas body = Figure(shape, tint, 2.0f);
    if (clip == "shouji")
        body.Tint(kWhite, 0.6f);
    out.Draw(body, 0, 0);
    if (broken) {
        // Shards on the plinth.
        for (int i = 0; i <= frame; ++i) {
            // One shard more per frame, at 30, 54 and 78 pixels from the left, each 3 taller than
            // the one before.
            float x = W * (0.25f + 0.2f * static_cast<float>(i)), y = plinth + 2.0f;
            out.FillPolygon({{x, y}, {x + 9.0f, y}, {x + 4.0f, y + 12.0f + 3.0f * static_cast<float>(i)}},
                            crystal.tint.Scaled(0.8f));
        }
    } else {
        out.FillEllipse(W * 0.42f, plinth + (H - plinth) * 0.62f, 3.0f + pulse, 3.0f + pulse, kWhite.Alpha(0.9f));
    }
    return true;
}

bool BodyPainter::PaintPortrait(const std::string &icon, Rgba tint, int size, float fill, Canvas &out) {
    int gx0, gy0, gx1, gy1;
    const float outline = std::max(1.5f, static_cast<float>(size) / 64.0f);
    const int target = std::max(4, static_cast<int>(std::lround(static_cast<float>(size) * fill)));
    const Mask *glyph = Glyph(icon, target, gx0, gy0, gx1, gy1);
    if (!glyph)
        return false;
    // Wide icons are fitted by their width.
    float k = std::min(1.0f, static_cast<float>(target) / static_cast<float>(gx1 - gx0 + 1));
    // Here the pivot is the centre of the bounds in both directions, unlike the feet used for
    // bodies, because a portrait is centred in its square.
    const float gpx = (static_cast<float>(gx0) + static_cast<float>(gx1 + 1)) * 0.5f,
                gpy = (static_cast<float>(gy0) + static_cast<float>(gy1 + 1)) * 0.5f;
    Mask shape(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            shape.Ref(x, y) = glyph->Sample((static_cast<float>(x) + 0.5f - size * 0.5f) / k + gpx,
                                            (static_cast<float>(y) + 0.5f - size * 0.5f) / k + gpy);
    out = Figure(shape, tint, outline);
    return true;
}

} // namespace game_art
