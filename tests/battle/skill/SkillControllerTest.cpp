/*
 * Casts skills in a small battle and checks what the skill controller does with cooldowns,
 * refusals, aiming, list swaps, facing and animation steps. Skill files are installed before a
 * caster that lists them is made, and PlaySkill then starts a skill, refuses it or, for a tap
 * skill, leaves it waiting. That wait, its stage, its aim and its marker are static in
 * SkillController and so shared by all casters; the order there is PlaySkill, AimTapSkill,
 * ReleaseTapSkill. Announced cooldowns are collected by the battle fixture, so a test can tell a
 * cast that started from one that did not. Time moves only when a test runs frames or seconds.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "battle/entity/AOEEntity.h"
#include "battle/entity/BaseStageEntity.h"
#include "battle/manager/MyGameManager.h"
#include "battle/manager/SelfTeamManager.h"
#include "battle/skill/HitEventsObject.h"
#include "battle/skill/SkillAnimation.h"
#include "battle/skill/SkillController.h"
#include "battle/skill/SkillObject.h"
#include "data/HasEnemyInAttackRange.h"
#include "data/SkillFinishSkillEventModel.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ray.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "support/SkillFixture.h"

namespace {

using test::SkillBattle;
using test::TestFighter;
namespace files = test::skillfiles;

constexpr int kSkill = 11;
constexpr int kOther = 12;

// The cooldown factor back to 1 whatever a test set.
class CooldownFactor {
public:
    explicit CooldownFactor(float factor) { MyGameManager::CD_SLOW = factor; }
    // CD_SLOW is static and outlives a test. Restoring it here also covers an ASSERT that leaves
    // the test early.
    ~CooldownFactor() { MyGameManager::CD_SLOW = 1.0f; }
};

// Dereferences without a check, so a test must first assert that the fighter exists.
SkillController &Skills(TestFighter *f) {
    return *f->skillController;
}

TEST(SkillControllerTest, ACastAnnouncesItsCooldownWhichEndsTenSecondsEarly) {
    struct Case {
        const char *name;
        float cd, factor;
        // Seconds since the first cast. A skill is free again once cd x factor - 10 s have passed:
        // 12 - 10 gives 2 s, and 30 x 0.5 - 10 gives 5 s. With cd 10 nothing is left to wait, yet
        // the frame of the cast itself still refuses.
        float refusedAt, castAgainAt;
    } cases[] = {
        {"cd 12: again after 2 s", 12, 1.0f, 1.9f, 2.1f},
        {"cd 10: again one frame later", 10, 1.0f, 0.0f, 1.0f / 60},
        {"cd 30 at factor 0.5: again after 5 s", 30, 0.5f, 4.9f, 5.1f},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SkillBattle s;
        CooldownFactor factor(c.factor);
        ASSERT_NE(files::Install(files::Skill(kSkill, c.cd)), nullptr);
        TestFighter *caster = s.Caster({0, 0, 0}, {kSkill});
        ASSERT_NE(caster, nullptr);
        SkillObject *skill = Skills(caster).Find(kSkill);
        ASSERT_NE(skill, nullptr);
        // Before the first cast the skill counts as having waited its full cd already. With cd 30
        // at factor 0.5 that reads 15 - 30 = -15, so nothing blocks the cast.
        EXPECT_FLOAT_EQ(skill->GetCurrentCDTime(), c.cd * c.factor - c.cd) << "never cast";

        ASSERT_TRUE(caster->skillController->PlaySkill(kSkill, false));
        ASSERT_EQ(s.cooldowns().size(), 1u);
        EXPECT_EQ(s.cooldowns()[0].first, kSkill);
        // The announced time is the full scaled cooldown; the ten seconds are not taken off it.
        EXPECT_FLOAT_EQ(s.cooldowns()[0].second, c.cd * c.factor);
        EXPECT_FLOAT_EQ(skill->GetCurrentCDTime(), c.cd * c.factor);
        EXPECT_FALSE(Skills(caster).PlaySkill(kSkill, false)) << "cooling";
        s.b().Seconds(c.refusedAt);
        EXPECT_FALSE(Skills(caster).PlaySkill(kSkill, false));
        // Only the difference is added, so the clock stands at castAgainAt after the first cast.
        s.b().Seconds(c.castAgainAt - c.refusedAt);
        EXPECT_TRUE(Skills(caster).PlaySkill(kSkill, false));
        EXPECT_EQ(s.cooldowns().size(), 2u);
        EXPECT_EQ(Skills(caster).coolingSkills().size(), 1u) << "listed once";
    }
}

TEST(SkillControllerTest, AnUnknownSkillIsLoggedAndCastsNothing) {
    SkillBattle s;
    TestFighter *caster = s.Caster({0, 0, 0}, {});
    ASSERT_NE(caster, nullptr);
    engine::LogCapture log;
    EXPECT_FALSE(Skills(caster).PlaySkill(99, true));
    EXPECT_TRUE(log.Contains("skillObjectList  dont ContainsKey : 99"));
    // An index past the end of the empty list gives -1 rather than reading outside it.
    EXPECT_EQ(Skills(caster).GetSkillID(0), -1);
    EXPECT_FALSE(Skills(caster).IsLevelUnlock(99));
}

// A refused cast used to become the current skill: the one that played lost its animation chain
// and a later stop removed the refused skill's timeline instead of the playing one.
TEST(SkillControllerTest, ARefusedCastDuringARunningSkillLeavesItRunningAndAStopStopsIt) {
    struct Case {
        const char *name;
        // Changes the second skill's model before it is installed, so that its cast must fail for
        // exactly one reason.
        void (*refuse)(SkillResourceModel &);
        // A level that is too low shows in IsLevelUnlock as well; a failed range condition does
        // not, because that is checked only by the cast.
        bool levelOpen;
    } cases[] = {
        {"level too low", [](SkillResourceModel &m) { m.propertyModel.levelUnlock = 9; }, false},
        {"no enemy in range",
         [](SkillResourceModel &m) {
             auto near = std::make_unique<HasEnemyInAttackRange>();
             // The only enemy is placed 6 units away, so a range of 1 fails on distance and not
             // for lack of an enemy.
             near->attackRange = 1.0f;
             m.propertyModel.conditionList.push_back(std::move(near));
         },
         true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SkillBattle s;
        // The first skill must still be busy when the second is tried. Three frames are 0.05 s,
        // before its slot at 0.1 s, and the slot at 5 s keeps the timeline alive long after.
        SkillResourceModel playing = files::Skill(kSkill, 50);
        playing.animationListModel.skillAnimationModelList.push_back(files::Step("skill01"));
        files::AddSlot(playing, 0.1f);
        files::AddSlot(playing, 5.0f);
        ASSERT_NE(files::Install(playing), nullptr);
        SkillResourceModel refused = files::Skill(kOther, 5);
        c.refuse(refused);
        ASSERT_NE(files::Install(refused), nullptr);
        TestFighter *caster = s.Caster({0, 0, 0}, {kSkill, kOther});
        ASSERT_NE(s.a().Enemy({6, 0, 0}), nullptr);
        ASSERT_NE(caster, nullptr);
        SkillController &skills = Skills(caster);
        SkillObject *first = skills.Find(kSkill);

        ASSERT_TRUE(skills.PlaySkill(kSkill, true));
        s.b().Frame(3);
        EXPECT_EQ(caster->state, StateType::SkillState);
        EXPECT_EQ(skills.IsLevelUnlock(kOther), c.levelOpen);
        EXPECT_EQ(skills.GetCurrentSkill(), first) << "asking changes nothing";
        EXPECT_FALSE(skills.PlaySkill(kOther, true));
        EXPECT_EQ(skills.GetCurrentSkill(), first) << "the refused skill did not take over";
        EXPECT_TRUE(skills.IsRunning(first->timeline()));
        // Still one entry: the refused cast announced no cooldown.
        EXPECT_EQ(s.cooldowns().size(), 1u);

        skills.StopCurrentSkill();
        EXPECT_FALSE(skills.IsRunning(first->timeline())) << "the playing skill's timeline stopped";
        EXPECT_EQ(skills.GetCurrentSkill(), nullptr);
        EXPECT_TRUE(first->isInCD) << "a stop keeps the cooldown";
        // The stop takes effect at once on the timeline and the current skill, but the caster's
        // state is checked only after another frame.
        s.b().Frame();
        EXPECT_EQ(caster->state, StateType::IdleState);
    }
}

// With cd 0 the passing of time never frees the skill. Something has to end the cooldown
// explicitly, and each row tries one way.
TEST(SkillControllerTest, ASkillWithCdZeroLeavesCooldownOnlyByItsFinishSlotOrAReset) {
    struct Case {
        const char *name;
        // A stop at 0.25 s removes the timeline before its finish slot at 0.5 s, so that slot
        // never fires.
        bool stopFirst;
        // Applied after a second; null: nothing.
        void (*release)(SkillController &, SkillObject &);
        bool castableAfter;
    } cases[] = {
        {"its finish slot", false, nullptr, true},
        {"stopped before the slot, nothing else", true, nullptr, false},
        {"stopped, then ResetAllCD", true, [](SkillController &c, SkillObject &) { c.ResetAllCD(); }, true},
        {"stopped, then ResetCD: nothing is current", true, [](SkillController &c, SkillObject &) { c.ResetCD(); },
         false},
        {"the skill's own ResetCD", true, [](SkillController &, SkillObject &k) { k.ResetCD(); }, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SkillBattle s;
        SkillResourceModel once = files::Skill(kSkill, 0);
        files::AddSlot(once, 0.5f, files::One(std::make_unique<SkillFinishSkillEventModel>()));
        ASSERT_NE(files::Install(once), nullptr);
        TestFighter *caster = s.Caster({0, 0, 0}, {kSkill});
        ASSERT_NE(caster, nullptr);
        SkillController &skills = Skills(caster);
        SkillObject *skill = skills.Find(kSkill);
        ASSERT_TRUE(skills.PlaySkill(kSkill, false));
        s.b().Seconds(0.25f);
        // Only 0.25 s have passed, so the cooldown is still on although cd is 0.
        EXPECT_FALSE(skills.PlaySkill(kSkill, false)) << "before the finish slot";
        if (c.stopFirst)
            skills.StopCurrentSkill();
        // Brings the clock to 1.25 s, well past the slot, so a skill that was not stopped has been
        // freed by now.
        s.b().Seconds(1.0f);
        if (c.release)
            c.release(skills, *skill);
        // The controller's ResetCD works on the current skill, and after a stop there is none, so
        // that row stays refused. ResetAllCD and the skill's own ResetCD do not depend on a
        // current skill.
        EXPECT_EQ(skills.PlaySkill(kSkill, false), c.castableAfter);
    }
}

TEST(SkillControllerTest, ResetCdFreesTheCurrentSkillWhichThenCoolsOnceAtTheNormalRate) {
    SkillBattle s;
    // Cd 13 means a wait of 3 s, as the last ten seconds do not block a cast.
    ASSERT_NE(files::Install(files::Skill(kSkill, 13)), nullptr);
    TestFighter *caster = s.Caster({0, 0, 0}, {kSkill});
    ASSERT_NE(caster, nullptr);
    SkillController &skills = Skills(caster);
    ASSERT_TRUE(skills.PlaySkill(kSkill, false));
    s.b().Seconds(1.0f);
    skills.ResetCD();
    ASSERT_TRUE(skills.PlaySkill(kSkill, false));
    // The skill was already listed from the first cast. A second entry would advance its clock
    // twice per frame and free it after about 1.5 s.
    EXPECT_EQ(skills.coolingSkills().size(), 1u);
    s.b().Seconds(2.9f);
    // The wait counts from the second cast: refused at 2.9 s, free at 3.1 s. The second that
    // passed before the reset must not be credited.
    EXPECT_FALSE(skills.PlaySkill(kSkill, false));
    s.b().Seconds(0.2f);
    EXPECT_TRUE(skills.PlaySkill(kSkill, false));
}

// The tap skill of the tests: waits for its aim, then lands an area at the aim 0.1 s later.
SkillResourceModel TapSkill(int id) {
    // The marker body is what the player sees while aiming. The area slot reads the tapped
    // position, so where it lands shows which aim was used.
    SkillResourceModel tap = files::Skill(id, 20);
    tap.propertyModel.needToTap = true;
    tap.propertyModel.tapObject = test::kMarkerBody;
    files::AddSlot(tap, 0.1f, files::One(files::Area(PositionType::tapPosition)));
    return tap;
}

// Starts 10 units in front of the ground plane z = 0 and runs straight at it, so it meets the
// ground at (x, y, 0).
engine::Ray DownOnto(float x, float y) {
    return engine::Ray({x, y, -10}, {0, 0, 1});
}

class TapSkillTest : public testing::Test {
protected:
    void SetUp() override {
        // Both files must be installed before the casters that list them are made.
        ASSERT_NE(files::Install(TapSkill(kSkill)), nullptr);
        ASSERT_NE(files::Install(TapSkill(kOther)), nullptr);
        caster = s.Caster({-4, 0, 0}, {kSkill});
        other = s.Caster({-5, 2, 0}, {kOther});
        ASSERT_NE(caster, nullptr);
        ASSERT_NE(other, nullptr);
    }
    // The wait is static and would carry over into the next test. TearDown runs before the members
    // are destroyed, so the battle that owns the marker still exists here.
    void TearDown() override { SkillController::ClearTapWait(); }
    // Looks the marker up anew on each call, as a second tap skill replaces it and a release
    // clears it.
    BaseStageEntity *Marker() { return SkillController::effectEntity.Get(); }

    SkillBattle s;
    TestFighter *caster = nullptr;
    TestFighter *other = nullptr;
};

TEST_F(TapSkillTest, ATapSkillWaitsIsAimedOnTheGroundAndFiresOnRelease) {
    SkillObject *skill = Skills(caster).Find(kSkill);
    ASSERT_TRUE(Skills(caster).PlaySkill(kSkill, false));
    EXPECT_EQ(SkillController::WaitingTapSkill(), skill);
    EXPECT_EQ(SkillController::tapStage, TapSkillStage::Tap);
    ASSERT_NE(Marker(), nullptr);
    ASSERT_NE(Marker()->body(), nullptr);
    // Until the first aim there is no ground point, so the marker is kept at its parking place.
    EXPECT_EQ(Marker()->body()->transform()->position(), SkillController::kMarkerParking);
    EXPECT_TRUE(s.cooldowns().empty()) << "nothing started yet";
    EXPECT_FALSE(skill->isInCD);
    // A release before any aim is refused but does not cancel the wait, since the aim further down
    // still works.
    EXPECT_FALSE(SkillController::ReleaseTapSkill()) << "not aimed yet";

    // From z = -10 toward -z the ray never meets the ground at z = 0, so the aim fails and the
    // wait stays in its first stage.
    EXPECT_FALSE(SkillController::AimTapSkill(engine::Ray({2, -1, -10}, {0, 0, -1}))) << "away from the ground";
    ASSERT_TRUE(SkillController::AimTapSkill(DownOnto(2, -1)));
    EXPECT_EQ(SkillController::tapStage, TapSkillStage::Play);
    EXPECT_TRUE(engine::Vector3::Approximately(SkillController::waitSkillTapPosition, {2, -1, 0}));
    EXPECT_TRUE(engine::Vector3::Approximately(Marker()->body()->transform()->position(), {2, -1, 0}));
    ASSERT_TRUE(SkillController::AimTapSkill(DownOnto(3, -1.5f))) << "a drag moves the aim";
    // Taken before the release, which removes the marker.
    int64_t markerId = Marker()->id();

    ASSERT_TRUE(SkillController::ReleaseTapSkill());
    EXPECT_EQ(SkillController::WaitingTapSkill(), nullptr);
    EXPECT_EQ(s.entities().Find(markerId), nullptr) << "the marker is cleared";
    EXPECT_TRUE(skill->isInCD);
    ASSERT_EQ(s.cooldowns().size(), 1u);
    EXPECT_FALSE(SkillController::ReleaseTapSkill()) << "fired once";
    // Eight frames are about 0.13 s, just past the area's slot at 0.1 s.
    s.b().Frame(8);
    std::vector<AOEEntity *> areas = s.All<AOEEntity>();
    ASSERT_EQ(areas.size(), 1u);
    // The area lands at the last aim, not at the first one at (2, -1).
    EXPECT_TRUE(engine::Vector3::Approximately(areas[0]->transform()->position(), {3, -1.5f, 0}));
}

TEST_F(TapSkillTest, ASecondTapSkillReplacesTheFirstAndItsMarker) {
    SkillObject *first = Skills(caster).Find(kSkill);
    SkillObject *second = Skills(other).Find(kOther);
    ASSERT_TRUE(Skills(caster).PlaySkill(kSkill, false));
    int64_t firstMarker = Marker()->id();
    // Cast by another fighter through its own controller, and still it displaces the first wait,
    // because there is only one for the whole battle.
    ASSERT_TRUE(Skills(other).PlaySkill(kOther, false));
    EXPECT_EQ(SkillController::WaitingTapSkill(), second);
    EXPECT_EQ(s.entities().Find(firstMarker), nullptr);
    ASSERT_NE(Marker(), nullptr);
    // Asking for a tap skill already puts it in the list, but its cooldown begins only with the
    // release.
    EXPECT_EQ(Skills(caster).coolingSkills().size(), 1u) << "listed, without cooling";
    EXPECT_FALSE(first->isInCD);
    ASSERT_TRUE(SkillController::AimTapSkill(DownOnto(0, 0)));
    ASSERT_TRUE(SkillController::ReleaseTapSkill());
    EXPECT_TRUE(second->isInCD);
    EXPECT_FALSE(first->isInCD) << "the first never starts";
    ASSERT_EQ(s.cooldowns().size(), 1u);
    // The single announced cooldown belongs to the second skill; the displaced one announced
    // nothing.
    EXPECT_EQ(s.cooldowns()[0].first, kOther);
}

// The wait used to hold its caster's skill strongly: a dead caster's skill still fired on release.
TEST(SkillControllerTest, TheCastersDeathOrRemovalEndsItsTapWaitAndAReleaseCastsNothing) {
    struct Case {
        const char *name;
        // The way the caster leaves the battle; the wait has to notice each of them.
        void (*end)(SkillBattle &, TestFighter *);
    } cases[] = {
        {"death", [](SkillBattle &, TestFighter *f) { f->Dead(); }},
        {"clear", [](SkillBattle &, TestFighter *f) { f->Clear(); }},
        {"removed without either", [](SkillBattle &b, TestFighter *f) { b.entities().RemoveEntity(f->id()); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SkillBattle local;
        ASSERT_NE(files::Install(TapSkill(kSkill)), nullptr);
        TestFighter *f = local.Caster({-4, 0, 0}, {kSkill});
        ASSERT_NE(f, nullptr);
        ASSERT_TRUE(Skills(f).PlaySkill(kSkill, false));
        // Aimed first, so that a release would fire if the wait were still alive. Without this the
        // release would be refused for the missing aim and prove nothing.
        ASSERT_TRUE(SkillController::AimTapSkill(DownOnto(1, 1)));
        ASSERT_NE(SkillController::effectEntity.Get(), nullptr);
        // Read before the caster goes, because its marker goes with it.
        int64_t markerId = SkillController::effectEntity.Get()->id();
        c.end(local, f);
        local.b().Frame();
        EXPECT_FALSE(SkillController::ReleaseTapSkill());
        EXPECT_EQ(SkillController::WaitingTapSkill(), nullptr);
        EXPECT_EQ(local.entities().Find(markerId), nullptr) << "its marker went too";
        // Longer than the 0.1 s an area needs, so one that was started by mistake would be there
        // by now.
        local.b().Frame(8);
        EXPECT_TRUE(local.All<AOEEntity>().empty());
        EXPECT_TRUE(local.cooldowns().empty());
    }
}

TEST(SkillControllerTest, TheTimedSwapRestoresTheListsAndASecondSwapKeepsTheSwappedOnes) {
    SkillBattle s;
    for (int id : {1, 2, 3, 4, 5})
        ASSERT_NE(files::Install(files::Skill(id, 5)), nullptr);
    // The normal list is set through the setup callback, so the fighter has both lists to return
    // to.
    TestFighter *caster = s.Caster({0, 0, 0}, {1}, false, [](TestFighter &t) { t.normalSkillList = {2}; });
    ASSERT_NE(caster, nullptr);
    SkillController &skills = Skills(caster);
    skills.ChangeSkill({3});
    skills.ChangeNormalSkill({4});
    // One duration covers both swaps, and both lists come back together when it ends.
    skills.SetChangeSkillDuration(1.0f);
    EXPECT_EQ(skills.skillList, std::vector<int>{3});
    EXPECT_EQ(skills.normalSkillList, std::vector<int>{4});
    // Skill 3 was not among the caster's skills at the start, so being found shows that the swap
    // loaded it.
    EXPECT_NE(skills.Find(3), nullptr) << "a swap loads what it brings";
    s.b().Seconds(0.9f);
    EXPECT_EQ(skills.skillList, std::vector<int>{3});
    // Total 1.1 s, past the swap's end at 1 s.
    s.b().Seconds(0.2f);
    EXPECT_EQ(skills.skillList, std::vector<int>{1});
    EXPECT_EQ(skills.normalSkillList, std::vector<int>{2});

    // Kept as designed: a second swap before the first ends saves the swapped list for good.
    skills.ChangeSkill({3});
    skills.SetChangeSkillDuration(1.0f);
    s.b().Seconds(0.5f);
    // The list saved at this moment is {3}, the swapped one, since the first swap has 0.5 s to go.
    // When the second ends, {3} comes back and the original {1} is lost.
    skills.ChangeSkill({5});
    skills.SetChangeSkillDuration(1.0f);
    s.b().Seconds(1.1f);
    EXPECT_EQ(skills.skillList, std::vector<int>{3});
}

// Angles are read in the range 0 to 360, so a small tilt to the other side comes back large:
// 348.69 becomes -11.31. Past 180 a full turn is taken off.
float Tilt(TestFighter *f) {
    float z = f->body()->transform()->localEulerAngles().z;
    return z > 180.0f ? z - 360.0f : z;
}

// The angle is measured from the +x axis to the target. A rise of 0.2 over 1 is 11.31 degrees and
// is used as it is; a rise of 1 over 0.2 is 78.69, less 90 gives -11.31. Up-left is 135 - 90 = 45.
// Exactly 45 belongs to neither range and stays level.
TEST(SkillControllerTest, TheTiltFollowsTheDirectionToTheTarget) {
    struct Case {
        const char *name;
        engine::Vector3 offset;
        float tilt;
    } cases[] = {
        {"shallow up-right: the angle", {1, 0.2f, 0}, 11.31f},
        {"diagonal up-right: level", {1, 1, 0}, 0.0f},
        {"steep up: angle - 90", {0.2f, 1, 0}, -11.31f},
        {"up-left: angle - 90", {-1, 1, 0}, 45.0f},
        {"shallow down-right: minus the angle", {1, -0.2f, 0}, -11.31f},
        {"steep down: 90 - angle", {0.2f, -1, 0}, 11.31f},
        {"down-left: 90 - angle", {-1, -1, 0}, -45.0f},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SkillBattle s;
        SkillResourceModel tilt = files::Skill(kSkill, 20);
        tilt.propertyModel.needToTurnZ = true;
        ASSERT_NE(files::Install(tilt), nullptr);
        TestFighter *caster = s.Caster({0, 0, 0}, {kSkill});
        TestFighter *enemy = s.Caster(c.offset, {}, true);
        // Asserted before use, as the caster is given this fighter as its target below.
        ASSERT_NE(caster, nullptr);
        ASSERT_NE(enemy, nullptr);
        caster->target = enemy;
        // The tilt is applied inside the cast, so the target has to be set before it and no frame
        // is needed after it.
        ASSERT_TRUE(Skills(caster).PlaySkill(kSkill, false));
        EXPECT_NEAR(Tilt(caster), c.tilt, 0.05f);
    }
}

TEST(SkillControllerTest, WithoutATargetOnlyTheSelectionTilts) {
    struct Case {
        const char *name;
        // An enemy caster must not pick up what the player's team has selected.
        bool selection, enemyCaster;
        float tilt;
    } cases[] = {
        {"nothing selected: no tilt", false, false, 0.0f},
        {"the selection becomes the target", true, false, 11.31f},
        {"an enemy ignores the selection", true, true, 0.0f},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SkillBattle s;
        SkillResourceModel tilt = files::Skill(kSkill, 20);
        tilt.propertyModel.needToTurnZ = true;
        ASSERT_NE(files::Install(tilt), nullptr);
        TestFighter *caster = s.Caster({0, 0, 0}, {kSkill}, c.enemyCaster);
        TestFighter *picked = s.Caster({1, 0.2f, 0}, {}, true);
        ASSERT_NE(caster, nullptr);
        ASSERT_NE(picked, nullptr);
        // This is the team's selection, not the caster's own target, which stays unset in every
        // row.
        if (c.selection)
            s.b().team().target = picked;
        ASSERT_TRUE(Skills(caster).PlaySkill(kSkill, false));
        EXPECT_NEAR(Tilt(caster), c.tilt, 0.05f);
        // Tilt and target go together here: the caster holds the picked fighter exactly in the row
        // where it tilts.
        EXPECT_EQ(caster->target.Get() == picked, c.tilt != 0.0f);
    }
}

// Facing is read from flipX: set means looking left. The caster is on the enemy side, so the
// fighters made with Own are the ones it can search.
TEST(SkillControllerTest, TheCasterFacesByTheSkillsRule) {
    struct Case {
        const char *name;
        bool turnToRight = false;
        FindTargetWay way = FindTargetWay::none;
        bool turnToTarget = false;
        // The caster's own target: left, right, dead on the left, none.
        const char *own = "none";
        // Where a row expects the caster to turn, it starts facing the other way, so the turn can
        // be seen.
        bool startFlipped = false;
        bool flipped;
        // The target left after the cast, which may have been kept, found or dropped.
        const char *targetAfter;
    } cases[] = {
        {"turn to the right", true, FindTargetWay::nearest, true, "left", true, false, "left"},
        {"a living target on the left", false, FindTargetWay::none, false, "left", false, true, "left"},
        {"a living target on the right", false, FindTargetWay::none, false, "right", true, false, "right"},
        {"a dead target is forgotten", false, FindTargetWay::none, false, "dead", false, false, "none"},
        {"the nearest is found and faced", false, FindTargetWay::nearest, true, "dead", false, true, "left"},
        {"found but not faced", false, FindTargetWay::nearest, false, "none", false, false, "left"},
        {"the nearest to the crystal", false, FindTargetWay::nearestToShuijing, true, "none", true, false, "crystal"},
        {"the smallest turn", false, FindTargetWay::minangle, true, "none", false, true, "left"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SkillBattle s;
        SkillResourceModel face = files::Skill(kSkill, 20);
        face.propertyModel.turnToRight = c.turnToRight;
        face.propertyModel.findTargetWay = c.way;
        face.propertyModel.needToTurnToTarget = c.turnToTarget;
        ASSERT_NE(files::Install(face), nullptr);
        TestFighter *caster = s.Caster({0, 0, 0}, {kSkill}, true);
        TestFighter *left = s.a().Own({-2, 0, 0});
        TestFighter *right = s.a().Own({4, 0, 0});
        // At distance 1 the dead fighter is the closest of all, so a search that did not skip it
        // would pick it over the one on the left at distance 2.
        TestFighter *dead = s.a().Own({-1, 0, 0});
        // The farthest of the four, so it can only be chosen by the rule that looks from the
        // crystal and not by distance to the caster.
        TestFighter *crystal = s.a().Own({6, 0, 0});
        for (TestFighter *f : {caster, left, right, dead, crystal})
            ASSERT_NE(f, nullptr);
        // Only the hit points are emptied; Dead is not called, so the fighter is still on the
        // field when the search runs.
        dead->fightData.hp = 0;
        s.b().team().shuijingEntity = crystal;
        caster->spriteRenderer.Get()->flipX = c.startFlipped;
        // Turned into a string first, because comparing the raw pointers would compare addresses
        // and not the words.
        std::string own = c.own;
        caster->target = own == "left" ? left : own == "right" ? right : own == "dead" ? dead : nullptr;
        ASSERT_TRUE(Skills(caster).PlaySkill(kSkill, false));
        EXPECT_EQ(caster->spriteRenderer.Get()->flipX, c.flipped);
        std::string after = c.targetAfter;
        CharacterEntity *expected = after == "left"      ? left
                                    : after == "right"   ? right
                                    : after == "crystal" ? crystal
                                                         : nullptr;
        EXPECT_EQ(caster->target.Get(), expected);
    }
}

// The body's idle clip ("daiji", looping) reads a normalised time past 1 after a second of idle;
// the frame of the cast still shows it, and the step must not end on it.
TEST(SkillControllerTest, AStepEndsOnNormalisedTimeOneOnlyFromItsSecondCountedFrame) {
    SkillBattle s;
    SkillResourceModel step = files::Skill(kSkill, 20);
    step.animationListModel.skillAnimationModelList.push_back(files::Step("skill01"));
    ASSERT_NE(files::Install(step), nullptr);
    TestFighter *caster = s.Caster({0, 0, 0}, {kSkill});
    ASSERT_NE(caster, nullptr);
    engine::Animator *animator = SkillBattle::AnimatorOf(*caster);
    ASSERT_NE(animator, nullptr);
    // Long enough for the looping idle clip to pass 1, which the two asserts below confirm before
    // the cast relies on it.
    s.b().Seconds(1.5f);
    ASSERT_EQ(animator->currentClipName(), "daiji");
    ASSERT_GE(animator->normalizedTime(), 1.0f);
    ASSERT_TRUE(Skills(caster).PlaySkill(kSkill, false));
    s.b().Frame();
    EXPECT_NE(Skills(caster).GetCurrentSkill(), nullptr) << "not on the first counted frame";
    EXPECT_EQ(animator->currentClipName(), "skill01");
    // Starts at 1, as one frame has already run since the cast.
    int frames = 1;
    // The limit stops the loop if the step never ends, and the exact count below then fails.
    while (Skills(caster).GetCurrentSkill() && frames < 100) {
        s.b().Frame();
        ++frames;
    }
    // The clip's 30 frames, the frame it shows and the frame that reads its end.
    EXPECT_EQ(frames, 32);
    // The skill is already over on this frame, while the caster's state follows on the next.
    EXPECT_EQ(caster->state, StateType::SkillState) << "back to idle one frame later";
    s.b().Frame();
    EXPECT_EQ(caster->state, StateType::IdleState);
}

TEST(SkillControllerTest, StepsPlayInTurnAndASkillWithoutBackToIdleOnlyChangesTheState) {
    SkillBattle s;
    SkillResourceModel chain = files::Skill(kSkill, 20);
    // Even without the return to idle, the caster's state must be idle once both steps are done.
    chain.propertyModel.backToIdle = false;
    chain.animationListModel.skillAnimationModelList.push_back(files::Step("skill01"));
    chain.animationListModel.skillAnimationModelList.push_back(files::Step("skill02"));
    ASSERT_NE(files::Install(chain), nullptr);
    TestFighter *caster = s.Caster({0, 0, 0}, {kSkill});
    ASSERT_NE(caster, nullptr);
    engine::Animator *animator = SkillBattle::AnimatorOf(*caster);
    ASSERT_TRUE(Skills(caster).PlaySkill(kSkill, false));
    // The extra 0.1 s covers the frames needed to notice the end of the first clip and switch to
    // the second.
    s.b().Seconds(test::kSkill01Length + 0.1f);
    EXPECT_EQ(animator->currentClipName(), "skill02");
    EXPECT_NE(Skills(caster).GetCurrentSkill(), nullptr);
    s.b().Seconds(test::kSkill02Length + 0.1f);
    // The skill stays current through both steps and ends only after the last one.
    EXPECT_EQ(Skills(caster).GetCurrentSkill(), nullptr);
    EXPECT_EQ(caster->state, StateType::IdleState);
}

TEST(SkillControllerTest, ASlideHoldsStillOnAFrameThatWouldLeaveTheField) {
    struct Case {
        const char *name;
        float startX;
        bool mirrored;
    } cases[] = {
        {"toward +x", 5.0f, false},
        {"mirrored, toward -x", -5.0f, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SkillBattle s;
        SkillResourceModel slide = files::Skill(kSkill, 20);
        // The two extra values give the step a slide that goes on for the length of the clip,
        // enough to reach the edge from the starting point.
        slide.animationListModel.skillAnimationModelList.push_back(files::Step("skill01", 4.0f, test::kSkill01Length));
        ASSERT_NE(files::Install(slide), nullptr);
        TestFighter *caster = s.Caster({c.startX, 0.5f, 0}, {kSkill});
        ASSERT_NE(caster, nullptr);
        // The mirrored caster slides the other way, so both edges are tested with the same skill.
        caster->spriteRenderer.Get()->flipX = c.mirrored;
        // Cast without movement: the real start allows it anyway.
        ASSERT_TRUE(Skills(caster).PlaySkill(kSkill, false));
        float last = caster->GetPosition().x;
        bool moved = false;
        // Runs until the step ends and checks the position after each frame, because a slide that
        // left the field and came back would pass a check at the end only.
        while (Skills(caster).GetCurrentSkill()) {
            s.b().Frame();
            float x = caster->GetPosition().x;
            EXPECT_GT(x, -SkillAnimation::kSlideBound);
            EXPECT_LT(x, SkillAnimation::kSlideBound);
            // Remembers whether any frame moved the caster. Without it, a slide that never starts
            // would satisfy both bounds.
            moved = moved || x != last;
            last = x;
            // Ends the test if the skill never finishes; the count is the engine's total of
            // frames, not that of this loop.
            ASSERT_LT(s.b().engine().time().frameCount(), 200);
        }
        EXPECT_TRUE(moved);
        // The absolute value serves both directions: the caster started 5 units from the middle
        // and must have got past 7.5 on its side.
        EXPECT_GT(std::fabs(last), 7.5f) << "it got close to the edge and stopped short of it";
    }
}

} // namespace
