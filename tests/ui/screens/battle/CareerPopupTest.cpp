// The career popups of a guard slot and of the hero: the career-state rule, what each state shows,
// what a release does in each case (one table for both popups), a career offered by two slots, and
// the hero popup following the hero and closing itself.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "data/CharacterInfoConfig.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/screens/battle/SwitchCareerItem.h"
#include "ui/screens/battle/SwitchCareerView.h"
#include "ui/screens/battle/SwitchZhujueItem.h"
#include "ui/screens/battle/SwitchZhujueView.h"
#include "ui/screens/battle/battleScreenPoint.h"
#include "ui/screens/battle/popupTestBattle.h"

namespace {

using G = GlobalUIVariables;
using State = CareerItem::SwitchCareerType;

// The popup is opened through the slot itself, as in play. A missing slot skips that step, and
// what is returned is whatever view is bound, so callers check the result for null.
SwitchCareerView *OpenSlot(test::PopupBattle &p, size_t slot) {
    if (SlotEntity *s = p.Slot(slot))
        s->ShowSwitchPanel();
    return p.t.Bound<SwitchCareerView>("SwitchCareerViewAction");
}

// The same path for the hero's own slot. Its view is a different class with three items instead of
// two.
SwitchZhujueView *OpenHero(test::PopupBattle &p) {
    if (SlotPlayerEntity *s = p.HeroSlot())
        s->ShowSwitchPanel();
    return p.t.Bound<SwitchZhujueView>("SwitchZhujueViewAction");
}

// The row of a career with its body path changed for the test.
class PathOf {
public:
    // The career table is shared by the whole process, so the old path is kept for the destructor.
    // A type that is not in the table changes nothing.
    PathOf(int type, std::string path) : _type(type) {
        for (auto &[key, row] : CharacterInfoConfig::characterInfoMap)
            if (key == type) {
                _old = row->path;
                row->path = std::move(path);
            }
    }
    // Restoring here also covers a test that leaves early on a failed assertion.
    ~PathOf() {
        for (auto &[key, row] : CharacterInfoConfig::characterInfoMap)
            if (key == _type)
                row->path = _old;
    }

private:
    int _type;
    std::string _old;
};

TEST(CareerPopupTest, TheCareerStateFollowsTypeUnlockBodyOwnGuardSparAndPosition) {
    test::PopupBattle p;
    ASSERT_TRUE(p.ready);
    // The cost is read from the table, so the two boundary rows stay right when the price changes:
    // one below it is too little, the exact cost is enough.
    const int masterCost = CharacterInfoConfig::GetCharacterInfoConfig(300)->cost;
    // The rows also fix which rule wins. Type 0 is unusable even at the current position, a guard
    // already held needs no spar (Turnto at 0), and being current beats being held.
    struct Row {
        const char *name;
        int type;
        bool held, current;
        int spar;
        State expected;
    } rows[] = {
        {"type 0", 0, false, false, 999, State::CantUse},
        {"type 0 at the current position", 0, false, true, 999, State::CantUse},
        {"locked", 401, false, false, 999, State::CantUse},
        {"not in the table", 999, false, false, 999, State::CantUse},
        {"own living guard", 300, true, false, 0, State::Turnto},
        {"spar below the cost", 300, false, false, masterCost - 1, State::NoJingshi},
        {"spar at the cost", 300, false, false, masterCost, State::EnoughJingshi},
        {"current position", 300, true, true, 0, State::IsCurrent},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(CareerItem::CareerState(row.type, row.held, row.current, row.spar), row.expected);
    }
    // This comes after the loop because the rows above need career 300 with its real body. With
    // the path empty, neither a held guard nor 999 spar makes the career usable.
    PathOf noBody(300, "");
    EXPECT_EQ(CareerItem::CareerState(300, true, false, 999), State::CantUse) << "no model";
}

TEST(CareerPopupTest, EachStateShowsItsPartsAndPrice) {
    test::PopupBattle p;
    ASSERT_TRUE(p.ready);
    SwitchCareerView *view = OpenSlot(p, 0);
    ASSERT_NE(view, nullptr);
    SwitchCareerItem *item = view->item1.Get();
    ASSERT_NE(item, nullptr);
    // The price and the two sprite paths expected below belong to career 300, so the item has to
    // offer it.
    ASSERT_EQ(item->ctype, 300);
    const std::string price = std::to_string(CharacterInfoConfig::GetCharacterInfoConfig(300)->cost);
    // The field dark stands for iconCantCall, priceShown for jingshiText and greyShown for
    // cantUseJingshiText.
    struct Look {
        bool cantUse, dark, icon, turnto, current, priceShown, greyShown;
        std::string priceText;
    };
    // In every row the normal icon goes with the normal price, and the dark icon with the grey
    // one. CantUse and NoJingshi differ in the cantUseImage and in the text of the hidden normal
    // price, which is empty only for CantUse.
    struct Row {
        const char *name;
        State state;
        Look look;
    } rows[] = {
        {"CantUse", State::CantUse, {true, true, false, false, false, false, true, ""}},
        {"NoJingshi", State::NoJingshi, {false, true, false, false, false, false, true, price}},
        {"EnoughJingshi", State::EnoughJingshi, {false, false, true, true, false, true, false, price}},
        {"Turnto", State::Turnto, {false, false, true, true, false, true, false, price}},
        {"IsCurrent", State::IsCurrent, {false, false, true, false, true, true, false, price}},
    };
    // A part that is not wired counts as not shown. Only the part's own active flag is read, not
    // that of its parents.
    auto up = [](const auto &part) { return part.Get() && part->gameObject()->activeSelf(); };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // The states are set one after another on the same item, so a part left on by the previous
        // state would fail the next row.
        item->SetCareerType(row.state);
        EXPECT_EQ(up(item->cantUseImage), row.look.cantUse);
        EXPECT_EQ(up(item->iconCantCall), row.look.dark);
        EXPECT_EQ(up(item->icon), row.look.icon);
        EXPECT_EQ(up(item->turntoImage), row.look.turnto);
        EXPECT_EQ(up(item->isCurrentImage), row.look.current);
        EXPECT_EQ(up(item->jingshiText), row.look.priceShown);
        EXPECT_EQ(up(item->cantUseJingshiText), row.look.greyShown);
        EXPECT_EQ(item->jingshiText->text, row.look.priceText);
        EXPECT_EQ(item->cantUseJingshiText->text, price);
        EXPECT_EQ(item->icon->sprite, "Tex/UI/Character/skill/master");
        EXPECT_EQ(item->iconCantCall->sprite, "Tex/UI/Character/skill/master_Dark");
    }
}

