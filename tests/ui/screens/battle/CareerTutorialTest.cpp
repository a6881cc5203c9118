// The career-switch tutorials: the highlight over the lesson's slot, the mock popup, the free
// switch that resumes the battle and passes the step; a scene without the lesson's slot; and the
// tutorial's own pause under a pause screen, with its background over the top bar.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "battle/manager/MyGameManager.h"
#include "battle/manager/NewTeachManager.h"
#include "data/CharacterInfoConfig.h"
#include "data/TranslateConfig.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/screens/battle/CareerTeachView.h"
#include "ui/screens/battle/JingshiView.h"
#include "ui/screens/battle/battleScreenPoint.h"
#include "ui/screens/battle/popupTestBattle.h"

namespace {

using G = GlobalUIVariables;

// Entry i opens the lesson at index i of CareerTeachView::kLessons. OpenLesson pairs the two by
// index alone, so both must keep the same order.
const std::string_view kOpen[] = {G::OpenSwitchCareerNewTeachView, G::OpenSwitchCareerSniperNewTeachView,
                                  G::OpenSwitchCareerLierenNewTeachView};

// Opens lesson i as the round manager does: the battle paused by the tutorial's own reason.
CareerTeachView *OpenLesson(test::PopupBattle &p, int i) {
    const CareerTeachView::Lesson &lesson = CareerTeachView::kLessons[i];
    LevelManager::currentFightLevel = lesson.level;
    // The pause goes in before the open notification. The skip test expects the battle to be
    // running again as soon as this helper returns, so a pause issued after the send would be left
    // standing.
    Main::GetGameManager()->Pause(PauseReason::Tutorial(static_cast<int>(lesson.step)));
    p.t.Send(kOpen[i]);
    // The bound view is looked up under the lesson's view name with "Action" added. Callers test
    // the result for null before they use it.
    return p.t.Bound<CareerTeachView>(std::string(lesson.viewName) + "Action");
}

// A null object counts as not up, so a false result alone does not prove that the object exists.
// Tests that expect false assert the pointers first.
bool Up(const engine::GameObject *obj) {
    return obj && obj->activeSelf();
}

// Walks each lesson through its whole course: open, tap the highlight, press the master button,
// then wait for the guard to stand in the slot.
TEST(CareerTutorialTest, EachTutorialSwitchesItsSlotForFreeResumesAndPassesItsStep) {
    for (int i = 0; i < 3; ++i) {
        const CareerTeachView::Lesson &lesson = CareerTeachView::kLessons[i];
        SCOPED_TRACE(std::string(lesson.viewName));
        // The battle is built inside the loop, so the spar, the slots and the notification counts
        // of one lesson do not leak into the next. The check for exactly one close notification
        // depends on that.
        test::PopupBattle p;
        ASSERT_TRUE(p.ready);
        CareerTeachView *view = OpenLesson(p, i);
        ASSERT_NE(view, nullptr);
        SlotEntity *slot = p.Slot(static_cast<size_t>(lesson.slot));
        ASSERT_NE(slot, nullptr);
        ASSERT_TRUE(view->callSwitchBtn.Get() && view->callSwitchTransform.Get() && view->callMasterBtn.Get());
        // Worked out from the slot's own position and used twice, for the highlight here and for
        // the popup after the tap. Both must land on the same canvas point.
        const engine::Vector2 over = battlescreen::CanvasPoint(slot->transform()->position(), false);
        EXPECT_EQ(test::Anchored(view->callSwitchBtn->transform()), over);
        EXPECT_TRUE(Up(view->callSwitchBtn->gameObject()));
        EXPECT_FALSE(Up(view->callSwitchTransform->gameObject()));
        EXPECT_EQ(view->tip->text, TranslateConfig::GetLValue(lesson.tipTextId));
        EXPECT_EQ(view->masterCost->text,
                  std::to_string(CharacterInfoConfig::GetCharacterInfoConfig(lesson.firstCareer)->cost));
        EXPECT_EQ(view->longqishiCost->text,
                  std::to_string(CharacterInfoConfig::GetCharacterInfoConfig(lesson.secondCareer)->cost));
        EXPECT_TRUE(p.t.b.team().tapUI);

        // The tap on the highlight shows the mock popup there.
        ASSERT_TRUE(view->callSwitchBtn->onClickAction);
        // The handler is called directly and receives the button itself as its argument, as the
        // callback's signature asks.
        view->callSwitchBtn->onClickAction(view->callSwitchBtn.Get());
        EXPECT_FALSE(Up(view->callSwitchBtn->gameObject()));
        EXPECT_TRUE(Up(view->callSwitchTransform->gameObject()));
        EXPECT_EQ(test::Anchored(view->callSwitchTransform.Get()), over);

        // Kept: the career is free.
        test::Press(view->callMasterBtn.Get());
        EXPECT_FALSE(Main::GetGameManager()->isPause());
        EXPECT_FALSE(p.t.b.team().tapUI);
        EXPECT_TRUE(Main::GetNewTeachManager()->IsPass(lesson.step));
        // Exactly one close is expected, so closing twice fails as surely as not closing.
        EXPECT_EQ(p.Count(lesson.closeName), 1u);
        // The guard and the hidden view are checked after this wait, while the resume, the tap
        // flag and the passed step are checked before it.
        p.t.Seconds(1.2f);
        ASSERT_NE(slot->currentGuard.Get(), nullptr);
        EXPECT_EQ(slot->currentGuard->type, lesson.firstCareer);
        // The test never gives any spar. A guard in the slot with the balance still at 0 shows
        // that the price on the label was not charged.
        EXPECT_EQ(p.Spar(), 0);
        EXPECT_FALSE(p.Shown(lesson.viewName));
    }
    // The loop compares the close name only with the table itself, so it would not notice a change
    // there. This literal pins the exact spelling.
    EXPECT_EQ(CareerTeachView::kLessons[1].closeName, "ClostSwitchCareerSniperNewTeachView");
}

TEST(CareerTutorialTest, ASceneWithoutTheLessonsSlotOrCareerSkipsTheTutorialAndResumes) {
    // Each row names a lesson by its index in kLessons, a change that takes away what the lesson
    // needs, and a fragment of the warning expected in return.
    struct Row {
        const char *name;
        int lesson;
        std::function<void(test::PopupBattle &)> setUp;
        const char *line;
    } rows[] = {
        {"three slots in level 9", 2, [](test::PopupBattle &p) { p.t.b.team().slotList.resize(3); }, "3 guard slots"},
        {"slot 0 without career 300", 0,
         [](test::PopupBattle &p) {
             // The slot stays but offers only careers 200 and 201, so this row reaches the career
             // check and not the missing slot.
             p.Slot(0)->guardTypeList = {200, 201};
         },
         "does not offer career 300"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const CareerTeachView::Lesson &lesson = CareerTeachView::kLessons[row.lesson];
        test::PopupBattle p;
        ASSERT_TRUE(p.ready);
        row.setUp(p);
        // Capturing starts after the row's change, so the warning must come from opening the
        // lesson.
        engine::LogCapture log;
        // The view still binds when its lesson is skipped; only the tutorial's effects are undone.
        ASSERT_NE(OpenLesson(p, row.lesson), nullptr);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, row.line)) << log.Dump();
        EXPECT_FALSE(Main::GetGameManager()->isPause());
        EXPECT_FALSE(p.t.b.team().tapUI);
        // A skipped lesson counts as passed, although no guard was placed.
        EXPECT_TRUE(Main::GetNewTeachManager()->IsPass(lesson.step));
        EXPECT_EQ(p.Count(lesson.closeName), 1u);
        // Stops at three because the first row cuts the slot list to three, so index 3 does not
        // exist there.
        for (size_t i = 0; i < 3; ++i)
            EXPECT_EQ(p.Slot(i)->currentGuard.Get(), nullptr) << "nothing switched";
    }
}

