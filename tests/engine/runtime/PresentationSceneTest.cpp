// The headless test scene: sprites, a canvas with a button, Latin and CJK texts, a filled image
// and a line, drawn offscreen and read back from the screenshot PNG at known pixels.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/PresentationFixture.h"

namespace {

using engine::Color;
using engine::PixelBuffer;

// Camera of size 5 on a 320x180 frame: 18 pixels per unit, origin at (160, 90).
constexpr float kPixelsPerUnit = 18.0f;
// Holds only for the default 320x180 frame and a camera of size 5 at the origin: 90 pixels of half
// height over 5 units give 18. The cast drops the fraction, so x = -4.8 gives 73.6 and then column
// 73.
int ScreenX(float x) {
    return static_cast<int>(160.0f + x * kPixelsPerUnit);
}
// Rows grow upwards, as world y does: y = 2 is row 126, above the middle row 90.
int ScreenY(float y) {
    return static_cast<int>(90.0f + y * kPixelsPerUnit);
}

// Alpha is left out, so comparisons see colour only. The result is a std::string, which makes a
// comparison with a literal go by content and not by pointer.
std::string Hex(uint32_t p) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02x%02x%02x", PixelBuffer::R(p), PixelBuffer::G(p), PixelBuffer::B(p));
    return buf;
}

// The key is the path of the picture under the assets folder without its extension. The component
// is returned so that a test can go on to set its tint, flip or rotation.
engine::SpriteRenderer *AddSprite(engine::Scene &scene, const std::string &name, const std::string &key, float x,
                                  float y, int order = 0) {
    engine::GameObject *go = scene.CreateObject(name);
    go->transform()->SetPosition({x, y, 0});
    auto *sr = go->AddComponent<engine::SpriteRenderer>();
    sr->sprite = key;
    sr->sortingOrder = order;
    return sr;
}

// The upper bounds are exclusive. The predicate is a plain function pointer, so a lambda passed
// here must not capture anything.
int CountMatching(const PixelBuffer &img, int x0, int y0, int x1, int y1, bool (*pred)(uint32_t)) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            n += pred(img.GetPixel(x, y)) ? 1 : 0;
    return n;
}

class PresentationSceneTest : public ::testing::Test {
protected:
    test::PresentationFixture f;
};