// One release, on the guard popup of slot 0 (careers 300, 401) or the hero popup (100, 101, 102).
struct Release {
    // The name labels the row in failure output.
    const char *name;
    bool hero;
    int item; // 0-based
    // Set after setUp has run, so nothing the preparation does to the balance can change the row's
    // starting amount.
    int spar;
    // Before the popup opens.
    std::function<void(test::PopupBattle &)> setUp;
    // What follows.
    int sparAfter;
    // True when the slot or hero ends with a character object other than the one before the press.
    bool switched;
    bool hint;
    const char *line; // "" for none
    // An exact count for the guard popup's close message, but only a minimum for the hero popup's,
    // which may be sent more often.
    size_t closes;    // of each popup
};

TEST(CareerPopupTest, AReleaseChargesOnlyForANewCharacterAndOnlyWhatItMayTake) {
    const int master = CharacterInfoConfig::GetCharacterInfoConfig(300)->cost;
    const int dilong = CharacterInfoConfig::GetCharacterInfoConfig(101)->cost;
    // Slot 0 with its master created and then switched out for career 401.
    auto masterSwitchedOut = [](test::PopupBattle &p) {
        p.Reach(30);
        LevelManager::currentFightLevel = 30;
        SlotEntity *slot = p.Slot(0);
        ASSERT_NE(slot, nullptr);
        slot->TurnTo(300);
        p.t.Seconds(1.0f);
        slot->TurnTo(401);
        p.t.Seconds(1.0f);
    };
    // Career 300 becomes slot 0's current guard, so pressing its item asks for what is already
    // there.
    auto masterInPlay = [](test::PopupBattle &p) {
        p.Slot(0)->TurnTo(300);
        p.t.Seconds(1.0f);
    };
    // Only a new character costs spar: master + 5 leaves 5, and the new hero at its exact cost
    // leaves 0, while a switch back keeps all 500. Pressing the current guard closes the popup
    // with no switch and no charge. Pressing the current hero with 0 spar gives the shortage hint
    // and leaves the popup open.
    const Release rows[] = {
        {"Turnto at 0 spar", false, 0, 0, masterSwitchedOut, 0, true, false, "", 1},
        {"a switch back is free", false, 0, 500, masterSwitchedOut, 500, true, false, "", 1},
        {"short", false, 0, master - 1, {}, master - 1, false, true, "晶石不足", 0},
        {"above the level in play", false, 1, 999, [](test::PopupBattle &p) { p.Reach(30); }, 999, false, false,
         "此关卡不可解锁该职业", 0},
        {"CantUse", false, 1, 999, {}, 999, false, false, "is not available", 0},
        {"a new guard", false, 0, master + 5, {}, 5, true, false, "", 1},
        {"the current item", false, 0, 500, masterInPlay, 500, false, false, "", 1},
        {"a new hero", true, 1, dilong,
         [](test::PopupBattle &p) {
             p.Reach(12);
             // As with career 401, the level in play is raised along with the reached one before
             // hero 101 is asked for.
             LevelManager::currentFightLevel = 12;
         },
         0, true, false, "", 1},
        {"the current hero", true, 0, 0, {}, 0, false, true, "晶石不足", 0},
    };
    for (const Release &row : rows) {
        SCOPED_TRACE(row.name);
        // A new battle for each row starts the message and sound counts from zero, so they can be
        // compared with exact numbers.
        test::PopupBattle p;
        ASSERT_TRUE(p.ready);
        if (row.setUp)
            row.setUp(p);
        // The balance is set before the popup opens, so the item's state is worked out from the
        // row's amount.
        p.SetSpar(row.spar);
        CareerItem *item = nullptr;
        if (row.hero) {
            SwitchZhujueView *view = OpenHero(p);
            ASSERT_NE(view, nullptr);
            item = (row.item == 0 ? view->item1 : row.item == 1 ? view->item2 : view->item3).Get();
        } else {
            SwitchCareerView *view = OpenSlot(p, 0);
            ASSERT_NE(view, nullptr);
            item = (row.item == 0 ? view->item1 : view->item2).Get();
        }
        ASSERT_NE(item, nullptr);
        ASSERT_TRUE(item->shown());
        // Taken before the press, as the switch replaces the character and the result is judged by
        // comparing the two pointers.
        CharacterEntity *before = row.hero ? p.Hero() : p.Slot(0)->currentGuard.Get();
        // The capture starts just before the press, so lines from the preparation or from opening
        // the popup cannot satisfy the row.
        engine::LogCapture log;
        test::Press(item->btn.Get());
        EXPECT_FALSE(p.t.b.team().tapUI);
        // The switch is not expected at once; the result is read after 1.2 s of play.
        p.t.Seconds(1.2f);
        CharacterEntity *after = row.hero ? p.Hero() : p.Slot(0)->currentGuard.Get();
        EXPECT_EQ(after != nullptr && after != before, row.switched);
        if (row.switched) {
            ASSERT_NE(after, nullptr);
            EXPECT_EQ(after->type, item->ctype);
        }
        EXPECT_EQ(p.Spar(), row.sparAfter);
        EXPECT_EQ(p.Count(G::ShowHintTip), row.hint ? 1u : 0u);
        // An empty line means the row makes no claim about the log, not that the log must be
        // empty.
        if (*row.line) {
            EXPECT_TRUE(log.Contains(row.line)) << log.Dump();
        }
        EXPECT_EQ(p.Count(G::CloseSwitchCareerViewAction), row.closes);
        EXPECT_GE(p.Count(G::CloseSwitchZhujueViewAction), row.closes);
        // The sound belongs to a switch that happens; a refused press or one on the current item
        // stays silent.
        EXPECT_EQ(p.t.Plays(CareerItem::kSwitchSound), row.switched ? 1 : 0);
    }
}

