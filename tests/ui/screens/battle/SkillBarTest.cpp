// The skill bar: a button's states through a battle (a state table), the hero's skull and its
// revivals, the mappings between battles, bad input and the hero tutorial's press.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/GlobalUIVariables.h"
#include "battle/entity/PlayerEntity.h"
#include "battle/manager/MyGameManager.h"
#include "battle/manager/NewTeachManager.h"
#include "battle/manager/SelfTeamManager.h"
#include "battle/skill/SkillController.h"
#include "engine/core/Log.h"
#include "progress/CoinManager.h"
#include "ui/screens/battle/hudTestBattle.h"
#include "ui/screens/flow/homeTestGame.h"

namespace {

using G = GlobalUIVariables;
using test::ButtonLook;

// One id for all the casters here. Cooldowns are addressed by skill id and not by button, so which
// button reacts depends on the mapping the bar made for this id.
constexpr int kSkill = 2001;

// Plays a touch as the pointer handlers see it, down and then up, each with the button's own Data.
// A missing handler is skipped. The handler is copied to a local first, so the call does not
// depend on the button keeping it.
void Press(HButton *btn) {
    ASSERT_NE(btn, nullptr);
    if (auto down = btn->onPointDown)
        down(btn->Data);
    if (auto up = btn->onPointUp)
        up(btn->Data);
}

// The rows form one continuous battle: each starts from the state the row before it left, with its
// cooldown and flash still running. Moving, removing or retiming a row changes what the later ones
// should see.
TEST(SkillBarTest, AButtonGoesThroughItsStatesInABattle) {
    test::HudBattle t;
    t.Send(G::OpenArmControlView);
    ArmsControlView *bar = t.Bar();
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->btns.size(), 5u);
    HButton *btn = bar->btns[1].Get();
    ASSERT_NE(btn, nullptr);
    test::CountingCaster *guard = t.Caster(kSkill);
    MyGameManager *game = Main::GetGameManager();

    struct Row {
        const char *name;
        std::function<void()> act;
        ButtonLook look;
        // The running total of casts since the start, not the casts of this row. It stays at 1
        // after the single press that succeeds, so an unwanted cast in a later row shows up at
        // once.
        int casts;
    };
    // The look lists lock, icon, label, pressable, skull and flash in that order. Pressable is
    // true even on a locked button, because it turns false for a cooldown and not for a lock; the
    // cast count is what proves that a locked button does nothing.
    const Row rows[] = {
        {"opened: locked, empty", [] {}, {true, false, "", true, false, false}, 0},
        {"spawned: ready with a flash",
         [&] {
             // The index picks the button and the entity supplies its skill, which binds the id to
             // button 1 for the cooldown messages that follow.
             t.Send(G::ResetSkillBtn, {1, static_cast<engine::Component *>(guard)});
             t.Frame(3);
         },
         {false, true, "", true, false, true},
         0},
        {"the flash goes after 1 s", [&] { t.Seconds(1.05f); }, {false, true, "", true, false, false}, 0},
        {"a press casts", [&] { Press(btn); }, {false, true, "", true, false, false}, 1},
        {"cd 8 shows 8 at once",
         [&] {
             // The following rows use up these 8 s: 1.05 s leave 6.95, shown as 7; 5.9 s more
             // leave 1.05, rounded up to 2; 0.5 s more leave about 0.55, shown as 0.5; the last
             // 0.6 s run past the end.
             t.Send(G::SetArmBtnCDState, {kSkill, 8.0f});
             t.Frame();
         },
         {false, true, "8", false, false, false},
         1},
        {"7 a second later", [&] { t.Seconds(1.05f); }, {false, true, "7", false, false, false}, 1},
        {"whole seconds rounded up: 2 with 1.05 s left",
         [&] { t.Seconds(5.9f); },
         {false, true, "2", false, false, false},
         1},
        {"tenths in the last second", [&] { t.Seconds(0.5f); }, {false, true, "0.5", false, false, false}, 1},
        {"the end: empty label, a flash", [&] { t.Seconds(0.6f); }, {false, true, "", true, false, true}, 1},
        {"a second cd restarts from full",
         [&] {
             // Waits out the flash from the end of the first cooldown, which lasts a second, so
             // that the look expected here has no flash left over.
             t.Seconds(1.05f);
             t.Send(G::SetArmBtnCDState, {kSkill, 8.0f});
             // About 4.95 s are left at this point. The label must jump back to 8, so a new
             // cooldown replaces the running one and neither adds to it nor is ignored.
             t.Seconds(3.05f);
             t.Send(G::SetArmBtnCDState, {kSkill, 8.0f});
             t.Frame();
         },
         {false, true, "8", false, false, false},
         1},
        // The overlay stands still while paused; the time that passed shows after the resume.
        {"the sweep holds while paused",
         [&] {
             // The label stays at 8 through these 2 s, though the cooldown itself keeps running
             // underneath.
             game->Pause(PauseReason::PauseScreen());
             t.Seconds(2.0f);
         },
         {false, true, "8", false, false, false},
         1},
        {"and goes on after",
         [&] {
             game->Resume(PauseReason::PauseScreen());
             // Both stretches count: 8 - 2 - 1.05 leaves 4.95, shown as 5. Had the pause stopped
             // the cooldown itself, 6.95 would be left and the label would read 7.
             t.Seconds(1.05f);
         },
         {false, true, "5", false, false, false},
         1},
        {"an unknown id changes nothing",
         [&] {
             // No button was ever bound to 999, so the message must find no target and leave the
             // running label of 5 alone.
             t.Send(G::SetArmBtnCDState, {999, 3.0f});
             t.Frame();
         },
         {false, true, "5", false, false, false},
         1},
        {"death: locked, a press casts nothing",
         [&] {
             // Long enough for the remaining 4.95 s and the second of flash after them, so the
             // button is ready again and the lock is the one change the row sees.
             t.Seconds(7.5f);
             guard->fightData.hp = 0;
             t.Send(G::SetSkillBtnLock, {1, static_cast<engine::Component *>(guard)});
             Press(btn);
         },
         {true, false, "", true, false, false},
         1},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        row.act();
        // The look is taken once after the step and then compared field by field, so one wrong
        // field doesn't hide the others.
        const ButtonLook look = ButtonLook::Of(btn);
        EXPECT_EQ(look.lock, row.look.lock);
        EXPECT_EQ(look.icon, row.look.icon);
        EXPECT_EQ(look.label, row.look.label);
        EXPECT_EQ(look.pressable, row.look.pressable);
        EXPECT_EQ(look.skull, row.look.skull);
        EXPECT_EQ(look.flash, row.look.flash);
        EXPECT_EQ(guard->casts, row.casts);
    }
}

