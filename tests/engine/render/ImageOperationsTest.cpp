// The image operations behind the effects' shaders, on a 16x9 picture: each against a golden
// picture computed in floating point by scripts/make_effect_goldens.py (same parameters as the
// table below), the identities, and the shaders found by name.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "engine/render/Material.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/Shader.h"
#include "engine/render/imageOperations.h"

namespace {

using engine::ImageView;
using engine::PixelBuffer;
namespace ops = engine::imageops;

// A missing or unreadable picture comes back as an empty buffer instead of ending the test here,
// so callers check the width before they compare pixels.
PixelBuffer Load(const std::string &name) {
    std::optional<PixelBuffer> p =
        PixelBuffer::LoadPng(std::filesystem::path(QUILLON_TEST_FIXTURES) / "effects" / (name + ".png"));
    return p ? *p : PixelBuffer();
}

// The largest difference of any channel of any pixel.
int MaxDifference(const PixelBuffer &a, const PixelBuffer &b) {
    // The loop follows the size of the first picture, so the second must have at least as many
    // pixels. An empty first picture gives 0, which is why the tests check sizes separately.
    int worst = 0;
    for (size_t i = 0; i < a.pixels().size(); ++i)
        for (int shift : {0, 8, 16, 24}) {
            // The channels become signed before the subtraction; unsigned values would wrap for 10
            // - 12 instead of giving a difference of 2.
            int ca = static_cast<int>((a.pixels()[i] >> shift) & 255u),
                cb = static_cast<int>((b.pixels()[i] >> shift) & 255u);
            worst = std::max(worst, std::abs(ca - cb));
        }
    return worst;
}

// The operation gets a copy of the input and a separate output that starts out clear, so pixels it
// fails to write stay at zero and the shared input is not changed.
PixelBuffer Apply(const PixelBuffer &input, const std::function<void(const ImageView &, const ImageView &)> &op) {
    PixelBuffer source = input, out(input.width(), input.height(), 0);
    op(source.view(), out.view());
    return out;
}

// Loads the input picture anew for each test.
class ImageOperationsTest : public ::testing::Test {
protected:
    // A failed ASSERT here keeps the test body from running, so the tests can rely on a 16 x 9
    // input.
    void SetUp() override {
        input = Load("input");
        ASSERT_EQ(input.width(), 16);
        ASSERT_EQ(input.height(), 9);
    }
    PixelBuffer input;
};

// Each row holds its parameters inside a lambda, so operations with different signatures run
// through the same Apply and comparison. The parameters must stay equal to those the golden was
// made with, or the row fails.
TEST_F(ImageOperationsTest, EachOperationMatchesItsGoldenPicture) {
    struct Row {
        const char *golden;
        std::function<void(const ImageView &, const ImageView &)> op;
    } rows[] = {
        {"grade",
         [](auto &s, auto &d) {
             ops::ColourGrade(s, d, {1.2f, 0.6f, 1.3f});
         }},
        {"grey", [](auto &s, auto &d) { ops::Greyscale(s, d, 0.7f); }},
        {"speed_lines",
         [](auto &s, auto &d) {
             ops::RadialLines(s, d, {0.3f, 0.6f, 0.5f, 8});
         }},
        {"ripple",
         [](auto &s, auto &d) {
             ops::Ripple r;
             r.startX = 0.4f;
             r.startY = 0.5f;
             r.distanceFactor = 20.0f;
             r.timeFactor = -30.0f;
             r.totalFactor = 30.0f;
             r.waveWidth = 0.5f;
             r.waveDistance = 0.4f;
             r.time = 0.25f;
             ops::WaterRipple(s, d, r);
         }},
        {"ripple_ring",
         [](auto &s, auto &d) {
             // startX, startY and timeFactor keep the defaults of Ripple here, so this row also
             // pins those defaults: changing one would need a new golden.
             ops::Ripple r;
             r.distanceFactor = 25.0f;
             r.totalFactor = 40.0f;
             r.waveWidth = 0.2f;
             r.waveDistance = 0.6f;
             r.time = 0.1f;
             ops::WaterRipple(s, d, r);
         }},
        {"swirl", [](auto &s, auto &d) { ops::SwirlImage(s, d, 2.0f, 0.45f); }},
        {"twist", [](auto &s, auto &d) { ops::TwistImage(s, d, 0.4f); }},
        {"ui_wave", [](auto &s, auto &d) { ops::WaveRows(s, d, 6.0f, 0.08f, 0.5f); }},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.golden);
        PixelBuffer golden = Load(row.golden);
        // Without this check a missing golden would be an empty buffer, and MaxDifference would
        // read past its end.
        ASSERT_EQ(golden.width(), 16);
        PixelBuffer got = Apply(input, row.op);
        // Up to 2 steps out of 255 are allowed for rounding between the floating-point goldens and
        // the operations.
        EXPECT_LE(MaxDifference(got, golden), 2);
        // The golden moves pixels: a test against it cannot pass by copying the input.
        EXPECT_GT(MaxDifference(input, golden), 2);
    }
}

