/*
 * Checks how an image is cut into pieces for the sliced and tiled types, at three levels. The
 * first test calls Image::SlicePieces directly and compares its rectangles with hand-written ones.
 * The second saves small PNG sprites, draws them through the presentation fixture and probes
 * pixels of the captured frame. The third hangs a mesh effect on an image and compares the mesh it
 * receives with what SlicePieces returns for the same rectangle, so it relies on the first test to
 * pin the geometry itself.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/BaseMeshEffect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIMesh.h"
#include "support/PresentationFixture.h"

namespace {

using engine::Image;
using engine::PixelBuffer;
using engine::Rect;

// Compares with a tolerance because shrunken borders and uv values multiplied back to pixels pick
// up float rounding, so exact equality could fail on correct rectangles.
bool Same(const Rect &a, const Rect &b) {
    auto near = [](float x, float y) { return std::abs(x - y) < 1e-4f; };
    return near(a.x, b.x) && near(a.y, b.y) && near(a.width, b.width) && near(a.height, b.height);
}

// Keeps a copy of the mesh it is handed.
class MeshTap : public engine::BaseMeshEffect {
public:
    engine::UIMesh mesh;
    // The argument is only a reference lent for the call, so the mesh is copied for the test to
    // read once the frame is over.
    void ModifyMesh(engine::UIMesh &m) override { mesh = m; }
};

// Where the pieces go and which part of the sprite each shows.
TEST(SlicedImageTest, PiecesKeepTheCornersAndStretchOrRepeatTheRest) {
    // With borders of 2 on all sides this sprite has a 2 x 2 centre, so its columns and rows begin
    // at 0, 2 and 4.
    const Rect sprite(0, 0, 6, 6);
    struct Case {
        const char *name;
        Rect target;
        // The first and third values are border widths along x, the second and fourth border
        // heights along y. For the 2 wide target with {2, 1, 2, 1}, the side borders need 2 + 2 =
        // 4, so both are halved to 1. Their sources stay 2 wide, and the middle column, left with
        // no width, yields no pieces.
        std::vector<float> border;
        bool tiled;
        // Order matters, since pieces are compared index by index: rows go from low y to high y,
        // and within a row from low x to high x. In the bordered tiled case the 9 wide target
        // leaves 9 - 4 = 5 for the middle, filled by tiles of 2, 2 and 1, while the height of 4 is
        // used up by the borders, so there is no middle row.
        std::vector<Image::Piece> want;
    } cases[] = {
        {"sliced: corners kept, edges and centre stretched",
         Rect(10, 20, 30, 12),
         {2, 2, 2, 2},
         false,
         {{Rect(10, 20, 2, 2), Rect(0, 0, 2, 2)},
          {Rect(12, 20, 26, 2), Rect(2, 0, 2, 2)},
          {Rect(38, 20, 2, 2), Rect(4, 0, 2, 2)},
          {Rect(10, 22, 2, 8), Rect(0, 2, 2, 2)},
          {Rect(12, 22, 26, 8), Rect(2, 2, 2, 2)},
          {Rect(38, 22, 2, 8), Rect(4, 2, 2, 2)},
          {Rect(10, 30, 2, 2), Rect(0, 4, 2, 2)},
          {Rect(12, 30, 26, 2), Rect(2, 4, 2, 2)},
          {Rect(38, 30, 2, 2), Rect(4, 4, 2, 2)}}},
        {"sliced, smaller than the borders: the borders shrink in proportion",
         Rect(0, 0, 2, 6),
         {2, 1, 2, 1},
         false,
         {{Rect(0, 0, 1, 1), Rect(0, 0, 2, 1)},
          {Rect(1, 0, 1, 1), Rect(4, 0, 2, 1)},
          {Rect(0, 1, 1, 4), Rect(0, 1, 2, 4)},
          {Rect(1, 1, 1, 4), Rect(4, 1, 2, 4)},
          {Rect(0, 5, 1, 1), Rect(0, 5, 2, 1)},
          {Rect(1, 5, 1, 1), Rect(4, 5, 2, 1)}}},
        {"tiled without a border: whole tiles, the last one cut with its source",
         Rect(0, 0, 14, 6),
         {},
         true,
         {{Rect(0, 0, 6, 6), Rect(0, 0, 6, 6)},
          {Rect(6, 0, 6, 6), Rect(0, 0, 6, 6)},
          {Rect(12, 0, 2, 6), Rect(0, 0, 2, 6)}}},
        {"tiled with a border: corners kept, the middle repeated",
         Rect(0, 0, 9, 4),
         {2, 2, 2, 2},
         true,
         {{Rect(0, 0, 2, 2), Rect(0, 0, 2, 2)},
          {Rect(2, 0, 2, 2), Rect(2, 0, 2, 2)},
          {Rect(4, 0, 2, 2), Rect(2, 0, 2, 2)},
          {Rect(6, 0, 1, 2), Rect(2, 0, 1, 2)},
          {Rect(7, 0, 2, 2), Rect(4, 0, 2, 2)},
          {Rect(0, 2, 2, 2), Rect(0, 4, 2, 2)},
          {Rect(2, 2, 2, 2), Rect(2, 4, 2, 2)},
          {Rect(4, 2, 2, 2), Rect(2, 4, 2, 2)},
          {Rect(6, 2, 1, 2), Rect(2, 4, 1, 2)},
          {Rect(7, 2, 2, 2), Rect(4, 4, 2, 2)}}},
        {"borders over the whole height: the near border's last line fills the gap",
         Rect(0, 0, 6, 10),
         {0, 3, 0, 3},
         false,
         {{Rect(0, 0, 6, 3), Rect(0, 0, 6, 3)},
          {Rect(0, 3, 6, 4), Rect(0, 2, 6, 1)},
          {Rect(0, 7, 6, 3), Rect(0, 3, 6, 3)}}},
        {"the same tiled: the stand-in line is stretched, not repeated",
         Rect(0, 0, 6, 10),
         {0, 3, 0, 3},
         true,
         {{Rect(0, 0, 6, 3), Rect(0, 0, 6, 3)},
          {Rect(0, 3, 6, 4), Rect(0, 2, 6, 1)},
          {Rect(0, 7, 6, 3), Rect(0, 3, 6, 3)}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Image::Piece> got = Image::SlicePieces(c.target, sprite, c.border, c.tiled);
        // Stops here on a mismatch, because the loop below indexes the expected list by the
        // positions of the returned one. It also catches empty pieces that should have been left
        // out.
        ASSERT_EQ(got.size(), c.want.size());
        for (size_t i = 0; i < got.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_TRUE(Same(got[i].target, c.want[i].target));
            EXPECT_TRUE(Same(got[i].source, c.want[i].source));
        }
    }
    // A tiny sprite over a huge rectangle stops at the cap.
    EXPECT_EQ(Image::SlicePieces(Rect(0, 0, 10000, 10000), Rect(0, 0, 1, 1), {}, true).size(), Image::kMaxPieces);
}

// On screen: a 6 x 6 sprite with red corners, green edges and a blue centre over a wide rectangle.
TEST(SlicedImageTest, DrawsCornersAtTheirSizeAndTheCentreStretchedOrTiled) {
    test::PresentationFixture f;
    PixelBuffer sprite(6, 6, 0);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 6; ++x) {
            // Two pixels on each side count as edge, matching the border of 2 set on the image
            // below. The pattern is the same when flipped along x or y, so the probes don't depend
            // on the order of the rows in the PNG.
            bool edgeX = x < 2 || x >= 4, edgeY = y < 2 || y >= 4;
            sprite.SetPixel(x, y,
                            edgeX && edgeY   ? PixelBuffer::Pack(255, 0, 0)
                            : edgeX || edgeY ? PixelBuffer::Pack(0, 255, 0)
                                             : PixelBuffer::Pack(0, 0, 255));
        }
    ASSERT_TRUE(sprite.SavePng(f.assets().path() / "nine.png"));
    PixelBuffer stripes(4, 4, 0);
    // Two red columns then two blue ones, so both the start and the middle of a repeated tile can
    // be recognised.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            stripes.SetPixel(x, y, x < 2 ? PixelBuffer::Pack(255, 0, 0) : PixelBuffer::Pack(0, 0, 255));
    ASSERT_TRUE(stripes.SavePng(f.assets().path() / "stripes.png"));

    engine::Canvas *canvas = f.MakeCanvas();
    // Centred at (160, 90) of the 320 x 180 frame: the sliced one spans x 130..190, y 60..80.
    Image *sliced = f.MakeImage(canvas->transform(), "Sliced", 0, -20, 60, 20);
    sliced->sprite = "nine";
    sliced->type = engine::ImageType::Sliced;
    // Plain scaling would stretch the 60 x 20 image ten times along x, making the red corner 20
    // pixels wide. With the border it ends after 2, which is why the probes at 131 and 132 expect
    // different colours.
    sliced->border = {2, 2, 2, 2};
    // The tiled one spans x 150..170, y 100..104.
    Image *tiled = f.MakeImage(canvas->transform(), "Tiled", 0, 12, 20, 4);
    tiled->sprite = "stripes";
    // A width of 20 holds five whole tiles of 4. The fifth starts at 150 + 4 x 4 = 166 and turns
    // blue at 168.
    tiled->type = engine::ImageType::Tiled;
    f.Frame();
    PixelBuffer img = f.presentation().render->CaptureFrame();
    // Masks off the top byte, the alpha, so only the colour is compared.
    auto rgb = [&](int x, int y) { return img.GetPixel(x, y) & 0xffffffu; };
    struct Probe {
        const char *name;
        int x, y;
        uint32_t want;
    } probes[] = {
        {"lower-left corner", 130, 60, 0xff0000u},
        {"corner keeps 2 px", 131, 61, 0xff0000u},
        {"bottom edge after it", 132, 60, 0x00ff00u},
        {"upper-right corner", 189, 79, 0xff0000u},
        {"left edge", 130, 70, 0x00ff00u},
        {"centre stretched", 160, 70, 0x0000ffu},
        {"centre near the edge", 132, 62, 0x0000ffu},
        {"tile 1 red", 150, 101, 0xff0000u},
        {"tile 1 blue", 152, 101, 0x0000ffu},
        {"tile 2 red", 154, 101, 0xff0000u},
        {"tile 5 red", 166, 101, 0xff0000u},
        {"tile 5 blue", 168, 101, 0x0000ffu},
    };
    for (const Probe &p : probes) {
        SCOPED_TRACE(p.name);
        EXPECT_EQ(rgb(p.x, p.y), p.want);
    }
}

// Under a mesh effect the image is drawn from its mesh: one quad per piece, each over its part of
// the texture (uv with the lower-left origin).
TEST(SlicedImageTest, AMeshEffectGetsOneQuadPerPiece) {
    test::PresentationFixture f;
    // One flat colour is enough, as this test looks at positions and uv, not at pixels. The 6 x 6
    // size does matter: the source rectangle and the uv scaling below both use it.
    ASSERT_TRUE(PixelBuffer(6, 6, PixelBuffer::Pack(0, 0, 255)).SavePng(f.assets().path() / "nine.png"));
    engine::Canvas *canvas = f.MakeCanvas();
    struct Case {
        const char *name;
        engine::ImageType type;
        std::vector<float> border;
        float width, height;
        // Written by hand so the count doesn't rest on SlicePieces alone. The sliced border leaves
        // a centre of 2 x 2, giving 3 x 3 = 9 pieces; the tiled width of 15 splits into 6 + 6 + 3,
        // giving 3.
        size_t pieces;
    } cases[] = {
        {"sliced", engine::ImageType::Sliced, {2, 1, 2, 3}, 40, 20, 9},
        {"tiled", engine::ImageType::Tiled, {}, 15, 6, 3},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Image *image = f.MakeImage(canvas->transform(), c.name, 0, 0, c.width, c.height);
        image->sprite = "nine";
        image->type = c.type;
        image->border = c.border;
        // The effect has to be on the object before the frame runs, since that is when it is
        // handed the mesh.
        MeshTap *tap = image->gameObject()->AddComponent<MeshTap>();
        f.Frame();
        auto *rt = dynamic_cast<engine::RectTransform *>(image->transform());
        ASSERT_NE(rt, nullptr);
        // Uses the transform's own rect, so the vertex positions are expected in that same local
        // space rather than in screen pixels.
        std::vector<Image::Piece> pieces =
            Image::SlicePieces(rt->rect(), Rect(0, 0, 6, 6), c.border, c.type == engine::ImageType::Tiled);
        ASSERT_EQ(pieces.size(), c.pieces);
        // Must hold before the loop reads four vertices per piece; the six indices per piece are
        // its two triangles.
        ASSERT_EQ(tap->mesh.vertices.size(), pieces.size() * 4);
        EXPECT_EQ(tap->mesh.indices.size(), pieces.size() * 6);
        EXPECT_NE(tap->mesh.texture, nullptr);
        for (size_t i = 0; i < pieces.size(); ++i) {
            SCOPED_TRACE(i);
            // Vertices 0 and 2 of a quad are its lower-left and upper-right corners, so these two
            // are enough to rebuild both rectangles.
            const engine::UIVertex &low = tap->mesh.vertices[i * 4], &high = tap->mesh.vertices[i * 4 + 2];
            EXPECT_TRUE(Same(Rect(low.position.x, low.position.y, high.position.x - low.position.x,
                                  high.position.y - low.position.y),
                             pieces[i].target));
            // Multiplying uv by the sprite's 6 pixels turns it back into a source rectangle. The
            // last tile, cut to 3 wide, has u from 0 to 0.5, which gives a width of 3.
            EXPECT_TRUE(Same(Rect(low.uv.x * 6, low.uv.y * 6, (high.uv.x - low.uv.x) * 6, (high.uv.y - low.uv.y) * 6),
                             pieces[i].source));
        }
        // The cases share one canvas, so the finished image is switched off before the next one is
        // drawn.
        image->gameObject()->SetActive(false);
    }
}

} // namespace