TEST_F(PresentationSceneTest, TestSceneRendersToPngWithKnownPixels) {
    f.WritePng("Tex/red", 200, 200, Color::Red());
    f.WritePng("Tex/green", 200, 200, Color::Green());
    f.WritePng("Tex/grey", 200, 200, Color(0.25f, 0.25f, 0.25f));
    f.MakeCamera();
    // A 200-pixel picture covers 2 units. Red therefore spans x -5 to -3 and green -4 to -2; they
    // share -4 to -3, where the sorting order decides which one shows.
    AddSprite(f.scene(), "Red", "Tex/red", -4, 2, 0);
    AddSprite(f.scene(), "Green", "Tex/green", -3, 2, 1);
    // A tint above 1 must brighten: 0.25 is stored as 64 of 255, and three times that is 192, the
    // c0 expected below.
    AddSprite(f.scene(), "Bright", "Tex/grey", 4, 2)->color = Color(3, 3, 3, 1);

    engine::GameObject *lineObject = f.scene().CreateObject("Line");
    auto *line = lineObject->AddComponent<engine::LineRenderer>();
    line->positions = {{-4, -3, 0}, {4, -3, 0}};
    // 0.3 units are 5.4 pixels, thick enough that the probe on the line's middle row doesn't
    // depend on edge rounding.
    line->startWidth = line->endWidth = 0.3f;
    line->startColor = line->endColor = Color(1, 1, 0, 1);

    engine::Canvas *canvas = f.MakeCanvas();
    engine::Transform *root = canvas->transform();
    // Canvas positions count from the middle of the frame, one unit to a pixel. This button covers
    // columns 120 to 200 and rows 115 to 145, so its probe at (130, 140) lies inside, near the
    // upper left corner.
    engine::Image *buttonImage = f.MakeImage(root, "PlayButton", 0, 40, 80, 30, Color::Blue());
    buttonImage->gameObject()->AddComponent<engine::Button>();
    auto makeText = [&](const std::string &name, const std::string &content, float x, float y) {
        engine::GameObject *go = f.scene().CreateObjectWithTransform<engine::RectTransform>(name, root);
        // The downcast holds because the object was created with a RectTransform as its transform.
        auto *rt = static_cast<engine::RectTransform *>(go->transform());
        rt->sizeDelta = {120, 30};
        rt->SetAnchoredPosition({x, y});
        auto *text = go->AddComponent<engine::Text>();
        text->text = content;
        text->fontSize = 20;
        text->alignment = engine::TextAnchor::MiddleCenter;
        return text;
    };
    makeText("Latin", "Hello", -90, -10);
    makeText("Cjk", "你好世界", 90, -10);
    engine::Image *filled = f.MakeImage(root, "Cooldown", 0, -40, 40, 40, Color::White());
    filled->type = engine::ImageType::Filled;
    filled->fillMethod = engine::FillMethod::Radial360;
    filled->fillOrigin = 0;
    // The image covers columns 140 to 180 and rows 30 to 70. A quarter fill from origin 0 must
    // take the lower left quadrant, so (150, 40) is white while (170, 60) shows the background.
    filled->SetFillAmount(0.25f);

    std::filesystem::path png = f.assets().path() / "shot.png";
    // The request has to come before the frames run, since the file is expected to exist once both
    // are done.
    f.presentation().render->RequestScreenshot(png, 2, false);
    f.Frame(2);
    ASSERT_TRUE(f.presentation().render->screenshotWritten());
    std::optional<PixelBuffer> loaded = PixelBuffer::LoadPng(png);
    ASSERT_TRUE(loaded);
    const PixelBuffer &img = *loaded;
    ASSERT_EQ(img.width(), 320);
    ASSERT_EQ(img.height(), 180);

    struct Probe {
        const char *name;
        int x, y;
        const char *rgb;
    };
    const Probe probes[] = {
        {"background", 5, 5, "000000"},
        {"red sprite left of the overlap", ScreenX(-4.8f), ScreenY(2), "ff0000"},
        {"green sprite drawn over red (higher order)", ScreenX(-3.5f), ScreenY(2), "00ff00"},
        {"grey sprite brightened three times", ScreenX(4), ScreenY(2), "c0c0c0"},
        {"line", 160, ScreenY(-3), "ffff00"},
        {"button", 160 - 30, 90 + 40 + 10, "0000ff"},
        {"filled quadrant of the cooldown image", 160 - 10, 90 - 40 - 10, "ffffff"},
        {"empty quadrant of the cooldown image", 160 + 10, 90 - 40 + 10, "000000"},
    };
    for (const Probe &p : probes) {
        SCOPED_TRACE(p.name);
        EXPECT_EQ(Hex(img.GetPixel(p.x, p.y)), p.rgb);
    }
    auto bright = [](uint32_t p) {
        return PixelBuffer::R(p) > 128 && PixelBuffer::G(p) > 128 && PixelBuffer::B(p) > 128;
    };
    // The box is the Latin text's own rectangle: centred at (70, 80) and 120 by 30, it covers
    // columns 10 to 130 and rows 65 to 95. Counting bright pixels shows that glyphs were drawn
    // without tying the test to their exact shapes.
    EXPECT_GT(CountMatching(img, 160 - 150, 90 - 25, 160 - 30, 90 + 5, bright), 20) << "Latin text";
    EXPECT_GT(CountMatching(img, 160 + 30, 90 - 25, 160 + 150, 90 + 5, bright), 40) << "CJK text";

    // The screenshot is the frame as drawn.
    PixelBuffer frame = f.presentation().render->CaptureFrame();
    // No frame runs between the screenshot and this capture, so the two must agree in every pixel.
    EXPECT_EQ(frame.pixels(), img.pixels());
}

TEST_F(PresentationSceneTest, SpriteTransformsFlipAndSpinAboutY) {
    // Left half red, right half blue: flipping shows blue on the left.
    PixelBuffer half(200, 200, PixelBuffer::Pack(255, 0, 0));
    for (int y = 0; y < 200; ++y)
        for (int x = 100; x < 200; ++x)
            half.SetPixel(x, y, PixelBuffer::Pack(0, 0, 255));
    // Saved straight into the assets folder, which makes its sprite key plain "halves".
    half.SavePng(f.assets().path() / "halves.png");
    f.MakeCamera();
    engine::SpriteRenderer *plain = AddSprite(f.scene(), "Plain", "halves", -4, 0);
    engine::SpriteRenderer *flipped = AddSprite(f.scene(), "Flipped", "halves", 0, 0);
    flipped->flipX = true;
    engine::SpriteRenderer *spun = AddSprite(f.scene(), "Spun", "halves", 4, 0);
    spun->transform()->SetLocalEulerAngles({0, 60, 0});
    (void)plain;
    f.Frame();
    PixelBuffer img = f.presentation().render->CaptureFrame();
    // Each sprite is 2 units wide, so half a unit either side of its centre falls in the middle of
    // one colour. The plain sprite gives the red-then-blue order that the flipped one must
    // reverse.
    EXPECT_EQ(Hex(img.GetPixel(ScreenX(-4.5f), 90)), "ff0000");
    EXPECT_EQ(Hex(img.GetPixel(ScreenX(-3.5f), 90)), "0000ff");
    EXPECT_EQ(Hex(img.GetPixel(ScreenX(-0.5f), 90)), "0000ff");
    EXPECT_EQ(Hex(img.GetPixel(ScreenX(0.5f), 90)), "ff0000");
    // 36 pixels wide unrotated; cos 60° halves it.
    int covered = 0;
    // The range of 72 columns is centred on the spun sprite and starts right of the flipped one,
    // which ends at column 178, so only the spun sprite is counted.
    for (int x = ScreenX(2); x < ScreenX(6); ++x)
        covered += img.GetPixel(x, 90) != PixelBuffer::Pack(0, 0, 0) ? 1 : 0;
    EXPECT_NEAR(covered, 18, 1);
}

