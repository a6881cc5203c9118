/*
 * Covers skill events that change a fighter's or the field's state: finishing a skill, swapping
 * skills, finding targets, freezing, choosing a clip, showing an effect and the dark and bright
 * slots. Some tests install a skill with timed slots and cast it through the skill controller; the
 * others bind a single event to a caster and fire it by hand. Freezing is the state these tests
 * share most: a fighter can be held for several reasons at once and counts as stopped until the
 * last is released.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/Main.h"
#include "battle/entity/EffectEntity.h"
#include "battle/manager/EnemyTeamManager.h"
#include "battle/manager/MyGameManager.h"
#include "battle/manager/SelfTeamManager.h"
#include "battle/skill/SkillController.h"
#include "battle/skill/SkillObject.h"
#include "battle/skill/Spotlight.h"
#include "battle/skill/events/BaseSAEvent.h"
#include "battle/skill/events/skillEventRegistry.h"
#include "data/BaseSkillEventModel.h"
#include "data/ChangeSkillEventModel.h"
#include "data/EffectSkillEventModel.h"
#include "data/FindTargetsSkillEventModel.h"
#include "data/PlayAnimationByTargetPositionEventModel.h"
#include "data/PostEffectSkillEventModel.h"
#include "data/SocketID.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "support/SkillFixture.h"

namespace {

using test::SkillBattle;
using test::TestFighter;
namespace files = test::skillfiles;

constexpr int kSkill = 51;
constexpr const char *kEffectPath = "Go/state_effect/revive/revive";

// A record of the kind, as its class.
template <class M = BaseSkillEventModel> std::shared_ptr<M> Record(SkillEventType type) {
    std::unique_ptr<BaseSkillEventModel> made = BaseSkillEventModel::Create(static_cast<int>(type));
    return std::shared_ptr<M>(static_cast<M *>(made.release()));
}

// The event of the record's kind bound to the caster; fire it with OnEventStart.
std::unique_ptr<BaseSAEvent> Bind(CharacterEntity &caster, std::shared_ptr<const BaseSkillEventModel> record) {
    // The kind is read from the record before the record is moved into the event. A kind that
    // yields no event gives null, which the tests assert against before firing.
    std::unique_ptr<BaseSAEvent> event = skillevents::Create(record->eventType);
    if (event)
        event->OnInit(std::move(record), &caster);
    return event;
}

TEST(FlagEventsTest, ASkillThatFinishesInItsTimelineCanBeCastAgainAtOnce) {
    SkillBattle s;
    SkillResourceModel skill = files::Skill(kSkill, 0.0f);
    skill.animationListModel.skillAnimationModelList.push_back(files::Step("skill01", 0, 2.0f));
    files::AddSlot(skill, 0.1f, files::One(BaseSkillEventModel::Create(static_cast<int>(SkillEventType::SkillFinish))));
    ASSERT_NE(files::Install(skill), nullptr);
    TestFighter *caster = s.Caster({0, 0.5f, 0}, {kSkill});
    ASSERT_NE(caster, nullptr);
    ASSERT_TRUE(caster->skillController->PlaySkill(kSkill, false));
    // Three frames reach about 0.05 s, before the slot at 0.1 s. The further 0.1 s passes the slot
    // while most of the 2 s animation is still to come, so the second cast succeeds through the
    // finish event and not because the clip ran out.
    s.b().Frame(3);
    EXPECT_FALSE(caster->skillController->PlaySkill(kSkill, false)) << "still cooling before the slot";
    s.b().Seconds(0.1f);
    EXPECT_EQ(caster->state, StateType::SkillState) << "its animation still plays";
    EXPECT_TRUE(caster->skillController->PlaySkill(kSkill, false));
}

TEST(FlagEventsTest, ASwapWithEmptyListsStillRestartsTheSwapTimer) {
    SkillBattle s;
    TestFighter *caster = s.Caster({0, 0.5f, 0}, {});
    ASSERT_NE(caster, nullptr);
    SkillController &skills = *caster->skillController;
    skills.skillList = {1};
    auto swap = Record<ChangeSkillEventModel>(SkillEventType::ChangeSkill);
    swap->skillIDList = {9};
    swap->duration = 1.0f;
    auto empty = Record<ChangeSkillEventModel>(SkillEventType::ChangeSkill);
    empty->duration = 1.0f;
    auto first = Bind(*caster, swap);
    // Two separate events work on one caster, so the timer that the second restarts has to be
    // shared between them and not kept in each event.
    auto second = Bind(*caster, empty);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    first->OnEventStart();
    EXPECT_EQ(skills.skillList, std::vector<int>{9});
    s.b().Seconds(0.5f);
    second->OnEventStart();
    EXPECT_EQ(skills.skillList, std::vector<int>{9}) << "nothing is swapped";
    // This reads at 1.25 s, when the first timer would have run out at 1 s but the restarted one
    // lasts until 1.5 s. The final read at 1.75 s comes after that and finds the old list back.
    s.b().Seconds(0.75f);
    EXPECT_EQ(skills.skillList, std::vector<int>{9}) << "the timer restarted at 0.5 s";
    s.b().Seconds(0.5f);
    EXPECT_EQ(skills.skillList, std::vector<int>{1});
}

TEST(FlagEventsTest, FindTargetsFillsTheNearestAndAnEmptyAnswerLeavesAnEmptyList) {
    SkillBattle s;
    TestFighter *caster = s.Caster({0, 0.5f, 0}, {});
    ASSERT_NE(caster, nullptr);
    std::vector<TestFighter *> enemies;
    // The distances are out of order on purpose: the nearest three, at 1, 2 and 3, are the enemies
    // at indices 1, 3 and 4, so taking the first three created would fail.
    for (float x : {5.0f, 1.0f, 4.0f, 2.0f, 3.0f}) {
        TestFighter *e = s.a().Enemy({x, 0.5f, 0});
        ASSERT_NE(e, nullptr);
        enemies.push_back(e);
    }
    auto nearest = Record<FindTargetsSkillEventModel>(SkillEventType::FindTarget);
    nearest->findTargetWay = FindTargetWay::nearest;
    nearest->number = 3;
    auto event = Bind(*caster, nearest);
    ASSERT_NE(event, nullptr);
    // A leftover index from an earlier list; the new search has to set it back to 0 so that the
    // list is read from its start.
    caster->findTargetIndex = 2;
    event->OnEventStart();
    std::vector<CharacterEntity *> found;
    for (const auto &h : caster->targets)
        found.push_back(h.Get());
    // Both lists are sorted by address because the case checks which targets are found, not their
    // order.
    std::sort(found.begin(), found.end());
    std::vector<CharacterEntity *> expected = {enemies[1], enemies[3], enemies[4]};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(found, expected);
    EXPECT_EQ(caster->findTargetIndex, 0);

    // No crystal stands: the finder answers nothing.
    auto toCrystal = Record<FindTargetsSkillEventModel>(SkillEventType::FindTarget);
    toCrystal->findTargetWay = FindTargetWay::nearestToShuijing;
    toCrystal->number = 3;
    auto none = Bind(*caster, toCrystal);
    ASSERT_NE(none, nullptr);
    // The caster still holds the three targets of the first search, so an empty list afterwards
    // shows that they were cleared and not merely left unfilled.
    none->OnEventStart();
    EXPECT_TRUE(caster->targets.empty());
}

TEST(FlagEventsTest, APostEffectFreezesTheOthersTwiceItsDurationStretchedByThePause) {
    struct Case {
        const char *name;
        bool pause;
        int expectedFrames;
    };
    const Case cases[] = {{"no pause: about 2 s", false, 120}, {"paused 0.5 s in the second second", true, 150}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SkillBattle s;
        TestFighter *caster = s.Caster({0, 0.5f, 0}, {});
        TestFighter *other = s.a().Enemy({3, 0.5f, 0});
        ASSERT_NE(caster, nullptr);
        ASSERT_NE(other, nullptr);
        auto record = Record<PostEffectSkillEventModel>(SkillEventType::PostEffect);
        record->motionBlurDuration = 1.0f;
        auto event = Bind(*caster, record);
        ASSERT_NE(event, nullptr);
        event->OnEventStart();
        EXPECT_TRUE(other->isStop());
        EXPECT_FALSE(caster->isStop());
        int frames = 0;
        // The limit of 400 frames ends the loop if the freeze is never lifted; the count then
        // fails the check below.
        while (other->isStop() && frames < 400) {
            // The pause covers frames 75 to 104, which is 30 frames or 0.5 s. If paused time does
            // not count towards the freeze, the 120 frames of twice the 1 s duration become 150.
            if (c.pause && frames >= 75 && frames < 105)
                Main::GetGameManager()->Pause(PauseReason::PauseScreen());
            else
                Main::GetGameManager()->Resume(PauseReason::PauseScreen());
            s.b().Frame();
            ++frames;
        }
        // Releases the pause in case the loop ended inside it.
        Main::GetGameManager()->Resume(PauseReason::PauseScreen());
        EXPECT_NEAR(frames, c.expectedFrames, 3);
    }
}

TEST(FlagEventsTest, TheClipIsChosenByTheAngleToTheReference) {
    struct Case {
        const char *name;
        engine::Vector3 offset;
        bool withNegativeItem;
        std::string expected;
    };
    // The angle is signed. An offset of (2, -2) lies at -45 degrees, which neither 0 to 30 nor 30
    // to 90 contains, so the clip does not change; by size alone it would wrongly pick skill02.
    // Adding the range from -90 to -30 gives it a match.
    const Case cases[] = {
        {"45 above: the second item", {2, 2, 0}, false, "skill02"},
        {"45 below: nothing", {2, -2, 0}, false, "daiji"},
        {"45 below, a negative range: that item", {2, -2, 0}, true, "skill01"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SkillBattle s;
        TestFighter *caster = s.Caster({0, 0.5f, 0}, {});
        TestFighter *reference = s.Caster(engine::Vector3(0, 0.5f, 0) + c.offset, {}, true);
        ASSERT_NE(caster, nullptr);
        ASSERT_NE(reference, nullptr);
        // The reference is made through Caster, and the test enters it in the enemy list itself.
        s.a().b().enemies().enemyList.emplace_back(reference);
        auto record = Record<PlayAnimationByTargetPositionEventModel>(SkillEventType::PlayAnimationByTargetPosition);
        record->index = 0;
        record->itemList = {{0, 30, "run"}, {30, 90, "skill02"}};
        if (c.withNegativeItem)
            record->itemList.push_back({-90, -30, "skill01"});
        auto event = Bind(*caster, record);
        ASSERT_NE(event, nullptr);
        s.b().Frame();
        event->OnEventStart();
        s.b().Frame();
        engine::Animator *animator = SkillBattle::AnimatorOf(*caster);
        ASSERT_NE(animator, nullptr);
        EXPECT_EQ(animator->currentClipName(), c.expected);
    }
}

TEST(FlagEventsTest, TheEffectEventShowsByTheCastersMirroring) {
    struct Case {
        int orientation;
        bool mirrored;
        bool shown;
    };
    // Orientation 0 shows either way, 1 only on a mirrored caster, 2 only on a plain one and 3 on
    // neither.
    const Case cases[] = {{0, false, true}, {0, true, true},  {1, false, false}, {1, true, true},
                          {2, false, true}, {2, true, false}, {3, false, false}, {3, true, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.orientation) + (c.mirrored ? " mirrored" : " plain"));
        SkillBattle s;
        TestFighter *caster = s.Caster({0, 0.5f, 0}, {});
        ASSERT_NE(caster, nullptr);
        caster->spriteRenderer.Get()->flipX = c.mirrored;
        auto record = Record<EffectSkillEventModel>(SkillEventType::Effect);
        record->effectName = kEffectPath;
        record->orientationType = c.orientation;
        record->socket = SocketID::HeadSocket;
        auto event = Bind(*caster, record);
        ASSERT_NE(event, nullptr);
        // The effects are counted just before and just after the call, so the effect has to appear
        // within it.
        size_t before = s.All<EffectEntity>().size();
        event->OnEventStart();
        EXPECT_EQ(s.All<EffectEntity>().size() > before, c.shown);
    }
}

// A skill that darkens the field at 0.1 s and brightens it at 1 s, playing for 2 s.
TestFighter *SpotlightCaster(SkillBattle &s) {
    SkillResourceModel skill = files::Skill(kSkill, 5.0f);
    skill.animationListModel.skillAnimationModelList.push_back(files::Step("skill01", 0, 2.0f));
    files::AddSlot(skill, 0.1f, files::One(BaseSkillEventModel::Create(static_cast<int>(SkillEventType::SetDark))));
    files::AddSlot(skill, 1.0f, files::One(BaseSkillEventModel::Create(static_cast<int>(SkillEventType::SetBright))));
    // A skill that cannot be installed gives null here, which the callers assert against.
    if (!files::Install(skill))
        return nullptr;
    return s.Caster({0, 0.5f, 0}, {kSkill});
}

TEST(FlagEventsTest, ASpotlightStoppedBetweenItsSlotsIsUndoneWithItsCaster) {
    enum class Ending { runs, tapMove, death, clear };
    struct Case {
        const char *name;
        Ending ending;
    };
    const Case cases[] = {{"the bright slot", Ending::runs},
                          {"a tap-move cancels the skill", Ending::tapMove},
                          {"the caster dies", Ending::death},
                          {"the caster is cleared", Ending::clear}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SkillBattle s;
        TestFighter *caster = SpotlightCaster(s);
        TestFighter *other = s.a().Enemy({3, 0.5f, 0});
        ASSERT_NE(caster, nullptr);
        ASSERT_NE(other, nullptr);
        ASSERT_TRUE(caster->skillController->PlaySkill(kSkill, false));
        s.b().Seconds(0.3f);
        ASSERT_TRUE(other->isStop()) << "the dark slot fired";
        ASSERT_TRUE(Spotlight::IsOn(*caster, Spotlight::Kind::Dark));
        switch (c.ending) {
        case Ending::runs:
            // From 0.3 s this runs to 1.1 s, past the bright slot at 1 s. The other endings run no
            // time at all, so they have to undo the darkness within their own call.
            s.b().Seconds(0.8f);
            break;
        case Ending::tapMove:
            caster->characterInfo.skillCanConcel = true;
            caster->MoveToByMouse();
            break;
        case Ending::death:
            caster->fightData.hp = 0;
            caster->Dead();
            break;
        case Ending::clear:
            caster->Clear();
            break;
        }
        EXPECT_FALSE(other->isStop());
        // The tint has to go along with the freeze, so the colour is checked as well as the stop.
        EXPECT_EQ(other->spriteRenderer.Get()->material().GetColor("_Color"), engine::Color::White());
        // Once cleared, the caster is not read again; only the other fighter is.
        if (c.ending != Ending::clear) {
            EXPECT_FALSE(Spotlight::IsOn(*caster, Spotlight::Kind::Dark));
            // For the endings at 0.3 s this passes the time at which the bright slot would have
            // fired, so a second undo would show here.
            s.b().Seconds(1.0f);
            EXPECT_FALSE(other->isStop()) << "a later bright slot changes nothing";
        }
    }
}

TEST(FlagEventsTest, ALaserVictimInsideASpotlightStaysFrozenUntilBothEnd) {
    for (bool laserEndsFirst : {false, true}) {
        SCOPED_TRACE(laserEndsFirst ? "the laser ends first" : "the spotlight ends first");
        SkillBattle s;
        TestFighter *caster = SpotlightCaster(s);
        TestFighter *victim = s.a().Enemy({3, 0.5f, 0});
        ASSERT_NE(caster, nullptr);
        ASSERT_NE(victim, nullptr);
        // The laser's hold is taken before the dark slot fires, and its key of 77 has to be given
        // again to release it.
        victim->StopAnimation(FreezeReason::Laser(77));
        ASSERT_TRUE(caster->skillController->PlaySkill(kSkill, false));
        s.b().Seconds(0.3f);
        // At 0.3 s both holds are in place. Either the laser is released now and the spotlight
        // keeps the victim frozen until its bright slot at 1 s, or the bright slot comes first and
        // the laser keeps it frozen until released at 1.1 s.
        if (laserEndsFirst) {
            victim->StartAnimation(FreezeReason::Laser(77));
            EXPECT_TRUE(victim->isStop());
            s.b().Seconds(0.8f);
        } else {
            s.b().Seconds(0.8f);
            EXPECT_TRUE(victim->isStop()) << "the laser still holds it";
            victim->StartAnimation(FreezeReason::Laser(77));
        }
        EXPECT_FALSE(victim->isStop());
    }
}

} // namespace
