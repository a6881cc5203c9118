// The two panels nothing opens: their names are answered at start-up without an error, the skill
// panel shows what buttons it has for the hero's skills and sweeps by skill id, and the enemy tip
// stops scaled time until its OK, which also closes it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/GlobalUIVariables.h"
#include "app/ScreenViewAction.h"
#include "battle/entity/PlayerEntity.h"
#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "support/GameFixture.h"
#include "ui/framework/HButton.h"
#include "ui/framework/UIManager.h"
#include "ui/screens/battle/EntityTipView.h"
#include "ui/screens/battle/SkillControlView.h"
#include "ui/screens/battle/hudTestBattle.h"
#include "ui/screens/flow/homeTestGame.h"

namespace {

using G = GlobalUIVariables;

// Gives false when there is no UI manager or no such view. A view that is switched on under an
// inactive parent does not count as shown either.
bool Shown(std::string_view view) {
    UIManager *ui = Main::GetUIManager();
    engine::GameObject *v = ui ? ui->GetPersistentView(view) : nullptr;
    return v && v->activeInHierarchy();
}

// Sends three updates and then two openings, and expects one observer for each name and a log free
// of both errors and warnings.
TEST(DormantPanelsTest, TheFiveNamesSentAtStartUpCauseNoError) {
    test::GameFixture game;
    NotificationManager *bus = Main::GetNotificationManager();
    ASSERT_NE(bus, nullptr);
    engine::LogCapture log;
    // The updates come before their view exists and do nothing.
    bus->SendNotification(G::SetSkillBtnCDState, NotificationArgs{1001, 3.0f, 0});
    bus->SendNotification(G::UpdateBloodArticleNum, NotificationArgs{2});
    bus->SendNotification(G::UpdateSkillIds);
    // The updates alone must not create the panel; only the opening notification does.
    EXPECT_EQ(Main::GetUIManager()->GetPersistentView(SkillControlView::kViewName), nullptr);
    bus->SendNotification(G::OpenSkillControlView);
    bus->SendNotification(G::OpenEntityTipView, NotificationArgs{7});
    game.Frame(3);
    for (std::string_view name : {G::SetSkillBtnCDState, G::UpdateBloodArticleNum, G::UpdateSkillIds,
                                  G::OpenSkillControlView, G::OpenEntityTipView}) {
        SCOPED_TRACE(std::string(name));
        // One observer exactly: zero would leave the name unanswered, and two would handle it
        // twice.
        EXPECT_EQ(bus->ObserverCount(name), 1u);
    }
    EXPECT_TRUE(ScreenViewAction::ScreenAnswered(bus, G::OpenSkillControlView));
    EXPECT_TRUE(ScreenViewAction::ScreenAnswered(bus, G::OpenEntityTipView));
    EXPECT_TRUE(Shown(SkillControlView::kViewName));
    EXPECT_TRUE(Shown(EntityTipView::kViewName));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << log.Dump();
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0) << log.Dump();
    // The tip is still open and holds the time scale at 0, so the test puts it back to 1 itself.
    game.engine().time().SetTimeScale(1.0f);
}

TEST(DormantPanelsTest, TheSkillPanelShowsTheSkillsItHasButtonsForAndSkipsTheRest) {
    test::HudBattle t;
    PlayerEntity *hero = t.Hero();
    ASSERT_NE(hero, nullptr);
    t.Frame(2);
    // The ids are set before the panel opens, because it hands out its buttons from the hero's
    // list at that moment.
    hero->skillList = {9101, 9102, 9103, 9104, 9105};
    engine::LogCapture log;
    t.Send(G::OpenSkillControlView);
    SkillControlView *panel = t.Bound<SkillControlView>("SkillControlViewAction");
    ASSERT_NE(panel, nullptr);
    const size_t buttons = panel->specialSkillBtns.size();
    ASSERT_GE(buttons, 1u);
    // With at least one button but fewer than five, the loop below is sure to meet both a skill
    // that has a button and one that is skipped.
    ASSERT_LT(buttons, hero->skillList.size());
    for (size_t i = 0; i < hero->skillList.size(); ++i) {
        const int id = hero->skillList[i];
        SCOPED_TRACE(id);
        // Buttons go to skills in list order. With four buttons, for example, 9101 to 9104 would
        // each have one and 9105 would be skipped with a warning.
        EXPECT_EQ(panel->ButtonFor(id) != nullptr, i < buttons);
        EXPECT_EQ(log.Contains(engine::LogLevel::Warning, std::to_string(id) + "; skipped"), i >= buttons)
            << log.Dump();
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << log.Dump();

    // Created after the panel has opened, so it records only what the press sends. The comparison
    // below also fixes the order of the three names.
    test::BusRecorder rec(t.bus(),
                          {G::CloseSwitchCareerViewAction, G::CloseSwitchZhujueViewAction, G::CloseShuijingSkillView});
    HButton *first = panel->ButtonFor(9101);
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(first->onPointDown);
    // The press handler is called directly with the data that the panel stored on the button.
    first->onPointDown(first->Data);
    EXPECT_EQ(rec.Names(), test::Strings({G::CloseSwitchCareerViewAction, G::CloseSwitchZhujueViewAction,
                                          G::CloseShuijingSkillView}));

    // A sweep by skill id: times 0 locks the button until the cooldown is over; other counts do nothing.
    t.Send(G::SetSkillBtnCDState, {9101, 1.0f, 0});
    EXPECT_FALSE(first->interactable);
    // Longer than the cooldown of 1.0 second sent above, so the sweep has ended when the button is
    // checked again.
    t.Seconds(1.2f);
    EXPECT_TRUE(first->interactable);
    // The same skill and duration with a count of 3 instead of 0, so the count alone makes the
    // difference and the button stays usable.
    t.Send(G::SetSkillBtnCDState, {9101, 1.0f, 3});
    EXPECT_TRUE(first->interactable);
    t.Send(G::UpdateBloodArticleNum, {4});
    ASSERT_NE(panel->_RecoveryArticleNumText.Get(), nullptr);
    EXPECT_EQ(panel->_RecoveryArticleNumText->text, "4");
}

// The tip sets the time scale to 0 when it opens, and its OK button has to do two things: set the
// scale back to 1 and take the view down.
TEST(DormantPanelsTest, TheEnemyTipStopsScaledTimeAndItsOkRestoresItAndCloses) {
    test::HudBattle t;
    engine::Time &time = t.b.engine().time();
    t.Send(G::OpenEntityTipView, {12});
    EntityTipView *tip = t.Bound<EntityTipView>("EntityTipViewAction");
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(time.timeScale(), 0.0f);
    EXPECT_TRUE(Shown(EntityTipView::kViewName));
    ASSERT_NE(tip->okBtn.Get(), nullptr);
    tip->okBtn->OnSubmit();
    // Read before the wait, so the scale must be back at once and not only when the view has gone.
    EXPECT_EQ(time.timeScale(), 1.0f);
    // The view is given time to close, which can pass only because scaled time is running again or
    // the closing does not depend on it.
    t.Seconds(0.5f);
    EXPECT_FALSE(Shown(EntityTipView::kViewName));
}

} // namespace
