/*
 * Checks debug shapes from two sides: what the recorder holds after a frame, and what reaches the
 * screen. Small components call the current DebugDraw from their Update, so shapes are submitted
 * only while frames run, and the tests switch recording on or off between frames. The first test
 * reads the recorded lists directly; the second compares captured pixels before and after the
 * switch.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/RenderSystem.h"
#include "engine/runtime/DebugDraw.h"
#include "support/PresentationFixture.h"
#include "support/TestEngine.h"

namespace {

// Draws one of each shape from its Update, as gizmo code does every frame.
class Gizmo : public engine::Component {
public:
    void Update() override {
        engine::DebugDraw *draw = engine::DebugDraw::Current();
        draw->DrawLine({0, 0, 0}, {1, 0, 0}, engine::Color::Blue());
        draw->DrawCircle({0, 1, 0}, 0.2f, engine::Color::Red());
        draw->DrawBox({0, 0, 0}, {2, 2, 2});
    }
};

TEST(DebugDrawTest, RecordsOnlyWhileTheFlagIsOnAndStartsEmptyEachFrame) {
    test::TestEngine t;
    engine::DebugDraw *draw = t.engine().GetSystem<engine::DebugDraw>();
    ASSERT_NE(draw, nullptr);
    t.scene().CreateObject("gizmo")->AddComponent<Gizmo>();
    t.Frame(1);
    EXPECT_TRUE(draw->lines().empty());
    EXPECT_TRUE(draw->circles().empty());
    EXPECT_TRUE(draw->boxes().empty());
    draw->SetEnabled(true);
    t.Frame(3);
    // One frame's worth, not three: the list is emptied when a frame starts.
    ASSERT_EQ(draw->lines().size(), 1u);
    EXPECT_EQ(draw->lines()[0].to, engine::Vector3(1, 0, 0));
    EXPECT_EQ(draw->lines()[0].color, engine::Color::Blue());
    ASSERT_EQ(draw->circles().size(), 1u);
    EXPECT_FLOAT_EQ(draw->circles()[0].radius, 0.2f);
    EXPECT_EQ(draw->circles()[0].normal, engine::Vector3::Back());
    ASSERT_EQ(draw->boxes().size(), 1u);
    EXPECT_EQ(draw->boxes()[0].size, engine::Vector3(2, 2, 2));
    // No frame runs between the switch and the check, so turning the flag off must by itself leave
    // the lines list reading empty.
    draw->SetEnabled(false);
    EXPECT_TRUE(draw->lines().empty());
}

}  // namespace

namespace {

class Liner : public engine::Component {
public:
    void Update() override {
        engine::DebugDraw::Current()->DrawLine({-4, 0, 0}, {4, 0, 0}, engine::Color::Green());
    }
};

TEST(DebugDrawTest, EnabledShapesAreDrawnOverTheFrame) {
    test::PresentationFixture f;
    f.MakeCamera(5.0f, engine::Color::Black());
    f.scene().CreateObject("gizmo")->AddComponent<Liner>();
    // Each call runs a frame of its own before capturing, so a changed flag shows in the very next
    // call.
    auto centreIsGreen = [&] {
        f.Frame();
        engine::PixelBuffer frame = f.presentation().render->CaptureFrame();
        // The line is one pixel thick; look a few rows around the centre.
        for (int y = frame.height() / 2 - 2; y <= frame.height() / 2 + 2; ++y) {
            engine::Color c = frame.GetColor(frame.width() / 2, y);
            // The line runs from x -4 to 4 and so crosses the middle column; the black background
            // fails the green test.
            if (c.g > 0.5f && c.r < 0.5f)
                return true;
        }
        return false;
    };
    EXPECT_FALSE(centreIsGreen());
    f.engine().GetSystem<engine::DebugDraw>()->SetEnabled(true);
    EXPECT_TRUE(centreIsGreen());
}

}  // namespace