TEST(CareerPopupTest, AnItemWithoutACareerIsHiddenAndKeepsNoEarlierPress) {
    test::PopupBattle p;
    ASSERT_TRUE(p.ready);
    SwitchCareerView *view = OpenSlot(p, 0);
    ASSERT_NE(view, nullptr);
    // Slot 0 is opened first so that the second item really holds a career and a press handler.
    // Without that, the later check would pass on an item that was never filled.
    ASSERT_TRUE(view->item2->shown());
    ASSERT_TRUE(view->item2->btn->onPointUp);
    // With one career in the list, slot 1 leaves the second item with nothing to offer.
    p.Slot(1)->guardTypeList = {200};
    view = OpenSlot(p, 1);
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->item2->shown());
    // Hiding is not enough: a handler kept from slot 0 would still act for that slot's career.
    EXPECT_FALSE(view->item2->btn->onPointUp) << "no press of slot 0's second career is left";
    EXPECT_TRUE(view->item1->shown());
}

TEST(CareerPopupTest, TwoSlotsOfferingOneCareerEachPayForTheirOwnGuard) {
    test::PopupBattle p;
    ASSERT_TRUE(p.ready);
    const int master = CharacterInfoConfig::GetCharacterInfoConfig(300)->cost;
    p.Slot(1)->guardTypeList = {300, 501};
    // Exactly one master's price, so the first purchase leaves 0 and a second one cannot go
    // through on the remainder.
    p.SetSpar(master);
    SwitchCareerView *view = OpenSlot(p, 0);
    ASSERT_NE(view, nullptr);
    test::Press(view->item1->btn.Get());
    p.t.Seconds(1.2f);
    ASSERT_NE(p.Slot(0)->currentGuard.Get(), nullptr);
    EXPECT_EQ(p.Spar(), 0);

    view = OpenSlot(p, 1);
    ASSERT_NE(view, nullptr);
    // Slot 0 now has a living master. If ownership were looked up by career alone, slot 1 would
    // show Turnto here and get its guard for nothing.
    EXPECT_EQ(view->item1->type(), State::NoJingshi) << "slot 1 holds no master of its own";
    p.SetSpar(master);
    // The popup is already open when the balance changes, so it is told to work out its items
    // again before the state is read.
    p.t.Send(G::SwitchCareerResetContent);
    EXPECT_EQ(view->item1->type(), State::EnoughJingshi);
    test::Press(view->item1->btn.Get());
    p.t.Seconds(1.2f);
    ASSERT_NE(p.Slot(1)->currentGuard.Get(), nullptr);
    EXPECT_EQ(p.Slot(1)->currentGuard->type, 300);
    // Two separate objects of the same career: the first slot's guard was not handed over.
    EXPECT_NE(p.Slot(1)->currentGuard.Get(), p.Slot(0)->currentGuard.Get());
    EXPECT_EQ(p.Spar(), 0) << "the second master is paid for";
}