// Only the setting that controls the strength is neutral; others stay active, such as the swirl's
// angle of 3 with its radius of 0. Unlike the golden test this one allows no difference, so a
// rounding error of a single step fails.
TEST_F(ImageOperationsTest, NeutralSettingsLeaveThePictureAsItIs) {
    struct Row {
        const char *name;
        std::function<void(const ImageView &, const ImageView &)> op;
    } rows[] = {
        {"grade 1, 1, 1",
         [](auto &s, auto &d) {
             ops::ColourGrade(s, d, {1.0f, 1.0f, 1.0f});
         }},
        {"grey 0", [](auto &s, auto &d) { ops::Greyscale(s, d, 0.0f); }},
        {"swirl radius 0", [](auto &s, auto &d) { ops::SwirlImage(s, d, 3.0f, 0.0f); }},
        {"twist 0", [](auto &s, auto &d) { ops::TwistImage(s, d, 0.0f); }},
        {"speed lines of strength 0",
         [](auto &s, auto &d) {
             ops::RadialLines(s, d, {0.3f, 0.6f, 0.0f, 8});
         }},
        {"ui wave of magnitude 0", [](auto &s, auto &d) { ops::WaveRows(s, d, 6.0f, 0.0f, 0.5f); }},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(MaxDifference(Apply(input, row.op), input), 0);
    }
}

TEST_F(ImageOperationsTest, SpeedLinesLeaveTheirCentrePixel) {
    // Every sample of the pixel at the centre reads the centre itself.
    PixelBuffer got = Apply(input, [](auto &s, auto &d) { ops::RadialLines(s, d, {5.5f / 16, 4.5f / 9, 0.9f, 8}); });
    // The centre lies at 5.5 / 16 and 4.5 / 9, the middle of pixel (5, 4), since a pixel's centre
    // is half a pixel beyond its index. The far corner must change, which shows that the operation
    // ran.
    EXPECT_EQ(got.GetPixel(5, 4), input.GetPixel(5, 4));
    EXPECT_NE(got.GetPixel(15, 8), input.GetPixel(15, 8));
}

// Alpha is compared with the input pixel by pixel, so an operation that greys alpha too, or sets
// it to opaque, fails.
TEST_F(ImageOperationsTest, FullGreyHasEqualChannelsAndKeepsAlpha) {
    PixelBuffer got = Apply(input, [](auto &s, auto &d) { ops::Greyscale(s, d, 1.0f); });
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 16; ++x) {
            uint32_t p = got.GetPixel(x, y);
            ASSERT_EQ(PixelBuffer::R(p), PixelBuffer::G(p)) << x << "," << y;
            ASSERT_EQ(PixelBuffer::G(p), PixelBuffer::B(p)) << x << "," << y;
            ASSERT_EQ(PixelBuffer::A(p), PixelBuffer::A(input.GetPixel(x, y))) << x << "," << y;
        }
}

