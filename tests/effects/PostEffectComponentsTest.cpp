// The full-screen effect components on a camera: what switches them off (and leaves the frame as
// it was), the grade and its identity, the grey's clamp and material, the speed lines' ramp and
// triggers, the swirl's cycle, the UI wave's settling and the ripple under a held pointer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "effects/BloomRenderer.h"
#include "effects/MotionBlurEffects.h"
#include "effects/Swirl.h"
#include "effects/TestImageEffectGrey.h"
#include "effects/Twist.h"
#include "effects/WaterWaveEffect.h"
#include "effects/Wave.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Shader.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/imageOperations.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "support/PresentationFixture.h"

namespace {

using engine::Color;
using engine::PixelBuffer;

// Masks off the top byte, so two pixels are compared on the three lower bytes alone: 0xff336699
// and 0x00336699 count as equal.
uint32_t Rgb(uint32_t p) {
    return p & 0x00ffffffu;
}

// The camera clears its 64 by 36 frame to one flat colour, so a pixel that no effect touched
// equals Background(). This is why the tests can judge a whole frame by the single pixel (30, 20).
class PostEffectComponentsTest : public ::testing::Test {
protected:
    void SetUp() override {
        camera = f.MakeCamera(5.0f, Color(0.8f, 0.4f, 0.2f, 1.0f));
        // The value is static, and a finished run of the speed lines leaves it at 3. Setting it
        // here, before a test adds the component, keeps the tests independent of the order they
        // run in.
        MotionBlurEffects::ChangeValue4 = 15.0f;
    }
    // The support switches are set through static calls and would outlive a test. gtest runs
    // TearDown even after a failed ASSERT, so the next test starts with full support again.
    void TearDown() override { engine::Shader::ResetSupport(); }
    // Runs one whole frame before it captures, so a field set just before the call has been
    // through an update by the time the pixels are read. Each call therefore also moves the
    // effects on by a frame.
    PixelBuffer Draw() {
        f.Frame();
        return f.presentation().render->CaptureFrame();
    }
    // The camera's colour as bytes: 0.8 * 255 = 204, 0.4 * 255 = 102 and 0.2 * 255 = 51. Change it
    // together with the colour in SetUp.
    uint32_t Background() const { return PixelBuffer::Pack(204, 102, 51); }
    // An effect on the camera with its fields set before it wakes, as a template sets them.
    template <class T> T *Add(const std::function<void(T &)> &setup) {
        camera->SetActive(false);
        T *effect = camera->AddComponent<T>();
        setup(*effect);
        camera->SetActive(true);
        return effect;
    }