TEST(SkillBarTest, ACdFillStartsFullAndFallsToZero) {
    test::HudBattle t;
    t.Send(G::OpenArmControlView);
    ArmsControlView *bar = t.Bar();
    ASSERT_NE(bar, nullptr);
    t.Send(G::ResetSkillBtn, {0, static_cast<engine::Component *>(t.Caster(kSkill))});
    t.Frame(3);
    t.Send(G::SetArmBtnCDState, {kSkill, 4.0f});
    t.Frame();
    // One frame of a 4 s cooldown is well under a hundredth of the fill, so the tolerance of 0.02
    // leaves room for the first step while still demanding a full overlay.
    EXPECT_NEAR(ButtonLook::Fill(bar->btns[0].Get()), 1.0f, 0.02f);
    t.Seconds(2.0f);
    EXPECT_NEAR(ButtonLook::Fill(bar->btns[0].Get()), 0.5f, 0.02f);
    // 2 + 2.2 s pass the 4 s, so the fill must be exactly zero and not a small remainder or a
    // negative value.
    t.Seconds(2.2f);
    EXPECT_EQ(ButtonLook::Fill(bar->btns[0].Get()), 0.0f);
}

// Kept within a battle, cleared between battles.
TEST(SkillBarTest, ASkillIdKeepsItsFirstButtonWithinABattleOnly) {
    test::HudBattle t;
    t.Send(G::OpenArmControlView);
    ArmsControlView *bar = t.Bar();
    ASSERT_NE(bar, nullptr);
    t.Send(G::ResetSkillBtn, {1, static_cast<engine::Component *>(t.Caster(kSkill))});
    // The same id arrives again for button 2. The first mapping wins, so the cooldown below shows
    // on button 1 and leaves the label of button 2 empty.
    t.Send(G::ResetSkillBtn, {2, static_cast<engine::Component *>(t.Caster(kSkill))});
    t.Frame(3);
    t.Send(G::SetArmBtnCDState, {kSkill, 8.0f});
    t.Frame();
    EXPECT_EQ(ButtonLook::Of(bar->btns[1].Get()).label, "8");
    EXPECT_EQ(ButtonLook::Of(bar->btns[2].Get()).label, "");

    // The next battle: the same career now stands on slot 2.
    t.Send(G::OpenArmControlView);
    // Opening the bar again is what marks a new battle. It has to drop both the mapping and the
    // running sweep; otherwise the cooldown sent next would land on button 1, where the career no
    // longer stands.
    EXPECT_EQ(bar->ButtonFor(kSkill), nullptr);
    EXPECT_FALSE(bar->Sweeping(kSkill));
    t.Send(G::ResetSkillBtn, {2, static_cast<engine::Component *>(t.Caster(kSkill))});
    t.Frame(3);
    t.Send(G::SetArmBtnCDState, {kSkill, 8.0f});
    t.Frame();
    EXPECT_EQ(ButtonLook::Of(bar->btns[2].Get()).label, "8");
    EXPECT_FALSE(ButtonLook::Of(bar->btns[2].Get()).pressable);
    EXPECT_EQ(ButtonLook::Of(bar->btns[1].Get()).label, "");
    // Button 1 got no skill in this battle, so it is back to the locked state of a freshly opened
    // bar.
    EXPECT_TRUE(ButtonLook::Of(bar->btns[1].Get()).lock);
}