TEST_F(ImageOperationsTest, ColourOperationsMayRunInPlace) {
    PixelBuffer expected = Apply(input, [](auto &s, auto &d) { ops::ColourGrade(s, d, {1.2f, 0.6f, 1.3f}); });
    // Source and destination are the same buffer here. That works for an operation that reads only
    // the pixel it is about to write; one that samples other positions would meet pixels already
    // overwritten.
    PixelBuffer same = input;
    ops::ColourGrade(same.view(), same.view(), {1.2f, 0.6f, 1.3f});
    EXPECT_EQ(MaxDifference(same, expected), 0);
}

TEST_F(ImageOperationsTest, OutOfRangeSettingsStayInsideThePicture) {
    // Not a number, endless and huge values clamp like the edge: no read outside the pixels.
    float nan = std::nanf("");
    PixelBuffer a = Apply(input, [nan](auto &s, auto &d) { ops::RadialLines(s, d, {nan, 1e30f, 1e9f, 64}); });
    PixelBuffer b = Apply(input, [nan](auto &s, auto &d) { ops::TwistImage(s, d, nan); });
    PixelBuffer c = Apply(input, [](auto &s, auto &d) { ops::WaveRows(s, d, 3.0f, 1e20f, 0.0f); });
    // A twist that is not a number must act like no twist. For the other two the calls themselves
    // are the test, and their results only need to exist.
    EXPECT_EQ(MaxDifference(b, input), 0);
    EXPECT_FALSE(a.empty() || c.empty());
}

// Support is switched through static functions, so it outlasts this test. ResetSupport has to be
// reached for later tests to find the shaders supported, and the checks after the switch are
// therefore EXPECT, which carries on after a failure.
TEST(ShaderTest, NamesFindTheirOperationsAndSupportCanBeSwitchedOff) {
    for (const char *name :
         {engine::Shader::kBloom, engine::Shader::kSpeedLine, engine::Shader::kGrey, engine::Shader::kWaterWave,
          engine::Shader::kSwirl, engine::Shader::kTwist, engine::Shader::kUiWave}) {
        SCOPED_TRACE(name);
        const engine::Shader *s = engine::Shader::Find(name);
        ASSERT_NE(s, nullptr);
        EXPECT_TRUE(s->isSupported());
    }
    // An unknown name gives null and no substitute, so callers must check before use.
    EXPECT_EQ(engine::Shader::Find("Hidden/Nothing"), nullptr);
    engine::Shader::SetSupported(engine::Shader::kGrey, false);
    engine::Shader::SetImageEffectsSupported(false);
    EXPECT_FALSE(engine::Shader::Find(engine::Shader::kGrey)->isSupported());
    EXPECT_FALSE(engine::Shader::imageEffectsSupported());
    engine::Shader::ResetSupport();
    EXPECT_TRUE(engine::Shader::Find(engine::Shader::kGrey)->isSupported());
    EXPECT_TRUE(engine::Shader::imageEffectsSupported());
}

TEST(ShaderTest, AMaterialBlitsThroughItsShadersNamedValues) {
    PixelBuffer source(4, 2, PixelBuffer::Pack(200, 100, 50)), out(4, 2, 0);
    engine::Material grey(*engine::Shader::Find(engine::Shader::kGrey));
    EXPECT_EQ(grey.shader(), engine::Shader::kGrey);
    // The value is set by name, and 1 asks for full grey.
    grey.SetFloat("_LuminosityAmount", 1.0f);
    grey.Blit(source.view(), out.view());
    uint32_t p = out.GetPixel(0, 0);
    EXPECT_EQ(PixelBuffer::R(p), PixelBuffer::B(p));
    // The grey is the weighted sum 59.8 + 58.7 + 5.7 = 124.2, with a step allowed for rounding.
    // One pixel is enough, as the whole source has a single colour.
    EXPECT_NEAR(PixelBuffer::R(p), 0.299 * 200 + 0.587 * 100 + 0.114 * 50, 1.0);
}

} // namespace
