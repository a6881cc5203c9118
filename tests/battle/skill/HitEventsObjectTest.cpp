/*
 * Drives a skill's timeline step by step and tells which slots have fired from where their areas
 * stand. A slot's area is placed at a static x that serves as its mark, so reading x in id order
 * gives the firing order. The tests install a skill built from slots, spawn a caster that knows it
 * and cast it through the SkillController. They then advance that controller by hand with
 * OnUpdate, or run the whole battle where a missile has to fly as well.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "battle/entity/AOEEntity.h"
#include "battle/entity/MissileEntity.h"
#include "battle/skill/HitEventsObject.h"
#include "battle/skill/SkillController.h"
#include "battle/skill/SkillObject.h"
#include "engine/core/Transform.h"
#include "support/SkillFixture.h"

namespace {

using test::SkillBattle;
using test::TestFighter;
namespace files = test::skillfiles;

constexpr int kSkill = 21;

// A slot that places an area at x (its mark), or an empty slot.
struct Slot {
    float time;
    std::optional<float> mark;
};

// Angle 0 puts the whole distance on the x axis, so Marks can read the number back from the area's
// position: mark 5 stands at x = 5.
std::unique_ptr<BaseSkillEventModel> MarkArea(float x) {
    auto area = files::Area(PositionType::staticPosition);
    area->areaPositionInfo.originalDistance = x;
    area->areaPositionInfo.originalAngle = 0.0f;
    return area;
}

// A slot without a mark is still added, with an empty event list, so the timeline has to pass its
// time like that of the others.
SkillResourceModel Timeline(float cd, const std::vector<Slot> &slots) {
    SkillResourceModel skill = files::Skill(kSkill, cd);
    for (const Slot &slot : slots)
        files::AddSlot(skill, slot.time,
                       slot.mark ? files::One(MarkArea(*slot.mark))
                                 : std::vector<std::unique_ptr<BaseSkillEventModel>>{});
    return skill;
}

// The marks of the areas placed so far, in the order they were spawned (ids only grow).
std::vector<float> Marks(SkillBattle &s) {
    std::vector<AOEEntity *> areas = s.All<AOEEntity>();
    std::sort(areas.begin(), areas.end(), [](AOEEntity *a, AOEEntity *b) { return a->id() < b->id(); });
    std::vector<float> marks;
    for (AOEEntity *area : areas)
        marks.push_back(area->transform()->position().x);
    return marks;
}

TEST(HitEventsObjectTest, SlotsFireInFileOrderOncePastTheirTime) {
    struct Step {
        float dt;
        // The total after the step, not just what the step added, because placed areas stay in the
        // battle.
        std::vector<float> marks;
    };
    struct Case {
        const char *name;
        std::vector<Slot> slots;
        std::vector<Step> steps;
        // True where a slot is left over: 0.35 passes 0.1, 0.2 and 0.3 but not 0.9.
        bool runningAfter;
    } cases[] = {
        {"file order before time order", {{0.5f, 5}, {0.2f, 2}}, {{0.1f, {}}, {0.5f, {5, 2}}}, false},
        {"a time equal to the slot's does not fire", {{0.5f, 5}}, {{0.25f, {}}, {0.25f, {}}, {0.01f, {5}}}, false},
        {"an empty slot counts as fired", {{0.1f, {}}, {0.2f, 2}}, {{0.3f, {2}}}, false},
        {"several slots in one frame", {{0.1f, 1}, {0.2f, 2}, {0.3f, 3}, {0.9f, 9}}, {{0.35f, {1, 2, 3}}}, true},
        {"a slot at 0 fires on the first step", {{0.0f, 0}}, {{0.001f, {0}}}, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SkillBattle s;
        ASSERT_NE(files::Install(Timeline(60, c.slots)), nullptr);
        TestFighter *caster = s.Caster({-4, 0, 0}, {kSkill});
        ASSERT_NE(caster, nullptr);
        SkillController &skills = *caster->skillController;
        ASSERT_TRUE(skills.PlaySkill(kSkill, false));
        HitEventsObject *timeline = skills.Find(kSkill)->timeline();
        ASSERT_TRUE(skills.IsRunning(timeline));
        for (const Step &step : c.steps) {
            // 0.25 is exact in binary, so two such steps add up to exactly 0.5 and the equal-time
            // case really meets equality; the next 0.01 fires the slot.
            skills.OnUpdate(step.dt);
            EXPECT_EQ(Marks(s), step.marks) << "after " << step.dt;
        }
        // No further update runs before this check, so a timeline must leave the running ones in
        // the same step that fires its last slot.
        EXPECT_EQ(skills.IsRunning(timeline), c.runningAfter);
    }
}

TEST(HitEventsObjectTest, CastingAgainWhileTheTimelineRunsRestartsItFromItsFirstSlot) {
    SkillBattle s;
    // cd 10: the cooldown ends at the first tick, so the timeline still runs at the recast.
    ASSERT_NE(files::Install(Timeline(10, {{0.1f, 1}, {1.0f, 2}})), nullptr);
    TestFighter *caster = s.Caster({-4, 0, 0}, {kSkill});
    ASSERT_NE(caster, nullptr);
    SkillController &skills = *caster->skillController;
    ASSERT_TRUE(skills.PlaySkill(kSkill, false));
    skills.OnUpdate(0.2f);
    EXPECT_EQ(Marks(s), std::vector<float>({1}));
    ASSERT_TRUE(skills.PlaySkill(kSkill, false));
    EXPECT_EQ(skills.runningTimelines().size(), 1u) << "listed once";
    // The clock starts from zero again: 0.2 passes the slot at 0.1, and the 0.9 that follows makes
    // 1.1, past the slot at 1.0. Without the restart this step would end at 0.4 and fire nothing.
    skills.OnUpdate(0.2f);
    EXPECT_EQ(Marks(s), std::vector<float>({1, 1})) << "the first slot again, not the second";
    skills.OnUpdate(0.9f);
    EXPECT_EQ(Marks(s), std::vector<float>({1, 1, 2}));
}

TEST(HitEventsObjectTest, AStopBetweenSlotsEndsTheTimelineButItsMissileFliesOn) {
    SkillBattle s;
    SkillResourceModel skill = files::Skill(kSkill, 60);
    files::AddSlot(skill, 0.1f, files::One(files::Missile(test::kBesselBody, 6)));
    files::AddSlot(skill, 1.0f, files::One(MarkArea(3)));
    ASSERT_NE(files::Install(skill), nullptr);
    TestFighter *caster = s.Caster({-4, 0, 0}, {kSkill});
    TestFighter *enemy = s.a().Enemy({2, 0, 0});
    ASSERT_NE(caster, nullptr);
    ASSERT_NE(enemy, nullptr);
    SkillController &skills = *caster->skillController;
    ASSERT_TRUE(skills.PlaySkill(kSkill, false));
    // The whole battle runs here instead of the controller alone, because the missile is an entity
    // that has to move by itself.
    s.b().Seconds(0.2f);
    std::vector<MissileEntity *> missiles = s.All<MissileEntity>();
    ASSERT_EQ(missiles.size(), 1u);
    // The id is kept because the missile is gone by the end of the test, when its pointer could no
    // longer be used.
    int64_t missile = missiles[0]->id();
    skills.StopCurrentSkill();
    EXPECT_TRUE(skills.runningTimelines().empty());
    // This takes the time well past 1.0, so a timeline that was still running would have placed
    // its area.
    s.b().Seconds(2.0f);
    EXPECT_TRUE(Marks(s).empty()) << "the later slot never fired";
    EXPECT_EQ(s.entities().Find(missile), nullptr) << "the missile arrived";
    EXPECT_LT(enemy->fightData.hp, 100) << "and hit";
}

} // namespace