TEST(CareerPopupTest, TheHeroPopupFollowsTheHeroAndClosesFourSecondsAfterItsLastRefresh) {
    test::PopupBattle p;
    ASSERT_TRUE(p.ready);
    SwitchZhujueView *view = OpenHero(p);
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->container.Get(), nullptr);
    CharacterEntity *hero = p.Hero();
    ASSERT_NE(hero, nullptr);
    engine::Transform *body = hero->body() ? hero->body()->transform() : nullptr;
    ASSERT_NE(body, nullptr);
    auto *container = view->container.Get();
    const engine::Vector3 start = hero->GetPosition();
    // Moving 0.01 a frame for 180 frames is 1.8 units, which clears the 1.5 asked for after the
    // loop. The position is compared on six of the frames, 0 to 150 in steps of 30.
    for (int frame = 0; frame < 180; ++frame) {
        body->SetPosition(body->position() + engine::Vector3{0.01f, 0.005f, 0});
        // Moved away: the frame must bring it back over the hero.
        container->SetAnchoredPosition({-500.0f, -500.0f});
        p.t.Frame();
        if (frame % 30 == 0) {
            SCOPED_TRACE(frame);
            const engine::Vector2 expected = battlescreen::CanvasPoint(hero->GetPosition(), false);
            const engine::Vector2 at = test::Anchored(container);
            EXPECT_NEAR(at.x, expected.x, 0.5f);
            EXPECT_NEAR(at.y, expected.y, 0.5f);
        }
    }
    EXPECT_GT(hero->GetPosition().x - start.x, 1.5f) << "the hero moved";
    // At 3 s a spar gain refreshes it: 4 s more before it goes.
    p.t.Send(G::SwitchZhujueResetContent);
    // This is about 6.5 s after opening, past the first four seconds, but only 3.5 s after the
    // refresh, so the popup is still up only if the refresh restarted the count.
    p.t.Seconds(3.5f);
    EXPECT_TRUE(p.Shown(SwitchZhujueView::kViewName));
    EXPECT_EQ(p.Count(G::CloseSwitchZhujueViewAction), 0u);
    // Now 4.5 s have passed since the refresh, and the close message must have gone out.
    p.t.Seconds(1.0f);
    EXPECT_GE(p.Count(G::CloseSwitchZhujueViewAction), 1u);
    // The view gets another half second to go away after the message before it is expected to be
    // gone.
    p.t.Seconds(0.5f);
    EXPECT_FALSE(p.Shown(SwitchZhujueView::kViewName));
}

} // namespace
