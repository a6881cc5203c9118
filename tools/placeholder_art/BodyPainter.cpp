/*
 * Paints placeholder sprites from simple shapes: bodies in several poses, and still pictures.
 * Paint turns a clip name and frame into a Pose, lets the painter for the body's shape draw it,
 * then applies outline, tints and fading to the whole canvas. The painters place parts as
 * fractions of the canvas width W and height H, with y measured upward from the feet. Parts drawn
 * later cover earlier ones, so the order of calls matters. PaintStill is a separate entry that
 * needs no pose.
 */
#include "BodyPainter.h"

#include <algorithm>

namespace placeholder_art {

namespace {

const Rgba kWhite{255, 255, 255, 255};
const Rgba kBlack{0, 0, 0, 255};
const Rgba kSteel{210, 215, 225, 255};
const Rgba kWood{120, 80, 40, 255};
const Rgba kIron{70, 70, 80, 255};
const Rgba kGold{240, 200, 60, 255};

Point Add(Point p, float dx, float dy) {
    return {p.x + dx, p.y + dy};
}

} // namespace

// An unknown clip keeps the default pose. Distances are fractions of the canvas: bob is subtracted
// from heights, so a positive value lowers the body, and a negative lean moves it to the left,
// backward for a figure facing right. Where a frame is tested against 0, later frames share the
// second pose.
BodyPainter::Pose BodyPainter::PoseFor(const std::string &clip, int frame) {
    Pose p;
    if (clip == "daiji") {
        p.bob = frame == 1 ? 0.015f : 0.0f;
        p.wingsUp = frame == 0;
    } else if (clip == "run") {
        // The sign of stride swaps the legs. On a canvas 200 pixels high, frame 0 also sinks by
        // 0.02 * 200 = 4 pixels.
        p.stride = frame == 0 ? 1.0f : -1.0f;
        p.bob = frame == 0 ? 0.02f : 0.0f;
        p.wingsUp = frame == 0;
    } else if (clip == "pugong01") {
        p.arm = frame == 0 ? 1 : 2;
        p.lean = frame == 0 ? -0.02f : 0.04f;
    } else if (clip == "shouji") {
        p.lean = -0.05f;
        p.pale = 40;
    } else if (clip == "jitui") {
        p.lean = -0.09f;
        p.bob = 0.03f;
        p.pale = 30;
    } else if (clip == "dead") {
        // Stage 1 is half fallen and stage 2 lies flat; the shape painters turn these into their
        // own drawings.
        p.lying = frame == 0 ? 1 : 2;
    } else if (clip == "ruchang") {
        p.fade = frame == 0 ? 35 : 70;
    }
    return p;
}

// The effects come after the shape so that they act on the whole figure. The outline is the first
// of them, so tints and fading reach it too.
Canvas BodyPainter::Paint(const BodyEntry &body, const std::string &clip, int frame) {
    Canvas c(BodyWidth(body), body.height);
    Pose pose = PoseFor(clip, frame);
    switch (body.shape) {
    case Shape::Humanoid:
    case Shape::Small:
    case Shape::Giant:
        // Stage 1 stays with Humanoid, which presses the standing figure down; the flat stage has
        // a drawing of its own.
        if (pose.lying == 2)
            LyingHumanoid(c, body);
        else
            Humanoid(c, body, pose);
        break;
    case Shape::Beast:
        Beast(c, body, pose);
        break;
    case Shape::Beetle:
        Beetle(c, body, pose);
        break;
    case Shape::Flyer:
        Flyer(c, body, pose);
        break;
    case Shape::Crystal:
        // The crystal has no limbs to pose and works from clip and frame, but the tints and fading
        // below still follow the pose.
        Crystal(c, body, clip, frame);
        break;
    }
    c.Outline(body.colour.Scaled(35));
    if (pose.lying > 0)
        c.Tint(kBlack, 25);
    if (pose.pale > 0)
        c.Tint(kWhite, pose.pale);
    if (pose.fade < 100)
        c.ScaleAlpha(pose.fade);
    return c;
}

// Builds a figure facing right from a few proportions that depend on the shape. Lean moves the
// hips by 0.3 of its value, the torso by 1 and the head by 1.2, so the figure tilts while its feet
// stay in place.
void BodyPainter::Humanoid(Canvas &c, const BodyEntry &body, const Pose &pose) {
    const float W = static_cast<float>(c.width());
    // A kneeling body is the standing one pressed down.
    const float H = static_cast<float>(c.height()) * (pose.lying == 1 ? 0.72f : 1.0f);
    float headR = 0.11f * H, shoulder = 0.70f * H, hip = 0.42f * H, torsoRx = 0.19f * W, limb = 0.09f * W;
    // The commas join the assignments into one statement, so the if covers the whole line. limb
    // keeps its usual thickness for this shape.
    if (body.shape == Shape::Small)
        headR = 0.15f * H, shoulder = 0.60f * H, hip = 0.36f * H, torsoRx = 0.2f * W;
    if (body.shape == Shape::Giant)
        headR = 0.09f * H, shoulder = 0.72f * H, hip = 0.40f * H, torsoRx = 0.3f * W, limb = 0.13f * W;
    const float cx = W * 0.5f, lean = pose.lean * W, bob = pose.bob * H;
    const Rgba main = body.colour, skin = main.Mix(kWhite, 55), dark = main.Scaled(60);

    // Back limbs, torso, front leg, head, front arm, gear.
    c.FillLine({cx - torsoRx * 0.8f + lean, shoulder - 0.04f * H - bob},
               {cx - torsoRx * 1.1f + lean, hip + 0.04f * H - bob}, limb, dark);
    // With W 100 and no lean, stride 1 puts the feet at x 30 and 70, and stride -1 crosses them to
    // 58 and 42. Legs ignore bob, so they hold the ground while the torso sinks.
    c.FillLine({cx - 0.06f * W + lean * 0.3f, hip}, {cx - 0.06f * W - pose.stride * 0.14f * W, 1.0f}, limb, dark);
    c.FillEllipse(cx + lean, (hip + shoulder) * 0.5f - bob, torsoRx, (shoulder - hip) * 0.5f + 0.05f * H, main);
    c.FillLine({cx + 0.06f * W + lean * 0.3f, hip}, {cx + 0.06f * W + pose.stride * 0.14f * W, 1.0f}, limb,
               main.Scaled(75));
    Point head{cx + lean * 1.2f + 0.02f * W, shoulder + headR * 0.9f - bob};
    if (body.shape == Shape::Small) {
        c.FillPolygon({Add(head, -headR * 0.7f, 0), Add(head, -headR * 1.6f, headR * 0.6f),
                       Add(head, -headR * 0.4f, headR * 0.5f)},
                      skin);
        c.FillPolygon(
            {Add(head, headR * 0.7f, 0), Add(head, headR * 1.5f, headR * 0.7f), Add(head, headR * 0.3f, headR * 0.5f)},
            skin);
    }
    c.FillEllipse(head.x, head.y, headR, headR, skin);
    c.FillEllipse(head.x + headR * 0.5f, head.y + headR * 0.15f, headR * 0.16f + 0.5f, headR * 0.16f + 0.5f, kBlack);
    // Depends on the height in the body entry, not on the shape or the pressed-down H. The three
    // points span -0.9 to 0.9 of the head radius and touch at their bases.
    if (body.height >= 230) {
        float top = head.y + headR * 0.8f;
        for (float dx : {-0.6f, 0.0f, 0.6f})
            c.FillPolygon({{head.x + (dx - 0.3f) * headR, top},
                           {head.x + dx * headR, top + headR * 0.7f},
                           {head.x + (dx + 0.3f) * headR, top}},
                          kGold);
    }
    Point shoulderFront{cx + torsoRx * 0.7f + lean, shoulder - 0.04f * H - bob};
    // Resting place beside the hip; arm 1 lifts the hand above the shoulder and arm 2 pushes it
    // ahead. The push is capped to keep the hand on the canvas: with W 100, torsoRx 19, limb 9 and
    // lean 4 it would be at 95 but stops at 88.
    Point hand{cx + torsoRx * 1.2f + lean, hip + 0.06f * H - bob};
    if (pose.arm == 1)
        hand = {cx + torsoRx * 0.9f + lean, shoulder + 0.14f * H - bob};
    else if (pose.arm == 2)
        hand = {std::min(cx + torsoRx + 0.22f * W + lean, 0.97f * W - limb), shoulder - 0.05f * H - bob};
    c.FillLine(shoulderFront, hand, limb, main.Scaled(85));
    c.FillEllipse(hand.x, hand.y, limb * 0.6f, limb * 0.6f, skin);
    GearAt(c, body, hand, pose.arm, H);
}

void BodyPainter::LyingHumanoid(Canvas &c, const BodyEntry &body) {
    const float W = static_cast<float>(c.width()), H = static_cast<float>(c.height());
    const Rgba main = body.colour, skin = main.Mix(kWhite, 55), dark = main.Scaled(60);
    float headR = (body.shape == Shape::Small ? 0.13f : 0.1f) * H;
    // Keeps the head in proportion on a tall, narrow canvas: with H 200 and W 60 a factor of 0.1
    // gives 20, cut to 7.2. The head's right edge stays at 0.96 W for either radius.
    if (headR > 0.12f * W)
        headR = 0.12f * W;
    c.FillLine({0.25f * W, 0.06f * H}, {0.03f * W, 0.04f * H}, 0.08f * W, dark);
    c.FillLine({0.25f * W, 0.11f * H}, {0.04f * W, 0.13f * H}, 0.08f * W, dark);
    c.FillEllipse(0.5f * W, 0.09f * H, 0.3f * W, 0.07f * H + 2.0f, main);
    c.FillEllipse(0.96f * W - headR, 0.1f * H, headR, headR, skin);
    if (body.gear != Gear::None)
        c.FillLine({0.3f * W, 0.2f * H}, {0.75f * W, 0.22f * H}, 0.04f * W + 1.0f,
                   body.gear == Gear::Sword ? kSteel : kWood);
}

// dir is where the gear points: nearly upright at rest or raised, nearly level for the thrust. It
// is not of unit length, so (0.25, 1) stretches lengths by about 3 percent. The staff has its own
// directions; bow, gun and shield ignore dir. H comes from the caller, so gear shrinks with a
// pressed-down body.
void BodyPainter::GearAt(Canvas &c, const BodyEntry &body, Point hand, int arm, float H) {
    const float W = static_cast<float>(c.width());
    Point dir = arm == 2 ? Point{1.0f, 0.15f} : arm == 1 ? Point{0.3f, 1.0f} : Point{0.25f, 1.0f};
    auto along = [&](float length) { return Add(hand, dir.x * length, dir.y * length); };
    switch (body.gear) {
    case Gear::None:
        break;
    case Gear::Sword:
        c.FillLine(hand, along(0.32f * H), 0.045f * W + 1.0f, kSteel);
        // The cross-guard runs at right angles to dir, so it turns with the blade.
        c.FillLine(Add(hand, -dir.y * 0.05f * H, dir.x * 0.05f * H), Add(hand, dir.y * 0.05f * H, -dir.x * 0.05f * H),
                   0.03f * W + 1.0f, kGold);
        break;
    case Gear::Axe: {
        Point end = along(0.34f * H);
        c.FillLine(hand, end, 0.035f * W + 1.0f, kWood);
        c.FillPolygon({Add(end, 0, 0.04f * H), Add(end, 0.12f * W, 0.08f * H), Add(end, 0.14f * W, -0.05f * H),
                       Add(end, 0, -0.04f * H)},
                      kSteel);
        break;
    }
    case Gear::Spear: {
        Point tip = along(0.45f * H);
        // The shaft starts behind the hand: with H 200 it reaches about 40 pixels back and 90
        // ahead.
        c.FillLine(along(-0.2f * H), tip, 0.03f * W + 1.0f, kWood);
        c.FillPolygon({Add(tip, -dir.y * 0.03f * H, dir.x * 0.03f * H), Add(tip, dir.x * 0.09f * H, dir.y * 0.09f * H),
                       Add(tip, dir.y * 0.03f * H, -dir.x * 0.03f * H)},
                      kSteel);
        break;
    }
    case Gear::Staff: {
        Point d = arm == 2 ? Point{0.6f, 0.8f} : Point{0.1f, 1.0f};
        Point top = Add(hand, d.x * 0.35f * H, d.y * 0.35f * H);
        c.FillLine(Add(hand, -d.x * 0.25f * H, -d.y * 0.25f * H), top, 0.035f * W + 1.0f, kWood);
        c.FillEllipse(top.x, top.y, 0.06f * H, 0.06f * H, body.colour.Mix(kWhite, 45));
        break;
    }
    case Gear::Bow: {
        Point upper = Add(hand, 0.02f * W, 0.22f * H), lower = Add(hand, 0.02f * W, -0.22f * H);
        Point bulge = Add(hand, 0.12f * W, 0);
        c.FillLine(upper, bulge, 0.035f * W + 1.0f, kWood);
        c.FillLine(bulge, lower, 0.035f * W + 1.0f, kWood);
        c.FillLine(upper, lower, 1.2f, kSteel);
        break;
    }
    case Gear::Gun:
        c.FillLine(Add(hand, -0.04f * W, 0), Add(hand, 0.3f * W, 0.02f * H), 0.06f * H, kIron);
        // The flash belongs to the thrust and starts at 0.31 W from the hand, just beyond the
        // barrel's end at 0.3 W.
        if (arm == 2)
            c.FillPolygon(
                {Add(hand, 0.31f * W, 0.06f * H), Add(hand, 0.4f * W, 0.02f * H), Add(hand, 0.31f * W, -0.02f * H)},
                kGold);
        break;
    case Gear::Shield:
        c.FillEllipse(hand.x + 0.04f * W, hand.y + 0.02f * H, 0.11f * W, 0.16f * H,
                      body.colour.Mix(Rgba{150, 150, 160, 255}, 50));
        c.FillEllipse(hand.x + 0.04f * W, hand.y + 0.02f * H, 0.03f * W + 1.0f, 0.03f * W + 1.0f, kGold);
        break;
    }
}

// A lying body returns early with a fixed drawing, so the rest can assume a standing one. The head
// takes the full lunge, the trunk and leg tops half of it and the feet none, which stretches the
// body forward in a strike.
void BodyPainter::Beast(Canvas &c, const BodyEntry &body, const Pose &pose) {
    const float W = static_cast<float>(c.width()), H = static_cast<float>(c.height());
    const Rgba main = body.colour, dark = main.Scaled(60), light = main.Mix(kWhite, 35);
    if (pose.lying > 0) {
        // Stage 1 is the taller heap: with H 100 the trunk is centred at 19.2 with half height
        // 17.6, against 12 and 11 when flat.
        float flat = pose.lying == 2 ? 1.0f : 1.6f;
        c.FillEllipse(0.45f * W, 0.12f * H * flat, 0.3f * W, 0.11f * H * flat, main);
        c.FillEllipse(0.8f * W, 0.13f * H * flat, 0.14f * H, 0.12f * H, light);
        c.FillLine({0.2f * W, 0.1f * H}, {0.04f * W, 0.06f * H}, 0.05f * W, dark);
        return;
    }
    const float bob = pose.bob * H, lunge = (pose.arm == 2 ? 0.05f : 0.0f) * W + pose.lean * W;
    const float s = pose.stride * 0.06f * W;
    const float legTop = 0.38f * H - bob;
    const float xs[4] = {0.28f, 0.36f, 0.56f, 0.64f};
    // Legs with equal signs swing together, the outer pair against the inner pair. With W 100 and
    // stride 1 the feet land at x 34, 30, 50 and 70.
    const float sign[4] = {1, -1, -1, 1};
    for (int i = 0; i < 4; ++i)
        c.FillLine({xs[i] * W + lunge * 0.5f, legTop}, {xs[i] * W + sign[i] * s, 1.0f}, 0.06f * W, i % 2 ? main : dark);
    c.FillLine({0.18f * W, 0.5f * H - bob}, {0.05f * W, 0.72f * H - bob}, 0.05f * W, dark);
    c.FillEllipse(0.45f * W + lunge * 0.5f, 0.47f * H - bob, 0.28f * W, 0.19f * H, main);
    Point head{0.76f * W + lunge, (pose.arm == 1 ? 0.66f : 0.6f) * H - bob};
    float r = 0.17f * H;
    c.FillPolygon({Add(head, -r * 0.8f, r * 0.4f), Add(head, -r * 0.5f, r * 1.5f), Add(head, -r * 0.1f, r * 0.6f)},
                  dark);
    c.FillPolygon({Add(head, r * 0.1f, r * 0.6f), Add(head, r * 0.5f, r * 1.5f), Add(head, r * 0.8f, r * 0.4f)}, dark);
    c.FillEllipse(head.x, head.y, r, r, light);
    c.FillEllipse(head.x + r * 0.95f, head.y - r * 0.3f, 0.1f * H, 0.08f * H, light);
    c.FillEllipse(head.x + r * 0.35f, head.y + r * 0.25f, r * 0.16f + 0.5f, r * 0.16f + 0.5f, kBlack);
    // Comes after the muzzle, so the open mouth of the strike lies on top of it.
    if (pose.arm == 2)
        c.FillPolygon({Add(head, r * 0.6f, -r * 0.35f), Add(head, r * 1.6f, -r * 0.2f), Add(head, r * 1.5f, -r * 0.7f)},
                      Rgba{90, 20, 20, 255});
}

void BodyPainter::Beetle(Canvas &c, const BodyEntry &body, const Pose &pose) {
    const float W = static_cast<float>(c.width()), H = static_cast<float>(c.height());
    const Rgba main = body.colour, dark = main.Scaled(60), light = main.Mix(kWhite, 35);
    if (pose.lying > 0) {
        // Shown on its back, the same for both stages: the legs reach up to 0.42 H, past the
        // shell's top at 0.34 H.
        for (float x : {0.3f, 0.45f, 0.6f})
            c.FillLine({x * W, 0.2f * H}, {x * W + 0.04f * W, 0.42f * H}, 0.03f * W + 1.0f, dark);
        c.FillEllipse(0.5f * W, 0.18f * H, 0.38f * W, 0.16f * H, main);
        return;
    }
    const float bob = pose.bob * H, lunge = (pose.arm == 2 ? 0.04f : 0.0f) * W + pose.lean * W;
    // At stride 1 the shift cancels the backward slant and the feet stand right below; at -1 they
    // trail by 0.08 W. The shell drawn later hides the joints.
    for (float x : {0.3f, 0.45f, 0.6f})
        c.FillLine({x * W, 0.25f * H}, {x * W + pose.stride * 0.04f * W - 0.04f * W, 1.0f}, 0.03f * W + 1.0f, dark);
    Point head{0.84f * W + lunge, 0.28f * H - bob};
    c.FillPolygon(
        {Add(head, 0, 0.05f * H), Add(head, 0.14f * W, (pose.arm == 1 ? 0.42f : 0.3f) * H), Add(head, 0.06f * W, 0)},
        light);
    c.FillEllipse(head.x, head.y, 0.12f * H, 0.12f * H, dark);
    c.FillEllipse(0.48f * W + lunge * 0.5f, 0.36f * H - bob, 0.36f * W, 0.3f * H, main);
    // The seam starts at the shell's top, 0.36 H + 0.3 H = 0.66 H, and shares the shell's shift.
    c.FillLine({0.48f * W + lunge * 0.5f, 0.66f * H - bob}, {0.48f * W + lunge * 0.5f, 0.1f * H - bob}, 1.5f, dark);
    c.FillEllipse(0.35f * W, 0.5f * H - bob, 0.08f * W, 0.07f * H, light);
}

// When not lying, the parts measure their height from hover, so a positive bob lowers the whole
// creature. Stage 1 of lying is drawn 0.12 H above where stage 2 rests.
void BodyPainter::Flyer(Canvas &c, const BodyEntry &body, const Pose &pose) {
    const float W = static_cast<float>(c.width()), H = static_cast<float>(c.height());
    const Rgba main = body.colour, dark = main.Scaled(60), light = main.Mix(kWhite, 40);
    if (pose.lying > 0) {
        float up = pose.lying == 1 ? 0.12f * H : 0.0f;
        c.FillPolygon({{0.45f * W, 0.1f * H + up}, {0.04f * W, 0.05f * H + up}, {0.2f * W, 0.2f * H + up}}, dark);
        c.FillPolygon({{0.55f * W, 0.1f * H + up}, {0.96f * W, 0.05f * H + up}, {0.8f * W, 0.2f * H + up}}, dark);
        c.FillEllipse(0.5f * W, 0.1f * H + up, 0.2f * W, 0.08f * H, main);
        c.FillEllipse(0.74f * W, 0.12f * H + up, 0.08f * H, 0.08f * H, light);
        return;
    }
    const float hover = 0.25f * H - pose.bob * H, lean = pose.lean * W + (pose.arm == 2 ? 0.1f * W : 0.0f);
    // One wing as seen from the front; the other mirrors it about the body's axis.
    std::vector<Point> wing =
        pose.wingsUp ? std::vector<Point>{{0.45f, hover / H + 0.4f}, {0.02f, 0.95f}, {0.2f, hover / H + 0.18f}}
                     : std::vector<Point>{{0.45f, hover / H + 0.42f},
                                          {0.06f, hover / H + 0.1f},
                                          {0.14f, hover / H - 0.02f},
                                          {0.42f, hover / H + 0.22f}};
    // Wing points are fractions, with hover divided by H to match. Mirroring turns x 0.02 into
    // 0.98, and lean is added afterwards so that both wings shift the same way. The body drawn
    // next covers their roots.
    for (bool right : {false, true}) {
        std::vector<Point> points;
        for (const Point &p : wing)
            points.push_back({(right ? 1.0f - p.x : p.x) * W + lean, p.y * H});
        c.FillPolygon(points, dark);
    }
    c.FillLine({0.5f * W + lean, hover + 0.1f * H}, {0.47f * W + lean, hover - 0.12f * H}, 0.04f * W, dark);
    c.FillEllipse(0.5f * W + lean, hover + 0.3f * H, 0.13f * W, 0.2f * H, main);
    Point head{0.52f * W + lean * 1.2f, hover + 0.58f * H};
    c.FillEllipse(head.x, head.y, 0.1f * H, 0.1f * H, light);
    c.FillEllipse(head.x + 0.04f * H, head.y + 0.02f * H, 0.02f * H + 0.5f, 0.02f * H + 0.5f, kBlack);
}

// The slab is drawn first in every case. Frame 1 of "dead" puts three shards on it and returns, so
// the whole crystal, its highlight and its cracks are skipped.
void BodyPainter::Crystal(Canvas &c, const BodyEntry &body, const std::string &clip, int frame) {
    const float W = static_cast<float>(c.width()), H = static_cast<float>(c.height());
    const Rgba main = body.colour, light = main.Mix(kWhite, 35), dark = main.Scaled(55);
    c.FillRect(0.1f * W, 0.0f, 0.9f * W, 0.08f * H, Rgba{120, 120, 130, 255});
    if (clip == "dead" && frame == 1) {
        c.FillPolygon({{0.15f * W, 0.08f * H}, {0.3f * W, 0.3f * H}, {0.45f * W, 0.08f * H}}, main);
        c.FillPolygon({{0.4f * W, 0.08f * H}, {0.55f * W, 0.4f * H}, {0.7f * W, 0.08f * H}}, light);
        c.FillPolygon({{0.62f * W, 0.08f * H}, {0.8f * W, 0.22f * H}, {0.88f * W, 0.08f * H}}, dark);
        return;
    }
    c.FillPolygon({{0.5f * W, 0.98f * H},
                   {0.95f * W, 0.68f * H},
                   {0.82f * W, 0.16f * H},
                   {0.5f * W, 0.08f * H},
                   {0.18f * W, 0.16f * H},
                   {0.05f * W, 0.68f * H}},
                  main);
    c.FillPolygon({{0.5f * W, 0.9f * H}, {0.75f * W, 0.66f * H}, {0.5f * W, 0.2f * H}, {0.28f * W, 0.62f * H}}, light);
    float glow = clip == "daiji" && frame == 1 ? 0.05f * H : 0.0f;
    c.FillEllipse(0.38f * W, 0.72f * H + glow, 0.07f * W, 0.05f * H, kWhite);
    // Reached for "dead" frames other than 1. The pieces join end to end into one crack: from
    // (0.3, 0.85) through (0.45, 0.6) and (0.6, 0.35) to (0.75, 0.1).
    if (clip == "dead")
        for (int i = 0; i < 3; ++i)
            c.FillLine({(0.3f + 0.15f * i) * W, (0.85f - 0.25f * i) * H},
                       {(0.45f + 0.15f * i) * W, (0.6f - 0.25f * i) * H}, 2.0f, dark);
    // Adds to the white tint Paint applies for the same clip. This one comes before the outline,
    // so the outline takes just the later tint.
    if (clip == "shouji")
        c.Tint(kWhite, 45);
}

Canvas BodyPainter::PaintStill(const StillEntry &still) {
    Canvas c(still.width, still.height);
    const float W = static_cast<float>(still.width), H = static_cast<float>(still.height);
    switch (still.kind) {
    case StillKind::Shadow:
        c.FillEllipse(W * 0.5f, H * 0.5f, W * 0.5f, H * 0.5f, still.colour);
        break;
    case StillKind::Ring:
        c.FillEllipse(W * 0.5f, H * 0.5f, W * 0.5f, H * 0.5f, still.colour);
        // Clears the middle, which relies on the fill overwriting pixels instead of blending. At a
        // width of 100 the band left is 14 pixels wide.
        c.FillEllipse(W * 0.5f, H * 0.5f, W * 0.36f, H * 0.36f, Rgba{0, 0, 0, 0});
        c.Outline(still.colour.Mix(kWhite, 50));
        break;
    case StillKind::Star: {
        std::vector<Point> points;
        // Four long and four short rays by exact offsets (no trigonometry).
        const float o[8][2] = {{0, 1},  {0.3f, 0.3f},   {1, 0},  {0.3f, -0.3f},
                               {0, -1}, {-0.3f, -0.3f}, {-1, 0}, {-0.3f, 0.3f}};
        // The offsets go round the centre in order, as the polygon needs. On a 100 x 100 canvas
        // the first three points are (50, 100), (65, 65) and (100, 50).
        for (int i = 0; i < 8; ++i)
            points.push_back({W * 0.5f + o[i][0] * W * 0.5f, H * 0.5f + o[i][1] * H * 0.5f});
        c.FillPolygon(points, still.colour);
        c.FillEllipse(W * 0.5f, H * 0.5f, W * 0.12f, H * 0.12f, kWhite);
        c.Outline(still.colour.Scaled(60));
        break;
    }
    }
    return c;
}

} // namespace placeholder_art