TEST(SkillBarTest, BadIndicesAndEntitiesWithoutSkillsLeaveTheBarAsItIs) {
    test::HudBattle t;
    t.Send(G::OpenArmControlView);
    ArmsControlView *bar = t.Bar();
    ASSERT_NE(bar, nullptr);
    test::CountingCaster *noSkills = t.Caster(kSkill);
    // Casters come with a skill, so the list is emptied to get an entity that the bar cannot bind.
    noSkills->skillList.clear();
    struct Case {
        const char *name;
        std::string_view notification;
        int index;
        test::CountingCaster *entity;
    };
    // With five buttons the valid indices are 0 to 4, so 5 is the first one past the end and -1
    // the last one before the start.
    const Case cases[] = {{"reset at 5", G::ResetSkillBtn, 5, t.Caster(kSkill)},
                          {"reset at -1", G::ResetSkillBtn, -1, t.Caster(kSkill)},
                          {"reset without special skills", G::ResetSkillBtn, 0, noSkills},
                          {"lock at 7", G::SetSkillBtnLock, 7, t.Caster(kSkill)}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A new capture for each case, begun after the table has spawned its entities, so the one
        // warning expected belongs to this message alone.
        engine::LogCapture log;
        t.Send(c.notification, {c.index, static_cast<engine::Component *>(c.entity)});
        t.Frame();
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1) << log.Dump();
        // A refused message must leave nothing half done: no mapping for the id, and every button
        // still locked.
        EXPECT_EQ(bar->ButtonFor(kSkill), nullptr);
        for (const auto &btn : bar->btns)
            EXPECT_TRUE(ButtonLook::Of(btn.Get()).lock);
    }
}

TEST(SkillBarTest, TheHeroTutorialPressLiftsOnlyItsOwnPause) {
    struct Case {
        const char *name;
        bool otherReason;
    };
    // Each case gets a battle of its own, since the press passes the tutorial step and would leave
    // nothing to do in the second round.
    for (const Case c : {Case{"only the tutorial", false}, Case{"the pause screen too", true}}) {
        SCOPED_TRACE(c.name);
        test::HudBattle t;
        t.Send(G::OpenArmControlView);
        ArmsControlView *bar = t.Bar();
        ASSERT_NE(bar, nullptr);
        test::BusRecorder rec(t.bus(), {G::ZhujueNewTeachFinish});
        test::CountingCaster *guard = t.Caster(kSkill);
        t.Send(G::ResetSkillBtn, {3, static_cast<engine::Component *>(guard)});
        t.Frame(3);
        MyGameManager *game = Main::GetGameManager();
        const PauseReason tutorial = PauseReason::Tutorial(static_cast<int>(NewTeachType::teach_6));
        game->Pause(tutorial);
        if (c.otherReason)
            game->Pause(PauseReason::PauseScreen());
        // Set by hand, as it would be while a finger holds the screen, so that the check at the
        // end can see the press clear it.
        Main::GetSelfTeamManager()->tapUI = true;
        t.Send(G::ZhujueNewTeach);
        ASSERT_NE(bar->newTeachBg.Get(), nullptr);
        EXPECT_TRUE(bar->newTeachBg->gameObject()->activeSelf());
        // One press does double duty: it casts like any other and finishes the tutorial, which
        // marks teach_6 passed, sends the finish once, hides the backdrop and lifts the tutorial's
        // pause.
        Press(bar->btns[3].Get());
        EXPECT_EQ(guard->casts, 1);
        EXPECT_TRUE(Main::GetNewTeachManager()->IsPass(NewTeachType::teach_6));
        EXPECT_EQ(rec.Count(G::ZhujueNewTeachFinish), 1);
        EXPECT_FALSE(bar->newTeachBg->gameObject()->activeSelf());
        EXPECT_FALSE(game->IsPausedBy(tutorial));
        // With the pause screen's reason also held, the battle must stay paused; without it,
        // nothing is left to hold it.
        EXPECT_EQ(game->isPause(), c.otherReason);
        EXPECT_FALSE(Main::GetSelfTeamManager()->tapUI);
    }
}

class HeroButtonTest : public ::testing::Test {
protected:
    test::HudBattle t;
    ArmsControlView *bar = nullptr;
    PlayerEntity *hero = nullptr;

