// Toggles, sliders and bitmap-font texts.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/BitmapFont.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/RenderSystem.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/BitmapText.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "support/PresentationFixture.h"

namespace {

using engine::Color;
using engine::PixelBuffer;

class ControlsTest : public ::testing::Test {
protected:
    void SetUp() override { canvas = f.MakeCanvas(); }
    test::PresentationFixture f;
    engine::Canvas *canvas = nullptr;
};

TEST_F(ControlsTest, ToggleGroupKeepsOneOn) {
    auto *group = f.scene().CreateObject("Group")->AddComponent<engine::ToggleGroup>();
    std::vector<engine::Toggle *> toggles;
    std::vector<std::string> changes;
    for (int i = 0; i < 3; ++i) {
        // The toggles are centred at screen x 60, 160 and 260 and are 40 wide, so a tap at 160 can
        // only hit the middle one.
        engine::Image *img = f.MakeImage(canvas->transform(), "T" + std::to_string(i),
                                         -100.0f + 100.0f * static_cast<float>(i), 0, 40, 40);
        auto *t = img->gameObject()->AddComponent<engine::Toggle>();
        t->SetGroup(group);
        // The index is captured by value because each listener outlives its loop step; the shared
        // list records the order across all three toggles.
        t->onValueChanged.AddListener(
            [&changes, i](bool on) { changes.push_back(std::to_string(i) + (on ? "+" : "-")); });
        toggles.push_back(t);
    }
    toggles[0]->SetIsOn(true);
    int64_t at = f.nextFrame();
    // A tap presses in one frame and releases in the next, so starting the second one three frames
    // later keeps the two clicks apart. Six frames cover both.
    f.input().Tap(at, {160, 90}).Tap(at + 3, {160, 90});
    f.Frame(6);
    // The group turns the old toggle off before the new one reports on, hence "0-" ahead of "1+".
    EXPECT_EQ(changes, (std::vector<std::string>{"0+", "0-", "1+"}))
        << "a second click on the one that is on changes nothing";
    EXPECT_TRUE(toggles[1]->isOn);
    // Without this the group keeps its last toggle on, as the second tap has just shown.
    group->allowSwitchOff = true;
    toggles[1]->SetIsOn(false);
    EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(ControlsTest, SliderFollowsThePointerAndMovesItsFill) {
    // Centred on a 320-wide screen, the bar runs from x = 60 to x = 260, so 20 pixels are worth
    // one unit of value.
    engine::Image *bar = f.MakeImage(canvas->transform(), "Bar", 0, 0, 200, 20);
    auto *slider = bar->gameObject()->AddComponent<engine::Slider>();
    engine::GameObject *fillObject =
        f.scene().CreateObjectWithTransform<engine::RectTransform>("Fill", bar->transform());
    auto *fill = static_cast<engine::RectTransform *>(fillObject->transform());
    // With no size of its own, the fill takes its width entirely from its anchors, which the
    // slider moves.
    fill->sizeDelta = {0, 0};
    slider->fillRect = fill;
    slider->maxValue = 10;
    slider->wholeNumbers = true;
    // Starts outside the slider's range, so it can't be mistaken for a reported value.
    float heard = -1;
    slider->onValueChanged.AddListener([&heard](float v) { heard = v; });
    int64_t at = f.nextFrame();
    f.input().Drag(at, {60, 90}, {260, 90}, 2);
    // After two frames the pointer has made one of its two steps and is at x = 160: (160 - 60) /
    // 200 * 10 = 5.
    f.Frame(2);
    EXPECT_FLOAT_EQ(slider->value, 5.0f) << "dragged halfway";
    f.Frame(3);
    EXPECT_FLOAT_EQ(slider->value, 10.0f);
    EXPECT_FLOAT_EQ(heard, 10.0f);
    slider->SetValue(3);
    // 3 of 10 puts the right anchor at 0.3, and 0.3 of the 200-wide bar is 60. Setting the value
    // from code must move the fill as a drag does.
    EXPECT_FLOAT_EQ(fill->anchorMax.x, 0.3f);
    EXPECT_FLOAT_EQ(fill->rect().width, 60.0f);
}

TEST_F(ControlsTest, BitmapTextDrawsGlyphsFromTheAtlas) {
    // Atlas: glyph "1" is a red 8x16 block, "2" a green one.
    PixelBuffer atlas(16, 16, 0);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            atlas.SetPixel(x, y, x < 8 ? PixelBuffer::Pack(255, 0, 0) : PixelBuffer::Pack(0, 255, 0));
    atlas.SavePng(f.assets().path() / "atlas.png");
    // Glyph keys are character codes: 49 is "1", 50 is "2". Entry 51 starts at x = 99, outside the
    // 16-pixel atlas, and must be skipped without losing the rest of the font.
    f.assets().Write("digits.json", R"({"atlas": "atlas", "size": 16, "lineHeight": 16,
        "glyphs": {"49": [0, 0, 8, 16, 0, 0, 10], "50": [8, 0, 8, 16, 0, 0, 10], "51": [99, 0, 8, 16, 0, 0, 10]}})");
    engine::GameObject *go = f.scene().CreateObjectWithTransform<engine::RectTransform>("Damage", canvas->transform());
    static_cast<engine::RectTransform *>(go->transform())->sizeDelta = {100, 40};
    auto *label = go->AddComponent<engine::BitmapText>();
    label->font = "digits";
    label->text = "12";
    label->fontSize = 32;
    // Has to exist before the frame, because the font is loaded during it and the skipped glyph is
    // logged then. The text never uses that glyph, so the message comes from loading.
    engine::LogCapture log;
    f.Frame();
    EXPECT_TRUE(log.Contains("glyph 51 skipped")) << log.Dump();
    PixelBuffer img = f.presentation().render->CaptureFrame();
    // Twice the font size: glyphs 16 wide, advancing 20; the line (36 wide) is centred.
    EXPECT_EQ(img.GetPixel(160 - 18 + 8, 90) & 0xffffffu, 0xff0000u);
    EXPECT_EQ(img.GetPixel(160 - 18 + 20 + 8, 90) & 0xffffffu, 0x00ff00u);
    EXPECT_EQ(img.GetPixel(160 - 18 + 17, 90) & 0xffffffu, 0u) << "the gap between advance and glyph";
}

TEST(BitmapFontTest, MalformedFontsAreRefusedWithTheirPath) {
    test::TestEngine te;
    struct Row {
        const char *name;
        const char *json;
        const char *error;
    };
    const Row rows[] = {
        {"not json", "{", "not a JSON object: fonts/bad"},
        {"no atlas", R"({"glyphs": {}})", "has no atlas: fonts/bad"},
        {"missing atlas", R"({"atlas": "nope", "glyphs": {}})", "atlas missing: fonts/bad"},
        {"no glyph table", R"({"atlas": "atlas"})", "has no glyph table: fonts/bad"},
    };
    // The row without a glyph table must get past the atlas check to reach its own error, so this
    // atlas has to exist.
    PixelBuffer(4, 4).SavePng(te.assetDir().path() / "atlas.png");
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        te.assetDir().Write("fonts/bad.json", r.json);
        // Every row reuses one path, so anything kept from the previous row must go before the
        // rewritten file is loaded.
        te.engine().assets().UnloadUnused();
        // A new capture for each row keeps an earlier row's message from satisfying this check.
        engine::LogCapture log;
        EXPECT_FALSE(te.engine().assets().Load<engine::BitmapFont>("fonts/bad"));
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, r.error)) << log.Dump();
    }
}

} // namespace
