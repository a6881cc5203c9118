// The pause screen drawn over a level-3 battle at 1280x720. With QUILLON_SCREENSHOT_DIR set it
// writes pause.png.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "app/BattleLauncher.h"
#include "app/GlobalUIVariables.h"
#include "battle/manager/NewTeachManager.h"
#include "engine/core/Color.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/RenderSystem.h"
#include "engine/runtime/Presentation.h"
#include "ui/screens/battle/PauseView.h"
#include "ui/screens/battle/hudTestBattle.h"

namespace {

TEST(PauseSceneTest, ThePauseScreenShadesTheBattleBehindItsPanel) {
    test::HudBattle t;
    // Cleared so that the wait below proves something: left true, the loop would end before its
    // first frame and the assert after it would pass with no battle loaded.
    Main::isFighting = false;
    t.b.SetRendering(true);
    ASSERT_TRUE(BattleLauncher::ChooseLevel(3, 0));
    ASSERT_TRUE(Main::GetNewTeachManager()->SetPass(NewTeachType::teach_3));
    t.Send(GlobalUIVariables::OpenLoadingView);
    for (int i = 0; i < 600 && !Main::isFighting; ++i)
        t.Frame();
    ASSERT_TRUE(Main::isFighting);
    t.Seconds(2.0f);
    auto capture = [&] { return t.b.game().presentation().render->CaptureFrame(); };
    // The reference frame has to be taken before OpenPauseView is sent, since the end of the test
    // compares the same two pixels in both frames.
    const engine::PixelBuffer before = capture();
    t.Send(GlobalUIVariables::OpenPauseView);
    ASSERT_NE(t.Bound<PauseView>("PauseViewAction"), nullptr);
    t.Seconds(0.5f);
    const engine::PixelBuffer paused = capture();
    // Outside the panel the frozen battle shows through the shade, darker than before.
    const auto brightness = [](const engine::PixelBuffer &frame, int x, int y) {
        const engine::Color c = frame.GetColor(x, y);
        return c.r + c.g + c.b;
    };
    // Brightness is the plain sum of the three channels and the drop must be strict, so an
    // unchanged pixel fails. The points lie 120 px in from the left edge and, at 1280 - 1160, 120
    // px in from the right one.
    EXPECT_LT(brightness(paused, 120, 360), brightness(before, 120, 360));
    EXPECT_LT(brightness(paused, 1160, 600), brightness(before, 1160, 600));
    if (const char *dir = std::getenv("QUILLON_SCREENSHOT_DIR")) {
        EXPECT_TRUE(paused.SavePng(std::filesystem::path(dir) / "pause.png"));
    }
}

} // namespace