TEST_F(PresentationSceneTest, MissingSpriteDrawsPlaceholderAndLogsOnce) {
    f.MakeCamera();
    AddSprite(f.scene(), "Ghost", "Tex/does_not_exist", 0, 0);
    AddSprite(f.scene(), "Ghost2", "Tex/does_not_exist", 3, 0);
    // Capturing starts before the first frame. Two sprites share the missing key and three frames
    // run, so a message per sprite or per frame would push the count above one.
    engine::LogCapture log;
    f.Frame(3);
    EXPECT_EQ(log.CountContaining("Tex/does_not_exist"), 1) << log.Dump();
    PixelBuffer img = f.presentation().render->CaptureFrame();
    // The placeholder is a magenta box of one unit; its key label sits in the middle.
    uint32_t p = img.GetPixel(ScreenX(-0.4f), ScreenY(0.4f));
    // The probe at (152, 97) is near the upper left corner of a box spanning columns 151 to 169,
    // clear of the label.
    EXPECT_GT(PixelBuffer::R(p), 200);
    EXPECT_LT(PixelBuffer::G(p), 40);
    EXPECT_GT(PixelBuffer::B(p), 200);
}

TEST_F(PresentationSceneTest, RichTextColourTagsColourTheirRun) {
    engine::Canvas *canvas = f.MakeCanvas();
    engine::GameObject *go = f.scene().CreateObjectWithTransform<engine::RectTransform>("Rich", canvas->transform());
    static_cast<engine::RectTransform *>(go->transform())->sizeDelta = {300, 60};
    auto *text = go->AddComponent<engine::Text>();
    text->text = "<color=red>RRRR</color>WWWW";
    text->fontSize = 30;
    text->alignment = engine::TextAnchor::MiddleCenter;
    f.Frame();
    PixelBuffer img = f.presentation().render->CaptureFrame();
    // The starting extremes lie outside the 320 columns, so the first matching pixel replaces
    // them. With no match at all the final order check would still pass, which is why both counts
    // are checked first.
    int red = 0, white = 0, redMaxX = -1, whiteMinX = 1000;
    for (int y = 60; y < 120; ++y)
        for (int x = 0; x < 320; ++x) {
            uint32_t p = img.GetPixel(x, y);
            // The strict limits leave out blended pixels at glyph edges, which belong to neither
            // colour.
            if (PixelBuffer::R(p) > 200 && PixelBuffer::G(p) < 60 && PixelBuffer::B(p) < 60) {
                ++red;
                redMaxX = std::max(redMaxX, x);
            }
            if (PixelBuffer::R(p) > 200 && PixelBuffer::G(p) > 200 && PixelBuffer::B(p) > 200) {
                ++white;
                whiteMinX = std::min(whiteMinX, x);
            }
        }
    EXPECT_GT(red, 30);
    EXPECT_GT(white, 30);
    EXPECT_LT(redMaxX, whiteMinX) << "the tagged run is red, the rest keeps the text colour";
}

TEST(FontLibraryTest, CjkAndCyrillicHaveGlyphsAndWrapping) {
    engine::FontLibrary fonts(nullptr);
    ASSERT_TRUE(fonts.hasLatin());
    ASSERT_TRUE(fonts.hasCjk());
    engine::TextStyle style;
    style.pixelSize = 20;
    struct Row {
        const char *name;
        const char *text;
    };
    const Row rows[] = {
        {"Chinese", "你好世界"}, {"Japanese", "こんにちは"}, {"Korean", "안녕하세요"}, {"Cyrillic", "Привет"}};
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        PixelBuffer img = fonts.Render(r.text, style);
        ASSERT_FALSE(img.empty());
        int inked = 0;
        // Ink is judged by alpha, so the text colour plays no part.
        for (uint32_t p : img.pixels())
            inked += PixelBuffer::A(p) > 128 ? 1 : 0;
        EXPECT_GT(inked, 40);
    }
    // The same style is used from here on, so the size stays 20 and only the wrapping is new.
    style.wrapWidth = 50;
    auto [w, h] = fonts.Measure("one two three four", style);
    EXPECT_LE(w, 50);
    auto [w1, h1] = fonts.Measure("one", style);
    // A single short word gives the height of one line; four words within 50 pixels must take at
    // least three such lines.
    EXPECT_GE(h, 3 * h1);
    // These twelve characters have no spaces, so staying within the width requires breaks between
    // characters.
    auto [cw, ch] = fonts.Measure("你好世界你好世界你好世界", style);
    EXPECT_LE(cw, 50);
    EXPECT_GT(ch, h1);
}

} // namespace
