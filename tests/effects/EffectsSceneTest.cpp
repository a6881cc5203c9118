// The effects in the real scene on the fixed clock: the hero, an enemy and the crystal from their
// templates under the main camera's grey and speed lines, a chain-lightning bolt from the hero to
// the enemy's bosom socket, and the UI camera's grade over a canvas. Each checks its pixels and,
// with QUILLON_SCREENSHOT_DIR set, writes its picture there.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/Main.h"
#include "data/SocketID.h"
#include "effects/BloomRenderer.h"
#include "effects/MotionBlurEffects.h"
#include "effects/TestImageEffectGrey.h"
#include "effects/classUVChainLightning.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/imageOperations.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/BattleFixture.h"

namespace {

using engine::PixelBuffer;
using engine::Vector3;
using test::TestFighter;
namespace ops = engine::imageops;

// The largest gap over the three low bytes; the top byte is ignored. 0xFF102030 against 0x00102533
// differs by 0, 5 and 3, so the result is 5. The channels become int before the subtraction, as an
// unsigned difference would wrap below zero.
int Difference(uint32_t a, uint32_t b) {
    int worst = 0;
    for (int shift : {0, 8, 16})
        worst =
            std::max(worst, std::abs(static_cast<int>((a >> shift) & 255u) - static_cast<int>((b >> shift) & 255u)));
    return worst;
}

// One pixel through an operation.
template <class Op> uint32_t Through(uint32_t pixel, Op op) {
    // A picture of 1 by 1 lets the tests work out an expected colour with the engine's own
    // operation. It fits only operations that treat a pixel without regard to its place or its
    // neighbours.
    PixelBuffer in(1, 1, pixel), out(1, 1, 0);
    op(in.view(), out.view());
    return out.GetPixel(0, 0);
}

// A battle scene drawn for real. The full-screen effects are judged against a second capture taken
// without them, so those tests don't depend on the exact colours of the templates. A fatal failure
// in SetUp keeps the test body from running, so the tests use camera and bloom unchecked.
class EffectsSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        b.SetRendering(true);
        hero = b.Spawn<TestFighter>("Character/Own/pc", {-2.5f, -1.6f, 0}, [](TestFighter &t) { t.type = 100; });
        enemy = b.Spawn<TestFighter>("Character/Enemy/goblin_scout", {0.8f, -1.2f, 0}, [](TestFighter &t) {
            t.type = 1;
            t.enemySide = true;
        });
        crystal = b.Spawn<TestFighter>("Character/shuijing/shuijing_feng", {-6.0f, -0.5f, 0});
        b.entities().playerEntity = hero;
        // The templates must have loaded before the next steps touch the fighters, which
        // IsLoadFinish confirms after this frame.
        b.Frame();
        for (TestFighter *f : {hero, enemy, crystal}) {
            ASSERT_TRUE(f->IsLoadFinish);
            f->AddYingziEffect();
        }
        b.Seconds(1.3f);
        camera = engine::Camera::main();
        ASSERT_NE(camera, nullptr);
        bloom = b.game().main()->uiCamera->GetComponent<BloomRenderer>();
        ASSERT_NE(bloom, nullptr);
        ASSERT_TRUE(bloom->enabled()) << "the scene starts with its grade on";
    }
    // Runs a frame before the capture so that settings changed just before the call are in the
    // picture. A capture therefore also moves the scene on by one frame unless the clock is
    // frozen.
    PixelBuffer Capture() {
        b.Frame();
        return b.game().presentation().render->CaptureFrame();
    }
    void Save(const PixelBuffer &frame, const std::string &name) {
        if (const char *dir = std::getenv("QUILLON_SCREENSHOT_DIR"))
            frame.SavePng(std::filesystem::path(dir) / name);
    }
    // Uses the camera as it stands now, so the frame must have been taken from the same view. The
    // fraction of a pixel is cut off, and the point has to lie on the picture.
    uint32_t At(const PixelBuffer &frame, const Vector3 &world) const {
        Vector3 s = camera->WorldToScreenPoint(world);
        return frame.GetPixel(static_cast<int>(s.x), static_cast<int>(s.y));
    }
    // The grade the scene's UI camera puts over everything.
    uint32_t Graded(uint32_t pixel) const {
        ops::Grade g{bloom->m_brightness, bloom->m_saturation, bloom->m_contrast};
        return Through(pixel, [&](const auto &s, const auto &d) { ops::ColourGrade(s, d, g); });
    }
    // Everything stands still (the clock's scale is 0) so that two frames differ only by an effect.
    void Freeze() { b.engine().time().SetTimeScale(0.0f); }

    test::BattleFixture b;
    TestFighter *hero = nullptr, *enemy = nullptr, *crystal = nullptr;
    engine::Camera *camera = nullptr;
    BloomRenderer *bloom = nullptr;
};