TEST(CareerTutorialTest, APauseScreenOverATutorialLeavesItsPauseAndItsBackgroundTakesTheTopBarsTouches) {
    test::PopupBattle p;
    ASSERT_TRUE(p.ready);
    p.t.Send(G::OpenJingshiViewAction);
    JingshiView *bar = p.t.Bound<JingshiView>("JingshiViewAction");
    ASSERT_NE(bar, nullptr);
    p.t.Frame(2);
    CareerTeachView *view = OpenLesson(p, 0);
    ASSERT_NE(view, nullptr);
    p.t.Frame(2);
    // In front of the top bar, under one parent, with a full-screen background that takes touches.
    ASSERT_EQ(view->transform()->parent(), bar->transform()->parent());
    // Sibling indexes can be compared only under one parent, which is why the parents are asserted
    // equal first.
    EXPECT_GT(view->transform()->GetSiblingIndex(), bar->transform()->GetSiblingIndex());
    ASSERT_NE(view->bg.Get(), nullptr);
    EXPECT_TRUE(view->bg->raycastTarget);
    const auto *bg = engine::RectTransform::Of(view->bg->transform());
    ASSERT_NE(bg, nullptr);
    // Anchors from (0, 0) to (1, 1) tie the background to all four edges of its parent, so it
    // stretches with any screen width.
    EXPECT_EQ(bg->anchorMin, (engine::Vector2{0.0f, 0.0f}));
    EXPECT_EQ(bg->anchorMax, (engine::Vector2{1.0f, 1.0f}));

    MyGameManager *game = Main::GetGameManager();
    // Two reasons now hold the battle: the tutorial's, set by OpenLesson, and the pause screen's.
    // Resuming takes away one, and the battle stays paused until the other goes too.
    game->Pause(PauseReason::PauseScreen());
    game->Resume(PauseReason::PauseScreen());
    EXPECT_TRUE(game->isPause()) << "continue lifts only the pause screen's reason";
    // Finishing the lesson, with the tap on the highlight and then the master button, removes the
    // last reason.
    view->callSwitchBtn->onClickAction(view->callSwitchBtn.Get());
    test::Press(view->callMasterBtn.Get());
    EXPECT_FALSE(game->isPause());
}

} // namespace
