// The UI kit laid out on one sheet as the screens will use it: sliced panels, buttons in their
// three looks, tabs, bars, slots, stars, locks, currency icons, talent stones and the title logo.
// With QUILLON_SCREENSHOT_DIR set it writes the sheet there as ui_kit.png.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/AssetStore.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "support/GameFixture.h"
#include "support/PresentationFixture.h"

namespace {

// Positions have y pointing up. The panel at (-440, 110) with size 320 x 180 covers x 40 to 360
// and y 380 to 560 on the 1280 x 720 sheet, counted from the lower-left corner.
struct Piece {
    const char *sprite;
    float x, y, w, h; // centre from the sheet's centre, and size; 0 x 0 keeps the sprite's size
};

// Pieces are created in this order, so each bar_back stands before the fill that overlaps it. The
// backs span x 340 to 590; the green fill spans 342 to 498, the red 342 to 418 and the gold 343 to
// 587. When a fill's width changes, its centre must move by half as much to keep the left edge in
// place.
const std::vector<Piece> kSheet = {
    {"Tex/UI/Kit/title_logo", 0, 275, 0, 0},
    {"Tex/UI/Kit/panel", -440, 110, 320, 180},
    {"Tex/UI/Kit/panel_blue", -150, 110, 220, 180},
    {"Tex/UI/Kit/panel_inner", 60, 110, 160, 120},
    {"Tex/UI/Kit/slot", 200, 130, 80, 80},
    {"Tex/UI/Kit/close", 290, 150, 0, 0},
    {"Tex/UI/Kit/tab_on", 400, 150, 120, 40},
    {"Tex/UI/Kit/tab_off", 530, 150, 120, 40},
    {"Tex/UI/Kit/bar_back", 465, 90, 250, 18},
    {"Tex/UI/Kit/bar_green", 420, 90, 156, 12},
    {"Tex/UI/Kit/bar_back", 465, 60, 250, 18},
    {"Tex/UI/Kit/bar_red", 380, 60, 76, 12},
    {"Tex/UI/Kit/bar_back", 465, 30, 250, 18},
    {"Tex/UI/Kit/bar_gold", 465, 30, 244, 12},
    {"Tex/UI/Kit/button_normal", -460, -60, 200, 64},
    {"Tex/UI/Kit/button_pressed", -240, -60, 200, 64},
    {"Tex/UI/Kit/button_disabled", -20, -60, 200, 64},
    {"Tex/UI/Kit/button_blue_normal", -460, -140, 200, 64},
    {"Tex/UI/Kit/button_blue_pressed", -240, -140, 200, 64},
    {"Tex/UI/Kit/button_blue_disabled", -20, -140, 200, 64},
    {"Tex/UI/Kit/button_green_normal", -460, -220, 200, 64},
    {"Tex/UI/Kit/button_green_pressed", -240, -220, 200, 64},
    {"Tex/UI/Kit/button_green_disabled", -20, -220, 200, 64},
    {"Tex/UI/Kit/star_full", 180, -60, 0, 0},
    {"Tex/UI/Kit/star_full", 245, -60, 0, 0},
    {"Tex/UI/Kit/star_slot", 310, -60, 0, 0},
    {"Tex/UI/Kit/lock", 390, -60, 0, 0},
    {"Tex/UI/Common/jinbi", 180, -140, 0, 0},
    {"Tex/UI/Common/zuanshi", 250, -140, 0, 0},
    {"Tex/UI/Common/jingshi", 320, -140, 0, 0},
    {"Tex/UI/Common/xunzhang", 390, -140, 0, 0},
    {"Tex/UI/Common/tianfushi", 460, -140, 0, 0},
    {"Tex/UI/Common/trophy", 530, -140, 0, 0},
    {"Tex/UI/TalentView/icon/4/1", 150, -220, 0, 0},
    {"Tex/UI/TalentView/icon/4/2", 220, -220, 0, 0},
    {"Tex/UI/TalentView/icon/4/3", 290, -220, 0, 0},
    {"Tex/UI/TalentView/talent/0_4", 380, -220, 0, 0},
    {"Tex/UI/Character/skill/pc", 480, -220, 0, 0},
    {"Tex/UI/Character/skill/pc_Dark", 570, -220, 0, 0},
    {"Tex/UI/LevelView/fengItem", -480, -285, 0, 0},
    {"Tex/UI/LevelView/huoBossItem", -350, -285, 0, 0},
    {"Tex/UI/ShopView/zuanshi_large", -200, -285, 96, 96},
    {"Tex/UI/ShopView/xunzhang_chest", -80, -285, 96, 96},
};

TEST(UiKitSheetTest, TheKitDrawsSlicedWithItsCornersKept) {
    const std::filesystem::path assets = test::GameFixture::SourceAssets();
    // A file that cannot be read becomes an empty object, so the test stops at the assertion below
    // and not with a parse exception.
    nlohmann::json catalog =
        nlohmann::json::parse(engine::AssetStore::ReadFile(assets / "Tex/sprites.json").value_or("{}"));
    ASSERT_TRUE(catalog.contains("sprites"));
    // The probe arithmetic further down uses 640 and 360, half of this size, so the two must
    // change together.
    test::PresentationFixture f(1280, 720, assets);
    f.MakeCamera(5.0f, engine::Color(0.1f, 0.12f, 0.17f));
    engine::Canvas *canvas = f.MakeCanvas();
    std::vector<engine::Image *> images;
    for (const Piece &p : kSheet) {
        SCOPED_TRACE(p.sprite);
        // Checked before the lookup because operator[] on a non-const json object inserts a null
        // entry for an unknown key, which has no size to read.
        ASSERT_TRUE(catalog["sprites"].contains(p.sprite));
        const nlohmann::json &entry = catalog["sprites"][p.sprite];
        // Width and height fall back to the catalog separately. The logo's 0 x 0 takes both from
        // "size", while the panel keeps its 320 x 180.
        float w = p.w > 0 ? p.w : entry["size"][0].get<float>(), h = p.h > 0 ? p.h : entry["size"][1].get<float>();
        engine::Image *image = f.MakeImage(canvas->transform(), p.sprite, p.x, p.y, w, h);
        image->sprite = p.sprite;
        // Sprites without a border keep the image's default type. A bordered one has to be sliced,
        // or its corners would be stretched along with the rest.
        if (entry.contains("border")) {
            image->type = engine::ImageType::Sliced;
            image->border = entry["border"].get<std::vector<float>>();
        }
        images.push_back(image);
    }
    // The sprites have to be drawn once before the frame can be captured.
    f.Frame();
    engine::PixelBuffer sheet = f.presentation().render->CaptureFrame();
    // Without the variable nothing is written, and the pixel checks below run all the same.
    if (const char *dir = std::getenv("QUILLON_SCREENSHOT_DIR"))
        sheet.SavePng(std::filesystem::path(dir) / "ui_kit.png");

    // The big panel: its corners on screen are the sprite's corners, pixel for pixel, and its
    // middle is the sprite's middle colour, however far it is stretched.
    std::optional<engine::PixelBuffer> panel = engine::PixelBuffer::LoadPng(assets / "Tex/UI/Kit/panel.png");
    // Stops the test here, since the probes dereference the optional.
    ASSERT_TRUE(panel.has_value());
    // The panel's lower-left pixel on the sheet: left is 40 and bottom is 380, from its centre and
    // half its size in kSheet. Moving or resizing the panel there means changing these numbers and
    // the probes.
    const int left = 640 - 440 - 160, bottom = 360 + 110 - 90;
    // Pairs a pixel on the sheet with the sprite pixel it must show. The probes land on (46, 386),
    // (353, 553) and (200, 470). Taking 7 from a size mirrors adding 6 to zero, because the last
    // pixel has index size - 1.
    struct Probe {
        const char *name;
        int screenX, screenY, spriteX, spriteY;
    } probes[] = {
        {"lower-left corner", left + 6, bottom + 6, 6, 6},
        {"upper-right corner", left + 320 - 7, bottom + 180 - 7, panel->width() - 7, panel->height() - 7},
        {"centre", left + 160, bottom + 90, panel->width() / 2, panel->height() / 2},
    };
    for (const Probe &p : probes) {
        SCOPED_TRACE(p.name);
        // Only the low 24 bits are compared, without tolerance; the top byte may differ between
        // the frame and the sprite.
        EXPECT_EQ(sheet.GetPixel(p.screenX, p.screenY) & 0xffffffu, panel->GetPixel(p.spriteX, p.spriteY) & 0xffffffu);
    }
}

} // namespace