TEST_F(EffectsSceneTest, GreyAtHalfBlendsTheWorldHalfwayToItsLuminance) {
    auto *grey = camera->GetComponent<TestImageEffectGrey>();
    ASSERT_NE(grey, nullptr);
    EXPECT_FALSE(grey->enabled());
    Freeze();
    // The grade comes off for this capture because the grey works on the world before the grade:
    // the expected colour is the bare pixel, greyed by half and only then graded.
    b.game().main()->CloseBloom();
    PixelBuffer world = Capture();
    b.game().main()->OpenBloom();
    grey->grayScaleAmount = 0.5f;
    grey->SetEnabled(true);
    PixelBuffer frame = Capture();
    Save(frame, "effects_grey.png");
    for (Vector3 p : {hero->GetPosition() + Vector3(0, 0.6f, 0), enemy->GetPosition() + Vector3(0, 0.5f, 0),
                      crystal->GetPosition() + Vector3(0, 0.8f, 0), Vector3(4, 3, 0)}) {
        SCOPED_TRACE(std::to_string(p.x) + ", " + std::to_string(p.y));
        uint32_t want = Graded(Through(At(world, p), [](const auto &s, const auto &d) { ops::Greyscale(s, d, 0.5f); }));
        EXPECT_LE(Difference(At(frame, p), want), 2);
    }
    // Guards against a point so grey to begin with that the check above would pass with the effect
    // doing nothing.
    EXPECT_GT(Difference(At(frame, hero->GetPosition() + Vector3(0, 0.6f, 0)),
                         Graded(At(world, hero->GetPosition() + Vector3(0, 0.6f, 0)))),
              2)
        << "the hero's colours did change";
}

TEST_F(EffectsSceneTest, SpeedLinesCentredOnTheHeroLeaveItAndBlurTheRest) {
    auto *lines = camera->GetComponent<MotionBlurEffects>();
    ASSERT_NE(lines, nullptr);
    EXPECT_FALSE(lines->enabled());
    Freeze();
    // Taken with the speed lines off and the grade on, so that the two pictures differ by the
    // lines alone.
    PixelBuffer still = Capture();
    lines->ob = engine::Handle<engine::Transform>(hero->transform());
    lines->duration = 2.0f;
    lines->SetEnabled(true);
    b.Frame(6);
    // The clock's scale is 0 here, so having 8 after six frames can't depend on scaled time.
    EXPECT_EQ(lines->IterationNumber, 8.0f);
    PixelBuffer frame = Capture();
    Save(frame, "effects_speedlines.png");
    Vector3 centre = camera->WorldToScreenPoint(hero->transform()->position());
    // The offsets are fractions of the picture's width and height: 0.25 across would be pixel 320
    // of 1280.
    EXPECT_NEAR(lines->OffsetX * 1280.0f, centre.x, 0.5f);
    EXPECT_NEAR(lines->OffsetY * 720.0f, centre.y, 0.5f);
    int cx = static_cast<int>(centre.x), cy = static_cast<int>(centre.y);
    EXPECT_LE(Difference(frame.GetPixel(cx, cy), still.GetPixel(cx, cy)), 3) << "the centre stays sharp";
    // Far from the hero, edges smear: many pixels around the enemy and the crystal change.
    int changed = 0, total = 0;
    // Takes every third pixel each way, a grid of 427 by 240, less the circle of 300 pixels around
    // the hero, where the picture may stay sharp.
    for (int y = 0; y < 720; y += 3)
        for (int x = 0; x < 1280; x += 3) {
            if (std::hypot(x - cx, y - cy) < 300.0)
                continue;
            ++total;
            changed += Difference(frame.GetPixel(x, y), still.GetPixel(x, y)) > 6 ? 1 : 0;
        }
    // More than one sample in fifty must have moved by over 6 levels. The share is low because
    // flat areas look the same after a blur.
    EXPECT_GT(changed, total / 50);
}

