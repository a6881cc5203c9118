// The road of one screen, headless: a notification opens a view through its action and the view
// manager, the panel animates it, another notification closes it; a frame captured in the middle
// of the pop shows the view scaled.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <numbers>

#include "app/NotificationManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "support/ViewFixture.h"
#include "support/testViews.h"
#include "ui/framework/UIManager.h"

namespace {

using engine::PixelBuffer;

// The limits are strict and leave room for blending: a pixel with red 201 and green and blue 59
// still counts, one with red 200 does not.
bool IsRed(uint32_t p) {
    return PixelBuffer::R(p) > 200 && PixelBuffer::G(p) < 60 && PixelBuffer::B(p) < 60;
}

// The length of the red run through (x, y) along a row or a column.
int RedRun(const PixelBuffer &frame, int x, int y, bool horizontal) {
    // Counts the red pixels of the whole line, touching or not, so the result equals the view's
    // extent only while nothing else on that line is red. A row ignores x and a column ignores y.
    int n = 0;
    int limit = horizontal ? frame.width() : frame.height();
    for (int i = 0; i < limit; ++i)
        n += IsRed(horizontal ? frame.GetPixel(i, y) : frame.GetPixel(x, i)) ? 1 : 0;
    return n;
}

class NotificationRoadTest : public testing::Test {
protected:
    PixelBuffer Capture() { return f.game().presentation().render->CaptureFrame(); }
    test::ViewFixture f;
};

TEST_F(NotificationRoadTest, ANotificationOpensThePopViewAndACaptureMidPopShowsItScaled) {
    // The point (640, 360) is the middle of the frame only at this size, so another size must stop
    // the test here.
    ASSERT_EQ(engine::Screen::width(), 1280);
    ASSERT_EQ(engine::Screen::height(), 720);
    const int cx = 640, cy = 360;
    f.bus().SendNotification("OpenTestPopView");
    engine::GameObject *view = f.ui().GetPersistentView("TestPopView");
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->parent(), f.ui().CanvasRoot());

    f.Step(0.2f);
    EXPECT_EQ(RedRun(Capture(), cx, cy, true), 0) << "nothing shows during the first 0.2 s";

    // Half-way through the 0.5 s growth with a sine ease out: scale sin(pi / 4).
    f.Step(0.25f);
    const float scale = std::sin(std::numbers::pi_v<float> / 4.0f);
    EXPECT_NEAR(view->transform()->localScale().x, scale, 1e-4f);
    PixelBuffer midPop = Capture();
    // QUILLON_VIEW_SHOT=file.png keeps the mid-pop frame, to look at by hand.
    if (const char *out = std::getenv("QUILLON_VIEW_SHOT"))
        midPop.SavePng(out);
    // At a scale of about 0.707 the 400 by 300 view measures about 283 by 212 pixels. The column
    // at x 560 still cuts through it, since the scaled view spans roughly 499 to 781.
    EXPECT_NEAR(RedRun(midPop, cx, cy, true), 400.0f * scale, 3.0f);
    EXPECT_NEAR(RedRun(midPop, cx - 80, cy, false), 300.0f * scale, 3.0f);

    // This makes 0.75 s in all, past the end of the growth at 0.2 + 0.5 = 0.7 s, so the full size
    // must show.
    f.Step(0.3f);
    PixelBuffer shown = Capture();
    EXPECT_NEAR(RedRun(shown, cx, cy, true), 400, 2);
    EXPECT_NEAR(RedRun(shown, cx - 80, cy, false), 300, 2);

    f.bus().SendNotification("CloseTestPopView");
    // The bring-back takes 0.5 s: after 0.25 s the view is partly shrunk, and the 0.3 s that
    // follow carry it past the end.
    f.Run(0.25f);
    int shrinking = RedRun(Capture(), cx, cy, true);
    EXPECT_GT(shrinking, 0);
    EXPECT_LT(shrinking, 400);
    f.Run(0.3f);
    EXPECT_EQ(RedRun(Capture(), cx, cy, true), 0);
    EXPECT_FALSE(view->activeSelf()) << "kept, inactive, for the next show";
    // A closed view is no longer registered, although its object lives on. The pointer kept from
    // the first opening is what lets the test see that the next opening uses the same object.
    EXPECT_EQ(f.ui().GetPersistentView("TestPopView"), nullptr);

    f.bus().SendNotification("OpenTestPopView", NotificationArgs{std::string("Hello")});
    EXPECT_EQ(f.ui().GetPersistentView("TestPopView"), view) << "the same object is shown again";
    EXPECT_EQ(view->transform()->Find("Title")->gameObject()->GetComponent<engine::Text>()->text, "Hello");
}

TEST_F(NotificationRoadTest, TheFadeViewPlaysItsPiecesAndComesBackWholeAtItsSecondShowing) {
    // The first closing leaves alpha 0, scale 0 and y -200 behind. The second pass shows that an
    // opening leads back to alpha 1, scale 1 and y 0 from there, not only from the authored state.
    for (int showing = 1; showing <= 2; ++showing) {
        SCOPED_TRACE(showing == 1 ? "first showing" : "second showing");
        f.bus().SendNotification("OpenTestFadeView");
        engine::GameObject *view = f.ui().GetPersistentView("TestFadeView");
        ASSERT_NE(view, nullptr);
        auto *group = view->GetComponent<engine::CanvasGroup>();
        f.Run(0.1f); // the panel's delay
        f.Run(0.1f);
        EXPECT_GT(group->alpha, 0.0f);
        EXPECT_LT(view->transform()->localPosition().y, 0.0f) << "still sliding up";
        f.Run(0.5f);
        EXPECT_FLOAT_EQ(group->alpha, 1.0f);
        EXPECT_NEAR(view->transform()->localScale().x, 1.0f, 1e-5f);
        EXPECT_NEAR(view->transform()->localPosition().y, 0.0f, 1e-4f);

        f.bus().SendNotification("CloseTestFadeView");
        f.Run(0.4f);
        EXPECT_FLOAT_EQ(group->alpha, 0.0f);
        EXPECT_NEAR(view->transform()->localScale().x, 0.0f, 1e-5f);
        EXPECT_NEAR(view->transform()->localPosition().y, -200.0f, 1e-3f);
        EXPECT_FALSE(view->activeSelf());
    }
}

} // namespace