    // The bar has to be open before ResetSkillBtn is sent, as that message fills a button of the
    // open bar. The hero needs frames to finish loading before his skills can be replaced.
    void SetUp() override {
        t.Send(G::OpenArmControlView);
        bar = t.Bar();
        ASSERT_NE(bar, nullptr);
        hero = t.Hero();
        t.Frame(2);
        ASSERT_NE(hero, nullptr);
        ASSERT_TRUE(hero->IsLoadFinish);
        // The id is put in both the hero's list and his controller's, so that the two agree
        // whichever one is read. The controller may be absent and is then skipped.
        hero->skillList = {kSkill};
        if (hero->skillController)
            hero->skillController->skillList = {kSkill};
        t.Send(G::ResetSkillBtn, {ArmsControlView::kHeroButton, static_cast<engine::Component *>(hero)});
        t.Frame(3);
    }
    HButton *Button() { return bar->btns[ArmsControlView::kHeroButton].Get(); }
    // What the hero's death sends, without waiting for a fight.
    void HeroDies() {
        // The hero's state is set first, so whoever handles the messages already finds him dead.
        // The lock goes out before ZhujueDead, which carries the skill id and the length of the
        // countdown in seconds.
        hero->fightData.hp = 0;
        hero->characterInfo.isDead = true;
        t.Send(G::SetSkillBtnLock, {ArmsControlView::kHeroButton, static_cast<engine::Component *>(hero)});
        t.Send(G::ZhujueDead, {kSkill, 15.0f});
        t.Frame();
    }
};

TEST_F(HeroButtonTest, TheSkullShowsFor15SecondsOrUntilTheHeroReturns) {
    HeroDies();
    ButtonLook look = ButtonLook::Of(Button());
    EXPECT_TRUE(look.skull);
    EXPECT_TRUE(look.lock);
    EXPECT_EQ(look.label, "15");
    t.Seconds(10.0f);
    // After 10 of the 15 s just under 5 are left, and rounding up shows 5. The next 5.2 s take the
    // total to 15.2, past the end.
    EXPECT_EQ(ButtonLook::Of(Button()).label, "5");
    t.Seconds(5.2f);
    look = ButtonLook::Of(Button());
    EXPECT_FALSE(look.skull);
    EXPECT_TRUE(look.lock) << "the end of the countdown does not unlock";

    // Early return: the next death's countdown is replaced at once.
    HeroDies();
    t.Seconds(3.0f);
    // His hp is restored before the message, so the bar is handed a living hero. About 12 s of the
    // countdown are left here, and skull, label and lock must all give way to the return.
    hero->fightData.hp = 100;
    t.Send(G::ResetSkillBtn, {ArmsControlView::kHeroButton, static_cast<engine::Component *>(hero)});
    t.Frame(3);
    look = ButtonLook::Of(Button());
    EXPECT_FALSE(look.skull);
    EXPECT_FALSE(look.lock);
    EXPECT_EQ(look.label, "");
    EXPECT_TRUE(look.pressable);
}

TEST_F(HeroButtonTest, ASkullPressBuysARevivalWithAHundredSparAndShowsTheRest) {
    // Opened before the recorder exists, so nothing the opening sends is counted. It also sets the
    // battle's starting spar, which is why each case sets its own amount afterwards.
    t.Send(G::OpenJingshiViewAction);
    test::BusRecorder rec(t.bus(), {G::SetJingshiValue, G::CloseSwitchZhujueViewAction});
    struct Case {
        const char *name;
        int spar;
        int left;
    };
    // The price is 100: 99 falls one short and stays whole, while 150 pays and leaves 50.
    for (const Case c : {Case{"99 spar: nothing", 99, 99}, Case{"150 spar: revived, 50 shown", 150, 50}}) {
        SCOPED_TRACE(c.name);
        // One recorder serves both cases, so it is emptied first; otherwise the second case would
        // count the first one's notifications.
        rec.entries.clear();
        HeroDies();
        CoinManager::GetInstance().SetCoin(CoinType::jingshi, c.spar);
        Press(Button());
        // Expected in both cases: the press closes the hero's popup whether or not the revival can
        // be paid for.
        EXPECT_EQ(rec.Count(G::CloseSwitchZhujueViewAction), 1);
        EXPECT_EQ(CoinManager::GetInstance().GetCoin(CoinType::jingshi), c.left);
        EXPECT_EQ(rec.Count(G::SetJingshiValue), c.spar >= 100 ? 1 : 0);
        if (c.spar >= 100) {
            // The message must carry the amount left and not the price. The fallback of -1 makes a
            // missing or wrongly typed value fail.
            EXPECT_EQ(rec.First(G::SetJingshiValue)->data.ReadOr<int>(0, -1).value_or(-1), 50);
            auto *top = t.Bound<BaseView>("JingshiViewAction");
            ASSERT_NE(top, nullptr);
        }
    }
}

} // namespace