TEST_F(EffectsSceneTest, ABoltRunsFromTheHeroToTheEnemysBosom) {
    engine::GameObject *bosom = enemy->GetSocket(SocketID::BosomSocket);
    ASSERT_NE(bosom, nullptr);
    engine::GameObject *effect = b.engine().Instantiate("Go/lightning/chain_lightning");
    ASSERT_NE(effect, nullptr);
    effect->transform()->SetPosition(hero->GetSocketPosition(SocketID::BosomSocket));
    auto *bolt = effect->GetComponent<classUVChainLightning>();
    auto *line = effect->GetComponent<engine::LineRenderer>();
    ASSERT_NE(bolt, nullptr);
    ASSERT_NE(line, nullptr);
    // What the lightning event does once the effect has loaded.
    bolt->start = engine::Handle<engine::Transform>(effect->transform());
    bolt->target = engine::Handle<engine::Transform>(bosom->transform());
    // Seeded right before the frame that draws the bolt, so the shape is the same on every run.
    b.engine().random().Seed(21);
    PixelBuffer frame = Capture();
    Save(frame, "effects_lightning.png");
    ASSERT_EQ(line->positionCount(), 9);
    // The ends are compared exactly: the random displacement may bend the points between them but
    // not the ends.
    EXPECT_EQ(line->GetPosition(0), effect->transform()->position());
    EXPECT_EQ(line->GetPosition(8), bosom->transform()->position());
    // Along every segment of the bolt the picture is the bolt's pale blue.
    for (int i = 0; i + 1 < 9; ++i) {
        SCOPED_TRACE(i);
        // Halfway along a segment the sample lies on the middle of the line, away from the bends.
        Vector3 mid = (line->GetPosition(i) + line->GetPosition(i + 1)) * 0.5f;
        uint32_t p = At(frame, mid);
        EXPECT_GT(PixelBuffer::B(p), 220);
        EXPECT_GT(PixelBuffer::G(p), 150);
    }
}

TEST_F(EffectsSceneTest, TheCanvasUnderTheGradeIsItsUngradedSelfGraded) {
    engine::GameObject *root = b.game().sceneRoot()->transform()->Find("UIMainRoot/MainCanvas/Root")->gameObject();
    ASSERT_NE(root, nullptr);
    // Dusk and Sea are see-through at 0.8, so the grade has to act on the blended pixel and not on
    // the swatch's own colour.
    struct Swatch {
        const char *name;
        float x, y;
        engine::Color colour;
    } swatches[] = {{"Red", -450, 200, {0.85f, 0.2f, 0.15f, 1}},       {"Green", -150, 200, {0.2f, 0.7f, 0.3f, 1}},
                    {"Blue", 150, 200, {0.2f, 0.35f, 0.9f, 1}},        {"Gold", 450, 200, {0.95f, 0.75f, 0.2f, 1}},
                    {"Dusk", -300, -250, {0.45f, 0.35f, 0.55f, 0.8f}}, {"Sea", 300, -250, {0.1f, 0.55f, 0.6f, 0.8f}}};
    for (const Swatch &s : swatches) {
        engine::GameObject *go =
            b.engine().scene().CreateObjectWithTransform<engine::RectTransform>(s.name, root->transform());
        go->SetLayer(root->layer());
        auto *rt = static_cast<engine::RectTransform *>(go->transform());
        rt->sizeDelta = {240, 140};
        rt->SetAnchoredPosition({s.x, s.y});
        go->AddComponent<engine::Image>()->color = s.colour;
    }
    engine::GameObject *title =
        b.engine().scene().CreateObjectWithTransform<engine::RectTransform>("Title", root->transform());
    title->SetLayer(root->layer());
    static_cast<engine::RectTransform *>(title->transform())->sizeDelta = {600, 80};
    auto *text = title->AddComponent<engine::Text>();
    text->text = "Quillon";
    text->fontSize = 48;
    text->alignment = engine::TextAnchor::MiddleCenter;
    Freeze();
    PixelBuffer graded = Capture();
    Save(graded, "effects_bloom.png");
    b.game().main()->CloseBloom();
    PixelBuffer plain = Capture();
    b.game().main()->OpenBloom();
    int worst = 0, moved = 0;
    for (int y = 0; y < 720; ++y)
        for (int x = 0; x < 1280; ++x) {
            uint32_t want = Graded(plain.GetPixel(x, y)), got = graded.GetPixel(x, y);
            worst = std::max(worst, Difference(got, want));
            moved += Difference(got, plain.GetPixel(x, y)) > 2 ? 1 : 0;
        }
    // One level of rounding is allowed. The second check asks that more than 92,160 of the 921,600
    // pixels moved by over 2 levels, since a grade without effect could satisfy the first.
    EXPECT_LE(worst, 1);
    EXPECT_GT(moved, 1280 * 720 / 10) << "the grade is gentle but visible";
}

} // namespace
