/*
 * Exercises the AI tasks that act: casting at intervals, by direction or on a summon's death,
 * waiting, wandering and choosing whom to heal. Timed tests enable the tree and let battle frames
 * drive it, reading casts off the fixture's growing cooldown list; the others evaluate the tree by
 * hand and look at the status, the target or the state. The interval casters share one pause, kept
 * in the fighter's AI controller, so PacedCaster has to supply one before such a tree runs.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/ai/AIController.h"
#include "battle/ai/pacedCasters.h"
#include "battle/manager/EnemyTeamManager.h"
#include "battle/manager/SelfTeamManager.h"
#include "engine/ai/BehaviorTree.h"
#include "support/AIFixture.h"

namespace {

using engine::TaskStatus;
using test::AIBattle;
using test::TestFighter;
namespace files = test::skillfiles;

constexpr int kSkill = 41;
constexpr int kOther = 42;

// A caster of kSkill (a 0.5 s clip, cooldown 1 s) with its own AI controller for the pacing.
TestFighter *PacedCaster(AIBattle &ai) {
    // Both skills are installed before the caster is made with their ids; a failed install gives
    // null, which the tests assert on.
    for (int id : {kSkill, kOther}) {
        SkillResourceModel skill = files::Skill(id, 1.0f);
        skill.animationListModel.skillAnimationModelList.push_back(files::Step("skill01"));
        if (!files::Install(skill))
            return nullptr;
    }
    TestFighter *f = ai.s().Caster({0, 0.5f, 0}, {kSkill, kOther});
    if (!f)
        return nullptr;
    // The fighter owns this controller. Its entity is set by hand because OnInit is not called
    // here.
    f->aiController = std::make_unique<AIController>();
    f->aiController->entity = f;
    return f;
}

// Seconds at which each cast started, over the frames run.
std::vector<float> CastTimes(AIBattle &ai, int frames, const std::function<void(int)> &perFrame = {}) {
    std::vector<float> times;
    // Starts from the present length, so casts made before this call are not reported.
    size_t seen = ai.s().cooldowns().size();
    for (int i = 1; i <= frames; ++i) {
        // Runs before the frame, so whatever it changes already counts in frame i.
        if (perFrame)
            perFrame(i);
        ai.b().Frame();
        // A longer list means a cast in this frame; frame 300, for instance, is noted as 300 / 60
        // = 5.0 s.
        if (ai.s().cooldowns().size() > seen) {
            seen = ai.s().cooldowns().size();
            times.push_back(static_cast<float>(i) / 60.0f);
        }
    }
    return times;
}

TEST(ActionsTest, TheIntervalCasterWaitsItsStartTimeThenKeepsItsRhythm) {
    AIBattle ai;
    TestFighter *f = PacedCaster(ai);
    ASSERT_NE(f, nullptr);
    engine::BehaviorTree *tree =
        ai.Task(*f, "PlaySkillInIntervel", {{"skillID", kSkill}, {"intervel", 3.0}, {"startTime", 5.0}});
    ASSERT_NE(tree, nullptr);
    tree->SetEnabled(true);
    // 13 s hold three casts, at about 5, 8.5 and 12 s; a fourth would come at about 15.5.
    std::vector<float> times = CastTimes(ai, 13 * 60);
    ASSERT_EQ(times.size(), 3u);
    EXPECT_NEAR(times[0], 5.0f, 0.05f);
    for (size_t i = 1; i < times.size(); ++i) {
        SCOPED_TRACE(i);
        // Three seconds out of its own cast, which lasts 0.5 s.
        EXPECT_GE(times[i] - times[i - 1], 3.0f);
        // 3 s of waiting plus the 0.5 s cast, with 0.1 s to spare for whole frames.
        EXPECT_LE(times[i] - times[i - 1], 3.6f);
    }
}

TEST(ActionsTest, ATapMoveHurriesTheNextCastPastTheSharedPause) {
    AIBattle ai;
    TestFighter *f = PacedCaster(ai);
    ASSERT_NE(f, nullptr);
    engine::BehaviorTree *tree =
        ai.Task(*f, "PlaySkillInIntervel",
                {{"skillID", kSkill}, {"intervel", 3.0}, {"startTime", 1.0}, {"isRefreshIntervelWhenMove", true}});
    ASSERT_NE(tree, nullptr);
    tree->SetEnabled(true);
    // The first cast at 1 s; at 2 s the player moves it while the shared pause still runs.
    std::vector<float> times = CastTimes(ai, 150, [&](int frame) {
        // Frame 120 is 2 s. The 0.5 s pause set here would last until 2.5 s, and the plain
        // interval until at least 4 s.
        if (frame == 120) {
            f->characterInfo.refreshSkillIntervelWhenMove = true;
            f->aiController->fightIntervel = 0.5f;
        }
    });
    // The run ends at 2.5 s, so a second cast can come from the hurried path alone.
    ASSERT_EQ(times.size(), 2u);
    EXPECT_NEAR(times[0], 1.0f, 0.05f);
    // 2.05 to 2.15 s, well before the pause set at 2 s could have run out.
    EXPECT_NEAR(times[1], 2.1f, 0.05f);
    // The cast uses the request up; left standing, it would hurry later casts too.
    EXPECT_FALSE(f->characterInfo.refreshSkillIntervelWhenMove);
}

TEST(ActionsTest, TheSharedPauseHoldsBackEveryIntervalCaster) {
    AIBattle ai;
    TestFighter *f = PacedCaster(ai);
    ASSERT_NE(f, nullptr);
    // With a start time of 0 and an interval of 0.1 s, this pause is what keeps the first cast
    // back until 2 s.
    f->aiController->fightIntervel = 2.0f;
    engine::BehaviorTree *tree =
        ai.Task(*f, "PlaySkillInIntervel", {{"skillID", kSkill}, {"intervel", 0.1}, {"startTime", 0.0}});
    ASSERT_NE(tree, nullptr);
    tree->SetEnabled(true);
    std::vector<float> times = CastTimes(ai, 180);
    ASSERT_FALSE(times.empty());
    EXPECT_NEAR(times[0], 2.0f, 0.05f);
    // Accepts -0.35 to 0.85: the run may end with the pause drained or partly refilled, but not
    // still near the 2 s it began with.
    EXPECT_NEAR(f->aiController->fightIntervel, 0.25f, 0.6f);
}

TEST(ActionsTest, TheDirectionCasterPicksTheSkillByTheAngleToTheTarget) {
    struct Case {
        const char *name;
        engine::Vector3 offset;
        // 0 stands for no second skill, and a steep target then gets the plain up or down skill.
        int up2, down2;
        int expected;
    };
    // The expected number is the skill id itself. An offset of (3, 0.5) is about 9 degrees up and
    // still counts as ahead, giving 1; (2, 2) is 45 degrees and gives 2; (0, 3) is 90 degrees and
    // gives 3 if a second up skill is set, otherwise 2. Below the fighter it goes the same way
    // with 4 and 5.
    const Case cases[] = {
        {"ahead", {3, 0.5f, 0}, 0, 0, 1},
        {"45 above", {2, 2, 0}, 0, 0, 2},
        {"straight above, no second up skill", {0, 3, 0}, 0, 0, 2},
        {"straight above, a second up skill", {0, 3, 0}, 3, 0, 3},
        {"45 below", {2, -2, 0}, 0, 0, 4},
        {"straight below, a second down skill", {0, -3, 0}, 0, 5, 5},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        AIBattle ai;
        TestFighter *f = ai.a().Own({0, 0, 0});
        TestFighter *t = ai.a().Own(c.offset);
        ASSERT_NE(f, nullptr);
        ASSERT_NE(t, nullptr);
        f->target = t;
        engine::BehaviorTree *tree = ai.Task(*f, "PlaySkillInIntervelByDirection",
                                             {{"skillID", 1},
                                              {"skillIDUp", 2},
                                              {"skillIDUp2", c.up2},
                                              {"skillIDDown", 4},
                                              {"skillIDDown2", c.down2},
                                              {"intervel", 1.0}});
        ASSERT_NE(tree, nullptr);
        auto *task = tree->FindTask<aitasks::PlaySkillInIntervelByDirection>();
        ASSERT_NE(task, nullptr);
        // This test installs no skills for these ids, so the status is ignored and the choice is
        // asked of the task directly.
        AIBattle::Run(*tree);
        EXPECT_EQ(task->SkillForTarget(), c.expected);
    }
}

TEST(ActionsTest, TheSummonWatcherNeverCastsWhileASummonLivesAndAlwaysFails) {
    AIBattle ai;
    TestFighter *f = PacedCaster(ai);
    TestFighter *summon = ai.a().Own({2, 0, 0});
    ASSERT_NE(f, nullptr);
    ASSERT_NE(summon, nullptr);
    // Index 1 has to match callIndexInOwner below. The other two indices, -1 and 7, have no summon
    // and do not hold the cast back.
    f->AddCallEntity(1, summon);
    engine::BehaviorTree *tree = ai.Task(*f, "PlaySkillByCallDead",
                                         {{"skillID", kSkill},
                                          {"startTime", 0.5},
                                          {"callIndexInOwner", 1},
                                          {"callIndexInOwner1", -1},
                                          {"callIndexInOwner2", 7}});
    ASSERT_NE(tree, nullptr);
    std::vector<TaskStatus> results;
    size_t casts = ai.s().cooldowns().size();
    // 120 frames are 2 s, far past the start time of 0.5 s, so it is the living summon that
    // prevents the cast.
    for (int i = 0; i < 120; ++i) {
        results.push_back(AIBattle::Run(*tree));
        ai.b().Frame();
    }
    EXPECT_EQ(ai.s().cooldowns().size(), casts) << "the summon lives";
    // Hit points at 0 are enough for the watcher; Dead is not called and the summon stays
    // registered with its owner.
    summon->fightData.hp = 0;
    // Two rounds but one more cast: the second evaluation must not cast again.
    for (int i = 0; i < 2; ++i) {
        results.push_back(AIBattle::Run(*tree));
        ai.b().Frame();
    }
    EXPECT_EQ(ai.s().cooldowns().size(), casts + 1);
    // The evaluation that casts fails as well, so a selector above this task would go on to its
    // next child.
    EXPECT_TRUE(std::all_of(results.begin(), results.end(), [](TaskStatus s) { return s == TaskStatus::Failure; }));
}

TEST(ActionsTest, TheStartTimerFailsUntilItRunsOutAndTheWandererWaitsOnItsFirstStart) {
    AIBattle ai;
    // Able to walk, so standing still at the end is the wanderer's doing.
    TestFighter *f = ai.a().Own({0, 0, 0}, [](TestFighter &t) { t.walkSpeed = 1.0f; });
    ASSERT_NE(f, nullptr);
    engine::BehaviorTree *timer = ai.Task(*f, "StartTimer", {{"startTime", 1.0}});
    engine::BehaviorTree *wander =
        ai.Task(*f, "MoveRandom", {{"xMin", 3.0}, {"xMax", 4.0}, {"yMin", 0.0}, {"yMax", 1.0}});
    ASSERT_NE(timer, nullptr);
    ASSERT_NE(wander, nullptr);
    ai.b().Frame();
    int failures = 0;
    TaskStatus last = TaskStatus::Failure;
    // No battle frame runs in this loop: the evaluations themselves take a sixtieth of a second
    // each off the 1 s.
    for (int i = 0; i < 62; ++i) {
        last = AIBattle::Run(*timer);
        failures += last == TaskStatus::Failure ? 1 : 0;
    }
    // 59 or 60, because rounding decides whether the 60th evaluation ends just above 0 or at it.
    EXPECT_GE(failures, 59);
    EXPECT_LE(failures, 60);
    EXPECT_EQ(last, TaskStatus::Success);
    EXPECT_EQ(AIBattle::Run(*timer), TaskStatus::Success) << "it stays at or below 0";
    // The x range of 3 to 4 lies away from the fighter's place at 0, so a walk begun here would
    // show in its state.
    EXPECT_EQ(AIBattle::Run(*wander), TaskStatus::Success);
    EXPECT_NE(f->state, StateType::MoveState) << "no walk on the first start";
}

TEST(ActionsTest, TheWeakestLivingWoundedAllyIsTheHealTarget) {
    struct Case {
        const char *name;
        std::vector<int64_t> hitPoints;
        // Index into hitPoints, -1 for no target.
        int expected;
    };
    // With {80, 30, 60} the ally at index 1 is taken; with {0, 70, 90} the 0 is passed over as
    // dead and 70 wins, again index 1. An ally at 100 is unhurt and never a candidate.
    const Case cases[] = {
        {"all at full health: none", {100, 100}, -1},
        {"the fewest hit points", {80, 30, 60}, 1},
        {"a dead ally is skipped", {0, 70, 90}, 1},
        {"only the dead: none", {0, 100}, -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        AIBattle ai;
        TestFighter *healer = ai.a().Own({0, 0, 0});
        ASSERT_NE(healer, nullptr);
        std::vector<TestFighter *> allies;
        for (size_t i = 0; i < c.hitPoints.size(); ++i) {
            // Allies stand at x = 1, 2, 3 in list order. The one with 30 hit points stands second,
            // so picking the nearest would fail that case.
            TestFighter *ally = ai.a().Own({1.0f + static_cast<float>(i), 0, 0});
            ASSERT_NE(ally, nullptr);
            ally->fightData.hp = c.hitPoints[i];
            allies.push_back(ally);
        }
        engine::BehaviorTree *tree = ai.Task(*healer, "SetMinHpFriendAsTarget");
        ASSERT_NE(tree, nullptr);
        // Failure goes with an empty target, which the next line checks as well.
        EXPECT_EQ(AIBattle::Run(*tree), c.expected < 0 ? TaskStatus::Failure : TaskStatus::Success);
        EXPECT_EQ(healer->target.Get(), c.expected < 0 ? nullptr : allies[static_cast<size_t>(c.expected)]);
    }
}

} // namespace
