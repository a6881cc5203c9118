// World bars and labels on the booted scene: placement, recycling, the clean-up calls, the glyph
// mapping, and a screenshot of a bar over a moving sprite with a floating label.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/Main.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/BitmapFont.h"
#include "engine/render/Camera.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/BitmapText.h"
#include "engine/ui/Text.h"
#include "support/GameFixture.h"
#include "support/TestEngine.h"
#include "ui/framework/Label3DManager.h"
#include "ui/framework/Progress3D.h"
#include "ui/framework/UIManager.h"

namespace {

using engine::Vector3;

const engine::Color kGreen(0, 1, 0, 1);

class Label3DManagerTest : public ::testing::Test {
protected:
    // Every anchor gets the same object name, so tests tell anchors apart by pointer. It has no
    // parent, rotation or scale of its own set here, which keeps the expected bar points plain
    // sums of position and offset.
    engine::GameObject *MakeAnchor(const Vector3 &at) {
        engine::GameObject *anchor = f.scene().CreateObject("Anchor");
        anchor->transform()->SetPosition(at);
        return anchor;
    }
    // Where a bar for an anchor at world point p belongs on the label canvas.
    Vector3 Expected(const Vector3 &p) {
        // The point goes from world to the main camera's viewport, from there to the UI camera's
        // world, and last into the canvas root's local space. Viewport coordinates are relative to
        // the view, so they carry over between two cameras that frame different areas. Depth is
        // dropped because the tests compare x and y only.
        engine::Camera *ui = Label3DManager::uiCamera();
        Vector3 world = ui->ViewportToWorldPoint(engine::Camera::main()->WorldToViewportPoint(p));
        Vector3 local = Label3DManager::root()->transform()->InverseTransformPoint(world);
        return {local.x, local.y, 0};
    }
    // The offset is fixed at one unit up, so an anchor at (0, 0, 0) has its bar at world (0, 1,
    // 0). The id is the key: a known id updates its bar, and a value of zero takes the bar down
    // and returns null. Creation goes through UIManager while the tests read and clean up through
    // Label3DManager, so both entry points must reach the same bars.
    engine::GameObject *Bar(int64_t id, engine::GameObject *anchor, float value,
                            EProgress3DType kind = EProgress3DType::Monster, const char *name = "grunt") {
        return Main::GetUIManager()->ShowProgress(id, kind, engine::Camera::main(), anchor, {0, 1, 0}, value, name,
                                                  EHeroType::tavrin01, "");
    }
    // gtest builds a new fixture object for each test, so each one starts from its own booted
    // scene and bar ids can start at 1 again.
    test::GameFixture f;
};

TEST_F(Label3DManagerTest, BarFollowsItsAnchorAndIsRecycledAtZero) {
    ASSERT_NE(Label3DManager::root(), nullptr) << "the scene carries the world-label canvas";
    engine::GameObject *anchor = MakeAnchor({0, 0, 0});
    engine::GameObject *bar = Bar(1, anchor, 0.5f);
    ASSERT_NE(bar, nullptr);
    // The position is read only after a frame has run, here and again after the anchor moves.
    f.Frame();
    Vector3 before = bar->transform()->localPosition();
    EXPECT_NEAR(before.x, Expected({0, 1, 0}).x, 0.01f);
    EXPECT_NEAR(before.y, Expected({0, 1, 0}).y, 0.01f);
    // The anchor at (2, -1, 0) plus the offset (0, 1, 0) gives the bar point (2, 0, 0), which is
    // what the next two checks pass to Expected.
    anchor->transform()->SetPosition({2, -1, 0});
    f.Frame();
    EXPECT_NEAR(bar->transform()->localPosition().x, Expected({2, 0, 0}).x, 0.01f);
    EXPECT_NEAR(bar->transform()->localPosition().y, Expected({2, 0, 0}).y, 0.01f);
    EXPECT_EQ(Bar(1, anchor, 0.25f), bar) << "an update reuses the bar";

    // Zero switches the bar's object off but does not destroy it, so the old pointer can still be
    // read below and compared when the bar comes back.
    EXPECT_EQ(Bar(1, anchor, 0.0f), nullptr);
    EXPECT_FALSE(bar->activeSelf());
    EXPECT_EQ(Label3DManager::progressCount(), 0u);
    // This runs while the first bar lies in the cache. If the zero call took that bar and kept it,
    // the request for id 2 would get a different object.
    EXPECT_EQ(Bar(9, anchor, 0.0f), nullptr) << "zero for an unknown id creates nothing";
    EXPECT_EQ(Bar(2, anchor, 0.5f), bar) << "a new id takes the bar from the cache";
}

// Three bars on three anchors each go a different way: an explicit removal, the loss of the
// anchor, and the general clear. Bar 3 is left alone until the end so that the clear has something
// to take down.
TEST_F(Label3DManagerTest, EveryExitTakesItsBarDownAndLeavingTheBattleClearsThemAll) {
    engine::GameObject *a = MakeAnchor({-2, 0, 0});
    engine::GameObject *b = MakeAnchor({2, 0, 0});
    engine::GameObject *c = MakeAnchor({0, 2, 0});
    engine::GameObject *barA = Bar(1, a, 1.0f);
    engine::GameObject *barB = Bar(2, b, 1.0f, EProgress3DType::PlayerBlue);
    engine::GameObject *barC = Bar(3, c, 1.0f);
    f.Frame();
    // No frame runs between this call and its check, so the removal has to take effect at once.
    Label3DManager::RemoveProgress(1);
    EXPECT_FALSE(barA->activeSelf()) << "the exit call";
    // Nobody calls RemoveProgress for id 2. The manager has to notice the lost anchor itself
    // within the two frames, and must also forget the id, not just hide the bar.
    f.scene().Destroy(b);
    f.Frame(2);
    EXPECT_FALSE(barB->activeSelf()) << "a body destroyed without a last update";
    EXPECT_EQ(Label3DManager::FindProgress(2), nullptr);
    Label3DManager::Clear3DProgress();
    EXPECT_FALSE(barC->activeSelf());
    EXPECT_EQ(Label3DManager::progressCount(), 0u);
}

// A Player bar with a name moves its label from y 20 to y 33. When the same object comes back for
// another kind, both the text and the height must be reset, or the new holder would show the old
// holder's name or layout.
TEST_F(Label3DManagerTest, RecycledHeroBarsStartWithTheirTemplateNameLabel) {
    engine::GameObject *anchor = MakeAnchor({0, 0, 0});
    engine::GameObject *bar = Bar(1, anchor, 1.0f, EProgress3DType::Player, "zhujue");
    // The child pointer stays good across the recycling because the second request returns the
    // same bar object, so the later checks look at the very label that was changed.
    engine::Transform *name = bar->transform()->Find("NameLabel");
    ASSERT_NE(name, nullptr);
    float templateY = 20.0f;
    EXPECT_FLOAT_EQ(name->localPosition().y, 33.0f);
    Label3DManager::RemoveProgress(1);
    // Player and PlayerBlue bars share one cache, since the bar made for the first kind is handed
    // out for the second. The name passed here is not written to the label: the text is expected
    // to be empty, not "guard".
    EXPECT_EQ(Bar(2, anchor, 1.0f, EProgress3DType::PlayerBlue, "guard"), bar);
    EXPECT_EQ(name->gameObject()->GetComponent<engine::Text>()->text, "");
    EXPECT_FLOAT_EQ(name->localPosition().y, templateY);
}

// The holder's name is a debugging aid: hidden with its text kept, shown with --debug-labels.
TEST_F(Label3DManagerTest, HolderNamesAreHiddenUnlessDebugLabelsAreOn) {
    engine::GameObject *anchor = MakeAnchor({0, 0, 0});
    // Two flag values times three kinds give six bars, all under id 1.
    for (bool debug : {false, true}) {
        SCOPED_TRACE(debug ? "debug labels" : "the game");
        // The flag is set before the bars of this pass are requested, so each bar is built under
        // the setting it is checked against.
        Label3DManager::debugLabels = debug;
        for (EProgress3DType kind : {EProgress3DType::Player, EProgress3DType::Monster, EProgress3DType::NPC}) {
            engine::GameObject *bar = Bar(1, anchor, 1.0f, kind, "zhujue");
            ASSERT_NE(bar, nullptr);
            engine::Transform *name = bar->transform()->Find("NameLabel");
            ASSERT_NE(name, nullptr);
            // Visibility follows the flag, but the text is expected in both passes: hiding the
            // label must not clear it.
            EXPECT_EQ(name->gameObject()->activeSelf(), debug);
            EXPECT_EQ(name->gameObject()->GetComponent<engine::Text>()->text, "zhujue");
            // Freeing the id makes the next kind a new request and not an update of the bar
            // already shown under id 1.
            Label3DManager::RemoveProgress(1);
        }
    }
    // The flag is static and outlives this test's fixture, so it is put back for the tests that
    // run after it in the same process.
    Label3DManager::debugLabels = false;
}

TEST_F(Label3DManagerTest, LabelKindsMapDigitsOntoTheirGlyphs) {
    // Each row gives the raw content, the string the font must receive, and the gap between its
    // glyphs.
    struct Row {
        ELabel3DType kind;
        const char *content;
        const char *text;
        float spacing;
    };
    // Each kind shifts digits to its own run of characters. Hero damage counts from 'a', so "123"
    // becomes "bcd"; crits count from 'A' behind a '$'; recovery counts from 'k' behind a '+',
    // giving "+lmn". In the property rows 9 and 0 become 't' and 'k' for the hero, 'J' and 'A' for
    // the monster. A miss ignores its content and is a single '-'.
    const Row rows[] = {
        {ELabel3DType::bloodLabel, "123", "123", 0},        {ELabel3DType::heroBloodLabel, "123", "bcd", -10},
        {ELabel3DType::critBloodLabel, "123", "$BCD", -16}, {ELabel3DType::recoveryBloodLabel, "123", "+lmn", -10},
        {ELabel3DType::heroAddProperty, "90", "tk", -10},   {ELabel3DType::monsterAddProperty, "90", "JA", -16},
        {ELabel3DType::missLabel, "anything", "-", -10},
    };
    engine::GameObject *anchor = MakeAnchor({0, 0, 0});
    for (const Row &row : rows) {
        SCOPED_TRACE(row.text);
        engine::GameObject *label =
            Label3DManager::Show3DLabel(row.kind, engine::Camera::main(), anchor, {}, row.content, kGreen);
        ASSERT_NE(label, nullptr);
        // The text component is looked up through the label's children because the returned object
        // is the label's root.
        auto *text = label->GetComponentInChildren<engine::BitmapText>(true);
        EXPECT_EQ(text->text, row.text);
        EXPECT_FLOAT_EQ(text->spacing, row.spacing);
    }
}

TEST_F(Label3DManagerTest, DamageFontDrawsEveryGlyphTheKindsProduce) {
    auto font = f.engine().assets().Load<engine::BitmapFont>("UI/Fonts/damage");
    ASSERT_NE(font, nullptr);
    // These are 43 characters: the plain digits, three runs of ten (a to j, k to t, A to J) and
    // the three signs. A new label kind with another run or prefix needs its characters added
    // here, or a missing glyph would go unnoticed.
    for (char c : std::string("0123456789abcdefghijklmnopqrstABCDEFGHIJ$+-")) {
        SCOPED_TRACE(std::string(1, c));
        EXPECT_NE(font->Find(static_cast<char32_t>(c)), nullptr);
    }
}

TEST_F(Label3DManagerTest, LabelStaysWhereTheHitLandedAndRecyclesAfterItsAnimation) {
    engine::GameObject *anchor = MakeAnchor({1, 0, 0});
    engine::GameObject *label =
        Label3DManager::Show3DLabel(ELabel3DType::heroBloodLabel, engine::Camera::main(), anchor, {}, "42", kGreen);
    ASSERT_NE(label, nullptr);
    f.Frame();
    // The place is recorded after the first frame, and only then does the anchor move from x 1 to
    // x 3. The comparison is exact, so this transform may not drift in the second frame either.
    Vector3 placed = label->transform()->localPosition();
    anchor->transform()->SetPosition({3, 0, 0});
    f.Frame();
    EXPECT_EQ(label->transform()->localPosition(), placed) << "the number stays at the hit";
    // With the two frames already run, 62 frames in all have to cover the animation before the
    // label is expected to be off.
    f.Frame(60);
    EXPECT_FALSE(label->activeSelf()) << "recycled after the pop (0.97 s)";
    EXPECT_EQ(
        Label3DManager::Show3DLabel(ELabel3DType::heroBloodLabel, engine::Camera::main(), anchor, {}, "1", kGreen),
        label);
}

// A label without an anchor has no place to go, so the call returns null and must still give back
// any object it took.
TEST_F(Label3DManagerTest, LabelWithoutAnAnchorIsRecycledAtOnce) {
    EXPECT_EQ(
        Label3DManager::Show3DLabel(ELabel3DType::heroBloodLabel, engine::Camera::main(), nullptr, {}, "5", kGreen),
        nullptr);
    engine::GameObject *anchor = MakeAnchor({0, 0, 0});
    engine::GameObject *label =
        Label3DManager::Show3DLabel(ELabel3DType::heroBloodLabel, engine::Camera::main(), anchor, {}, "5", kGreen);
    // The loop does not look at the active flag, so a label that was switched off but never
    // returned to the cache would make the count 2.
    int labels = 0;
    for (engine::Transform *child : Label3DManager::root()->transform()->children())
        labels += child->gameObject()->name() == "BloodLabel" ? 1 : 0;
    EXPECT_EQ(labels, 1) << "the anchorless label went back to the cache and was reused";
    EXPECT_TRUE(label->activeSelf());
}

// A copy of the shipped assets with one sprite for the test to move.
class Label3DScreenshotTest : public ::testing::Test {
protected:
    // The test adds its own picture, so it works on a copy and leaves the source assets untouched.
    // The member is built before this body runs, so the target path already exists as a value
    // here.
    Label3DScreenshotTest() {
        std::filesystem::copy(test::GameFixture::SourceAssets(), assets.path(),
                              std::filesystem::copy_options::recursive |
                                  std::filesystem::copy_options::overwrite_existing);
    }
    // As a fixture member it outlives the game, which is a local of the test body and is destroyed
    // first, so the folder is there for as long as the game may read from it.
    test::TempDir assets;
};

TEST_F(Label3DScreenshotTest, BarRidesOverAMovingSpriteBesideAFloatingLabel) {
    std::filesystem::create_directories(assets.path() / "Test");
    // The colour is chosen for the check further down: blue is 255/255 = 1.0 and red is 60/255,
    // about 0.24, which meets "blue above 0.9, red below 0.3".
    engine::PixelBuffer square(40, 40, engine::PixelBuffer::Pack(60, 120, 255));
    ASSERT_TRUE(square.SavePng(assets.path() / "Test" / "square.png"));
    test::GameFixture::Options options;
    options.assets = assets.path();
    // The game is built only after the picture has been written, and it is pointed at the copy.
    test::GameFixture f(options);
    engine::GameObject *sprite = f.scene().CreateObject("Sprite");
    sprite->AddComponent<engine::SpriteRenderer>()->sprite = "Test/square";
    sprite->transform()->SetPosition({-3, 0, 0});
    Main::GetUIManager()->ShowProgress(1, EProgress3DType::Monster, engine::Camera::main(), sprite, {0, 0.5f, 0}, 0.5f,
                                       "", EHeroType::tavrin01, "");
    Main::GetUIManager()->Show3DLabel(ELabel3DType::heroBloodLabel, engine::Camera::main(), sprite, {0, 1.2f, 0}, "88",
                                      engine::Color(1, 1, 0, 1));
    // Twenty steps of 0.1 take the sprite from x -3 to x -1. Each step comes before its frame, so
    // the last frame already draws the final position.
    for (int i = 0; i < 20; ++i) {
        sprite->transform()->SetPosition(sprite->transform()->position() + Vector3(0.1f, 0, 0));
        f.Frame();
    }
    engine::PixelBuffer shot = f.presentation().render->CaptureFrame();
    // Saving the picture is optional and has no bearing on the checks, which read the captured
    // buffer.
    if (const char *dir = std::getenv("QUILLON_SCREENSHOT_DIR"))
        shot.SavePng(std::filesystem::path(dir) / "world_labels.png");
    engine::Camera *camera = engine::Camera::main();
    auto screen = [&](const Vector3 &world) { return camera->WorldToScreenPoint(world); };
    // The window includes both edges, so its side is 2 * half + 1. Half 10 gives 441 pixels, of
    // which more than 300 must be the sprite's blue; half 3 gives 49, of which more than 20 must
    // be the bar's red.
    auto count = [&](const Vector3 &centre, int half, auto match) {
        int n = 0;
        for (int y = static_cast<int>(centre.y) - half; y <= static_cast<int>(centre.y) + half; ++y)
            for (int x = static_cast<int>(centre.x) - half; x <= static_cast<int>(centre.x) + half; ++x)
                n += match(shot.GetColor(x, y)) ? 1 : 0;
        return n;
    };
    Vector3 at = sprite->transform()->position();
    EXPECT_GT(count(screen(at), 10, [](engine::Color c) { return c.b > 0.9f && c.r < 0.3f; }), 300) << "the sprite";
    // The bar's red fill over the sprite, where the sprite is now (it has moved 2 units).
    EXPECT_GT(count(screen(at + Vector3(-0.2f, 0.5f, 0)), 3, [](engine::Color c) { return c.r > 0.8f && c.g < 0.3f; }),
              20)
        << "the bar over the sprite";
    // The yellow digits of the label above the place of the hit.
    Vector3 hit = screen(Vector3(-3, 1.4f, 0));
    // The search is centred on x -3, where the sprite was when hit, and not on its present x -1,
    // so a label that followed the sprite would be missed. It is 120 pixels wide and reaches 200
    // towards larger y, because the digits may have floated since the hit.
    int yellow = 0;
    for (int y = static_cast<int>(hit.y) - 10; y < static_cast<int>(hit.y) + 200; ++y)
        for (int x = static_cast<int>(hit.x) - 60; x < static_cast<int>(hit.x) + 60; ++x) {
            engine::Color c = shot.GetColor(x, y);
            yellow += c.r > 0.8f && c.g > 0.8f && c.b < 0.3f ? 1 : 0;
        }
    EXPECT_GT(yellow, 100) << "the floating label";
}

} // namespace
