// A radial fill draws the swept part of its image from each origin, both ways round and
// mirrored, textured or plain, small ones included (SDL's software fans dropped small textured
// ones), within the batch of the copies around it.
#include <gtest/gtest.h>

#include "engine/render/PixelBuffer.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/PresentationFixture.h"

namespace {

using engine::Color;
using engine::PixelBuffer;

TEST(RadialFillTest, AQuarterFillCoversTheQuadrantItSweeps) {
    // Quadrants of the 60x30 image around the screen centre: lower-left, lower-right,
    // upper-right, upper-left.
    enum Quadrant { LowerLeft, LowerRight, UpperRight, UpperLeft };
    struct Row {
        const char *name;
        int origin;
        bool clockwise;
        bool mirrored;
        const char *sprite;
        Quadrant filled;
    };
    const Row rows[] = {
        {"from the bottom, counterclockwise", 0, false, false, "Tex/white", LowerRight},
        {"from the bottom, clockwise", 0, true, false, "Tex/white", LowerLeft},
        {"from the right, counterclockwise", 1, false, false, "Tex/white", UpperRight},
        {"from the right, clockwise", 1, true, false, "Tex/white", LowerRight},
        {"from the top, counterclockwise", 2, false, false, "", UpperLeft},
        {"from the top, clockwise", 2, true, false, "", UpperRight},
        {"from the left, counterclockwise", 3, false, false, "Tex/white", LowerLeft},
        {"from the left, clockwise", 3, true, false, "Tex/white", UpperLeft},
        {"mirrored, from the bottom, counterclockwise", 0, false, true, "Tex/white", LowerLeft},
        {"mirrored, from the right, clockwise", 1, true, true, "", LowerLeft},
    };
    const int probes[4][2] = {{-15, -7}, {15, -7}, {15, 7}, {-15, 7}};
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        test::PresentationFixture f;
        f.WritePng("Tex/white", 8, 8, Color::White());
        f.MakeCamera();
        engine::Canvas *canvas = f.MakeCanvas();
        // Plain copies before and after, so the fill is drawn between batched copies.
        f.MakeImage(canvas->transform(), "Before", -120, 60, 20, 20, Color::Blue())->sprite = "Tex/white";
        engine::Image *fill = f.MakeImage(canvas->transform(), "Cooldown", 0, 0, 60, 30, Color(0.2f, 1.0f, 0.4f, 1.0f));
        f.MakeImage(canvas->transform(), "After", 120, 60, 20, 20, Color::Red())->sprite = "Tex/white";
        fill->sprite = row.sprite;
        fill->type = engine::ImageType::Filled;
        fill->fillOrigin = row.origin;
        fill->fillClockwise = row.clockwise;
        fill->SetFillAmount(0.25f);
        if (row.mirrored)
            fill->rectTransform()->SetLocalScale({-1, 1, 1});
        f.Frame(2);
        PixelBuffer frame = f.presentation().render->CaptureFrame();
        ASSERT_EQ(frame.width(), 320);
        for (int q = 0; q < 4; ++q) {
            SCOPED_TRACE(q);
            uint32_t p = frame.GetPixel(160 + probes[q][0], 90 + probes[q][1]);
            EXPECT_EQ(PixelBuffer::G(p) > 200, q == row.filled);
        }
        EXPECT_GT(PixelBuffer::B(frame.GetPixel(160 - 120, 90 + 60)), 200);
        EXPECT_GT(PixelBuffer::R(frame.GetPixel(160 + 120, 90 + 60)), 200);
    }
}

} // namespace