    test::PresentationFixture f{64, 36};
    engine::GameObject *camera = nullptr;
};

TEST_F(PostEffectComponentsTest, AMissingShaderOrNoSupportSwitchesTheEffectOffAndPassesTheFrame) {
    // condition runs before the camera and its effect exist, so the effect meets the altered
    // support from its first moment. add returns the component as its base type, which is enough
    // to ask whether it is still enabled.
    struct Row {
        const char *name;
        std::function<void()> condition;
        std::function<engine::Component *(engine::GameObject *)> add;
    } rows[] = {
        {"bloom without support for its shader", [] { engine::Shader::SetSupported(engine::Shader::kBloom, false); },
         [](engine::GameObject *go) {
             auto *b = go->AddComponent<BloomRenderer>();
             // An identity grade does not look its shader up, so without a real change the missing
             // support would go unnoticed. The next row keeps the default grade on purpose of
             // contrast: lacking image effects must switch the component off even then.
             b->m_saturation = 1.5f;
             return b;
         }},
        {"bloom without image effects", [] { engine::Shader::SetImageEffectsSupported(false); },
         [](engine::GameObject *go) { return go->AddComponent<BloomRenderer>(); }},
        {"grey with an unknown shader", [] {},
         [](engine::GameObject *go) {
             auto *g = go->AddComponent<TestImageEffectGrey>();
             g->curShader = "Custom/Nothing";
             return g;
         }},
        {"grey without image effects", [] { engine::Shader::SetImageEffectsSupported(false); },
         [](engine::GameObject *go) {
             auto *g = go->AddComponent<TestImageEffectGrey>();
             g->curShader = engine::Shader::kGrey;
             return g;
         }},
        {"speed lines without support", [] { engine::Shader::SetSupported(engine::Shader::kSpeedLine, false); },
         [](engine::GameObject *go) { return go->AddComponent<MotionBlurEffects>(); }},
        {"ripple with an unknown shader", [] {},
         [](engine::GameObject *go) {
             auto *w = go->AddComponent<WaterWaveEffect>();
             w->shader = "Custom/Nothing";
             return w;
         }},
        {"swirl without image effects", [] { engine::Shader::SetImageEffectsSupported(false); },
         [](engine::GameObject *go) {
             auto *s = go->AddComponent<Swirl>();
             s->shader = engine::Shader::kSwirl;
             return s;
         }},
        {"twist with no shader named", [] {}, [](engine::GameObject *go) { return go->AddComponent<Twist>(); }},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // Undoes the switch thrown by the row before, which would otherwise make this row pass for
        // the wrong reason.
        engine::Shader::ResetSupport();
        row.condition();
        engine::GameObject *host = f.MakeCamera(5.0f, Color(0.8f, 0.4f, 0.2f, 1.0f));
        // The fixture's own camera clears to the same colour, so the expected pixel is
        // Background() whichever of the two draws last.
        host->GetComponent<engine::Camera>()->depth = 5.0f;
        // Opened before the effect is added, so a message written while it wakes is counted too.
        engine::LogCapture log;
        engine::Component *effect = row.add(host);
        PixelBuffer frame = Draw();
        EXPECT_FALSE(effect->enabled());
        EXPECT_EQ(Rgb(frame.GetPixel(30, 20)), Rgb(Background()));
        // Exactly one message that names the object: a silent switch-off fails here, and so does a
        // message given twice.
        EXPECT_EQ(log.CountContaining(host->name()), 1) << log.Dump();
        // The extra frame lets the destroyed camera go before the next row makes its own.
        f.scene().Destroy(host);
        f.Frame();
    }
}

TEST_F(PostEffectComponentsTest, BloomGradesTheFrameAndAnIdentityGradeCostsNothing) {
    auto *bloom = camera->AddComponent<BloomRenderer>();
    bloom->m_brightness = 1.1f;
    bloom->m_saturation = 1.4f;
    bloom->m_contrast = 1.2f;
    // One pixel stands for the whole frame because the background is flat. expected holds the
    // ungraded colour and graded receives the result; the grade's values go in the order
    // brightness, saturation, contrast.
    PixelBuffer expected(1, 1, Background()), graded(1, 1, 0);
    engine::imageops::ColourGrade(expected.view(), graded.view(), {1.1f, 1.4f, 1.2f});
    EXPECT_EQ(Rgb(Draw().GetPixel(30, 20)), Rgb(graded.GetPixel(0, 0)));

    // An identity grade neither reads the frame nor even looks its shader up.
    engine::Shader::SetSupported(engine::Shader::kBloom, false);
    // Its fields stay at their defaults, which must amount to an identity grade. With the bloom
    // shader unsupported by now, a lookup would switch the component off, so being enabled after a
    // frame shows that none took place.
    auto *identity = f.MakeCamera()->AddComponent<BloomRenderer>();
    EXPECT_TRUE(identity->PassesThrough());
    Draw();
    EXPECT_TRUE(identity->enabled());
}

TEST_F(PostEffectComponentsTest, GreyClampsItsAmountAtTheNextUpdateAndDropsItsMaterialWhenOff) {
    auto *grey = camera->AddComponent<TestImageEffectGrey>();
    grey->curShader = engine::Shader::kGrey;
    // The value is written between frames and corrected by the update inside Draw(): 1.7 becomes
    // 1, -0.5 becomes 0, and 0.5 stays. The pair in range comes last because the pixel check below
    // relies on an amount of 0.5.
    for (auto [set, want] : {std::pair{1.7f, 1.0f}, std::pair{-0.5f, 0.0f}, std::pair{0.5f, 0.5f}}) {
        grey->grayScaleAmount = set;
        Draw();
        EXPECT_EQ(grey->grayScaleAmount, want);
    }
    PixelBuffer frame = Draw();
    uint32_t p = frame.GetPixel(30, 20);
    // The brightness of the background: 60.996 + 59.874 + 5.814 = 126.684. At amount 0.5 red goes
    // half of the way there, 204 - 38.658 = 165.3, and the tolerance of 1 covers rounding to a
    // byte.
    float lum = 0.299f * 204 + 0.587f * 102 + 0.114f * 51;
    EXPECT_NEAR(PixelBuffer::R(p), 204 + (lum - 204) * 0.5f, 1.0f);
    EXPECT_NE(grey->curMaterial(), nullptr);
    // No frame runs before the next check, so the material has to be dropped by the switch-off
    // itself and not by a later update.
    grey->SetEnabled(false);
    EXPECT_EQ(grey->curMaterial(), nullptr);
}

// The lines start switched off and each run begins with Trigger(). The two casters differ in both
// x and y, so a centre taken from the wrong one shows on either axis.
class SpeedLinesTest : public PostEffectComponentsTest {
protected:
    void SetUp() override {
        PostEffectComponentsTest::SetUp();
        lines = camera->AddComponent<MotionBlurEffects>();
        lines->SetEnabled(false);
        left = f.scene().CreateObject("Left")->transform();
        left->SetPosition({-4, 1, 0});
        right = f.scene().CreateObject("Right")->transform();
        right->SetPosition({3, -2, 0});
    }
    // Samples per frame until the lines switch themselves off (at most max frames).
    std::vector<float> RunToTheEnd(int max = 400) {
        // The count is read after each frame, so the last entry comes from the frame in which the
        // lines went off. The cap only ends the loop; a caller that needs the run to be over
        // checks enabled() itself.
        std::vector<float> counts;
        for (int i = 0; i < max && lines->enabled(); ++i) {
            f.Frame();
            counts.push_back(lines->IterationNumber);
        }
        return counts;
    }
    // The caster and the hold are set first so that an enable finds them in place. On lines that
    // are already on, SetEnabled(true) starts nothing new, and only these two fields change.
    void Trigger(engine::Transform *caster, float seconds) {
        lines->ob = engine::Handle<engine::Transform>(caster);
        lines->duration = seconds;
        lines->SetEnabled(true);
    }
    // Divides the screen point by the fixture's 64 by 36 pixels, giving the same 0 to 1 range as
    // OffsetX and OffsetY. The divisors must follow the size of f.
    engine::Vector3 Centre(engine::Transform *t) const {
        engine::Vector3 s = engine::Camera::main()->WorldToScreenPoint(t->position());
        return {s.x / 64.0f, s.y / 36.0f, 0.0f};
    }
    MotionBlurEffects *lines = nullptr;
    engine::Transform *left = nullptr;
    engine::Transform *right = nullptr;
};

TEST_F(SpeedLinesTest, TheRampCountsThreeToEightInFiveFramesHoldsAndGoesBackBeforeSwitchingOff) {
    Trigger(left, 0.5f);
    std::vector<float> counts = RunToTheEnd();
    ASSERT_FALSE(lines->enabled());
    std::vector<float> steps;
    // Drops repeats of the value just before, not of earlier ones, so 7, 8, 8, 7 becomes 7, 8, 7
    // and the way down stays visible.
    for (float c : counts)
        if (steps.empty() || steps.back() != c)
            steps.push_back(c);
    // The first reading follows a frame, so it is already 4; the starting 3 shows only at the end.
    EXPECT_EQ(steps, (std::vector<float>{4, 5, 6, 7, 8, 7, 6, 5, 4, 3}));
    int held = static_cast<int>(std::count(counts.begin(), counts.end(), 8.0f));
    EXPECT_NEAR(held, 30, 2) << "half a second at 60 frames per second";
    EXPECT_EQ(MotionBlurEffects::ChangeValue4, 3.0f);
    EXPECT_EQ(lines->CurMaterial(), nullptr);
}

TEST_F(SpeedLinesTest, ATriggerWhileOnChangesOnlyTheCasterAndTheHold) {
    Trigger(left, 0.2f);
    // Two frames leave the count still climbing, so the later run sees the whole hold at 8.
    f.Frame(2);
    float x = lines->OffsetX;
    EXPECT_NEAR(x, Centre(left).x, 1e-4f);
    Trigger(right, 1.0f);
    std::vector<float> counts = RunToTheEnd();
    EXPECT_NEAR(static_cast<int>(std::count(counts.begin(), counts.end(), 8.0f)), 60, 2) << "the new hold counts";
    // Compared exactly: the centre is taken when the lines go on and is not computed again,
    // although ob already points at the second caster.
    EXPECT_EQ(lines->OffsetX, x) << "the centre stays on the first caster";
    EXPECT_EQ(lines->ob.Get(), right);
}

TEST_F(SpeedLinesTest, TwoTriggersInTurnCentreOnEachCaster) {
    for (engine::Transform *caster : {left, right}) {
        SCOPED_TRACE(caster->gameObject()->name());
        Trigger(caster, 0.1f);
        f.Frame();
        EXPECT_NEAR(lines->OffsetX, Centre(caster).x, 1e-4f);
        EXPECT_NEAR(lines->OffsetY, Centre(caster).y, 1e-4f);
        // Lets the lines go off, so that the next Trigger() is a real enable and takes a new
        // centre.
        RunToTheEnd();
        ASSERT_FALSE(lines->enabled());
    }
}

TEST_F(SpeedLinesTest, TheLinesBlurTheFrameAwayFromTheirCentre) {
    // A white square on the caster, off centre: at full count the frame differs from a still one.
    f.WritePng("square", 300, 300, Color::White());
    auto *sprite = left->gameObject()->AddComponent<engine::SpriteRenderer>();
    sprite->sprite = "square";
    PixelBuffer still = Draw();
    Trigger(right, 1.0f);
    // Five frames bring the count to 8 and the sixth is inside the hold of one second, so the
    // capture shows the lines at full strength.
    f.Frame(6);
    PixelBuffer moving = Draw();
    int changed = 0;
    for (size_t i = 0; i < still.pixels().size(); ++i)
        changed += still.pixels()[i] != moving.pixels()[i] ? 1 : 0;
    // Blurring a flat colour changes nothing, so the differences come from around the square. The
    // limit is 20 of 64 * 36 = 2304 pixels.
    EXPECT_GT(changed, 20);
}

TEST_F(PostEffectComponentsTest, TheSwirlGrowsToOneShrinksBelowZeroAndWaitsForTheNextEnable) {
    auto *swirl = Add<Swirl>([](Swirl &s) { s.shader = engine::Shader::kSwirl; });
    float largest = 0.0f;
    int frames = 0;
    // The cap keeps a swirl that never finishes from hanging the test; the check after the loop
    // then fails.
    while (swirl->enabled() && frames < 2000) {
        f.Frame();
        ++frames;
        largest = std::max(largest, swirl->radius);
    }
    EXPECT_FALSE(swirl->enabled());
    EXPECT_GE(largest, 1.0f - 1e-4f);
    EXPECT_LT(swirl->radius, 0.0f);
    EXPECT_TRUE(swirl->isAdd());
    // Nine steps up and eleven down, one every 0.2 s (12 frames).
    EXPECT_NEAR(frames, 20 * 12, 12);
    float angle = swirl->angle;
    swirl->SetEnabled(true);
    // One step takes 12 frames, so 13 are sure to contain one.
    f.Frame(13);
    EXPECT_GT(swirl->angle, angle) << "growing again";
}

TEST_F(PostEffectComponentsTest, TheWaveSettlesWithOneLastValueBelowZero) {
    engine::Canvas *canvas = f.MakeCanvas();
    engine::Image *image = f.MakeImage(canvas->transform(), "Flag", 0, 0, 20, 10);
    auto *wave = image->gameObject()->AddComponent<Wave>();
    wave->isWave = true;
    wave->frequency = 4.0f;
    wave->magnitude = 0.05f;
    wave->speed = 1.0f;
    f.Frame(10);
    // Kept: the last value written may be below 0; nothing is written after it.
    float written = image->material().GetFloat("_Magnitude", 99.0f);
    EXPECT_LT(written, 0.0f);
    // The magnitude was above 0 before its last step, and a step at speed 1 is 1/60, so it cannot
    // end lower than that. The 0.05 is used up within about four frames, well inside the ten.
    EXPECT_GT(written, -1.0f / 60.0f - 1e-6f);
    EXPECT_EQ(image->material().GetFloat("_Frequency"), 4.0f);
    f.Frame(3);
    EXPECT_EQ(image->material().GetFloat("_Magnitude", 99.0f), written);
}

TEST_F(PostEffectComponentsTest, AHeldPointerRestartsTheRippleUnderItEveryFrame) {
    auto *ripple = Add<WaterWaveEffect>([](WaterWaveEffect &w) { w.shader = engine::Shader::kWaterWave; });
    // The drag begins on the very next frame, so the loop below follows it from the first position
    // to the last.
    int64_t start = f.nextFrame();
    f.input().Drag(start, {10, 10}, {50, 30}, 4);
    float lastStart = -1.0f;
    for (int i = 0; i <= 4; ++i) {
        f.Frame();
        EXPECT_GT(ripple->waveStartTime, lastStart) << "frame " << i;
        lastStart = ripple->waveStartTime;
    }
    // The pointer's pixels divided by the screen size: 50 / 64 = 0.78125 and 30 / 36 = 0.8333.
    EXPECT_NEAR(ripple->startPos.x, 50.0f / 64.0f, 1e-4f);
    EXPECT_NEAR(ripple->startPos.y, 30.0f / 36.0f, 1e-4f);
    f.Frame(3);
    EXPECT_EQ(ripple->waveStartTime, lastStart) << "released: the ripple spreads on";
    ripple->StartWave({32, 18});
    EXPECT_NEAR(ripple->startPos.x, 0.5f, 1e-6f);
}

} // namespace
