// The popups drawn over a level-1 battle at 1280x720 and 1680x720: each popup's body holds its
// entity's screen point. With QUILLON_SCREENSHOT_DIR set it writes popup_crystal_*, popup_slot_*,
// popup_hero_* (16x9 and 21x9) and, at 1280x720, career_tutorial.png.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "battle/manager/MyGameManager.h"
#include "engine/render/Camera.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/RenderSystem.h"
#include "engine/runtime/Presentation.h"
#include "ui/screens/battle/CareerTeachView.h"
#include "ui/screens/battle/ShuijingSkillView.h"
#include "ui/screens/battle/SwitchCareerView.h"
#include "ui/screens/battle/SwitchZhujueView.h"
#include "ui/screens/battle/popupTestBattle.h"

namespace {

using G = GlobalUIVariables;
// Past a view's opening: the common bring-in grows the view from nothing over 0.7 s.
constexpr float kOpened = 0.8f;

// Does nothing without the variable, so ordinary runs write no files. With it set, a picture that
// can't be saved fails the test, though the checks after it still run.
void SaveShot(const engine::PixelBuffer &frame, const std::string &name) {
    if (const char *dir = std::getenv("QUILLON_SCREENSHOT_DIR")) {
        EXPECT_TRUE(frame.SavePng(std::filesystem::path(dir) / name));
    }
}

// Whether the rectangle, taken to screen pixels through the main camera, holds the screen point.
::testing::AssertionResult Holds(const engine::Transform *t, const engine::Vector3 &screen) {
    const auto *rect = engine::RectTransform::Of(t);
    engine::Camera *camera = engine::Camera::main();
    if (!rect || !camera)
        return ::testing::AssertionFailure() << "no rectangle or no camera";
    engine::Vector3 c[4];
    // Only corners 0 and 2 are used below, as the lower-left and upper-right of an upright box.
    // The comparison includes the edges, and it would not hold for a rectangle that is rotated on
    // screen.
    rect->GetWorldCorners(c);
    for (engine::Vector3 &corner : c)
        corner = camera->WorldToScreenPoint(corner);
    if (screen.x >= c[0].x && screen.x <= c[2].x && screen.y >= c[0].y && screen.y <= c[2].y)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << screen.x << ", " << screen.y << ") is outside (" << c[0].x << ", "
                                         << c[0].y << ")-(" << c[2].x << ", " << c[2].y << ")";
}

// The parameter is the screen width in pixels, and the suite below uses it as the test's name
// suffix too, so a run can be picked by width.
class PopupSceneTest : public ::testing::TestWithParam<int> {};

INSTANTIATE_TEST_SUITE_P(Widths, PopupSceneTest, ::testing::Values(1280, 1680),
                         [](const ::testing::TestParamInfo<int> &info) { return std::to_string(info.param); });

TEST_P(PopupSceneTest, EachPopupSitsOverItsEntity) {
    const int width = GetParam();
    // 1280 by 720 is 16:9 and 1680 by 720 is 21:9. Any other width would also be called 21x9, and
    // its pictures would overwrite those of 1680.
    const std::string aspect = width == 1280 ? "16x9" : "21x9";
    test::PopupBattle p(width);
    ASSERT_TRUE(p.ready);
    p.t.b.SetRendering(true);
    p.t.Send(G::OpenArmControlView);
    p.t.Send(G::OpenJingshiViewAction);
    p.SetSpar(130);
    p.t.Send(G::SetJingshiValue, {130});
    p.t.Seconds(0.5f);
    auto capture = [&] { return p.t.b.game().presentation().render->CaptureFrame(); };
    engine::Camera *camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);

    // One row per popup: open shows it and returns its body, or null if the view is not bound, and
    // close names the notification that removes it again.
    struct Popup {
        const char *name;
        std::function<engine::Transform *()> open;
        // A function and not a stored point, so the position is read when it is compared, after
        // the popup has opened, and not when the table is built.
        std::function<engine::Vector3()> entity;
        std::string_view close;
    };
    const Popup popups[] = {
        {"crystal",
         [&]() -> engine::Transform * {
             p.t.Send(G::OpenShuijingSkillView);
             auto *view = p.t.Bound<ShuijingSkillView>("ShuijingSkillViewAction");
             return view ? view->container.Get() : nullptr;
         },
         [&] { return p.t.b.team().shuijingEntity->GetPosition(); }, G::CloseShuijingSkillView},
        {"slot",
         [&]() -> engine::Transform * {
             p.Slot(1)->ShowSwitchPanel();
             auto *view = p.t.Bound<SwitchCareerView>("SwitchCareerViewAction");
             return view ? view->container.Get() : nullptr;
         },
         [&] { return p.Slot(1)->transform()->position(); }, G::CloseSwitchCareerViewAction},
        {"hero",
         [&]() -> engine::Transform * {
             p.HeroSlot()->ShowSwitchPanel();
             auto *view = p.t.Bound<SwitchZhujueView>("SwitchZhujueViewAction");
             return view ? view->container.Get() : nullptr;
         },
         [&] { return p.Hero()->GetPosition(); }, G::CloseSwitchZhujueViewAction},
    };
    for (const Popup &popup : popups) {
        SCOPED_TRACE(popup.name);
        engine::Transform *body = popup.open();
        ASSERT_NE(body, nullptr);
        // The body is measured after the opening has ended. While it still grows from nothing its
        // rectangle is smaller and could miss the point it will cover at full size.
        p.t.Seconds(kOpened);
        EXPECT_TRUE(Holds(body, camera->WorldToScreenPoint(popup.entity())));
        SaveShot(capture(), std::string("popup_") + popup.name + "_" + aspect + ".png");
        // Each popup is closed and given 0.3 s before the next opens, so that one does not show in
        // the next one's picture.
        p.t.Send(popup.close);
        p.t.Seconds(0.3f);
    }

    // The first tutorial's mock popup over slot 0, the battle paused behind it.
    const CareerTeachView::Lesson &lesson = CareerTeachView::kLessons[0];
    // The reason is built from the lesson's own step, the same way a tutorial names its pause, and
    // is added before the view opens.
    Main::GetGameManager()->Pause(PauseReason::Tutorial(static_cast<int>(lesson.step)));
    p.t.Send(G::OpenSwitchCareerNewTeachView);
    auto *teach = p.t.Bound<CareerTeachView>("SwitchCareerNewTeachViewAction");
    ASSERT_NE(teach, nullptr);
    p.t.Seconds(kOpened);
    // Computed once for both stages: the call button must cover the slot, and after its click the
    // mock popup must cover the same point.
    const engine::Vector3 slot = camera->WorldToScreenPoint(p.Slot(0)->transform()->position());
    EXPECT_TRUE(Holds(teach->callSwitchBtn->transform(), slot));
    // The handler is called directly with its button as the argument; two frames then pass before
    // the second rectangle is measured.
    teach->callSwitchBtn->onClickAction(teach->callSwitchBtn.Get());
    p.t.Frame(2);
    EXPECT_TRUE(Holds(teach->callSwitchTransform.Get(), slot));
    // This file name carries no aspect, so saving at both widths would let the later run replace
    // the earlier picture.
    if (width == 1280)
        SaveShot(capture(), "career_tutorial.png");
}

} // namespace
