/*
 * Evaluates the AI conditions one at a time: range, angle and side of a target, the toggling
 * checks, and the searches that choose a target. The enemies' search depends on shared state,
 * since a defender's attractList holds the enemies drawn to it and a global cap limits its length.
 * AttractionField sets up one hero, one guard and three enemies with a tree each, and the order in
 * which the tests run those trees decides who finds a place. Some conditions remember earlier
 * evaluations, so running a tree twice is not the same as running it once.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "battle/manager/EnemyTeamManager.h"
#include "battle/manager/MyGameManager.h"
#include "battle/manager/SelfTeamManager.h"
#include "engine/ai/BehaviorTree.h"
#include "support/AIFixture.h"

namespace {

using engine::TaskStatus;
using test::AIBattle;
using test::TestFighter;

// Degrees to radians, pi / 180.
constexpr float kDeg = 0.01745329f;

// Restores the attraction cap a test changed.
struct CapGuard {
    // The cap is static and would carry over into later tests; the destructor also runs when an
    // ASSERT leaves the test early.
    int saved = MyGameManager::MAX_ATTRACT_NUMBER;
    ~CapGuard() { MyGameManager::MAX_ATTRACT_NUMBER = saved; }
};

TEST(ConditionsTest, RangeAndAngleTestsOnTheTarget) {
    struct Case {
        const char *name;
        const char *task;
        nlohmann::json fields;
        engine::Vector3 offset;
        TaskStatus expected;
    };
    // Offset at a given distance and angle: polar(3, 20) is about (2.82, 1.03).
    auto polar = [](float distance, float degrees) {
        return engine::Vector3(distance * std::cos(degrees * kDeg), distance * std::sin(degrees * kDeg), 0);
    };
    // The two range tasks measure differently. IsTargetInRange takes its range as a diameter, so 4
    // reaches 2 units and 1.9 passes while 2.1 fails; IsInAttackRange takes a radius, so 2 reaches
    // 2 units. In the angle task a target exactly level fails although 0 lies between -30 and 30,
    // while 20 degrees to either side passes.
    const Case cases[] = {
        {"range 4 admits 1.9", "IsTargetInRange", {{"range", 4.0}}, {1.9f, 0, 0}, TaskStatus::Success},
        {"range 4 refuses 2.1", "IsTargetInRange", {{"range", 4.0}}, {2.1f, 0, 0}, TaskStatus::Failure},
        {"attack range 2 admits 1.99", "IsInAttackRange", {{"attackRange", 2.0}}, {1.99f, 0, 0}, TaskStatus::Success},
        {"attack range 2 refuses 2.01", "IsInAttackRange", {{"attackRange", 2.0}}, {2.01f, 0, 0}, TaskStatus::Failure},
        {"angle: level ahead fails",
         "IsTargetInAngle",
         {{"angleMin", -30.0}, {"angleMax", 30.0}},
         {3, 0, 0},
         TaskStatus::Failure},
        {"angle: 20 above passes",
         "IsTargetInAngle",
         {{"angleMin", -30.0}, {"angleMax", 30.0}},
         polar(3, 20),
         TaskStatus::Success},
        {"angle: 20 below passes",
         "IsTargetInAngle",
         {{"angleMin", -30.0}, {"angleMax", 30.0}},
         polar(3, -20),
         TaskStatus::Success},
        {"angle: 45 above fails",
         "IsTargetInAngle",
         {{"angleMin", -30.0}, {"angleMax", 30.0}},
         polar(3, 45),
         TaskStatus::Failure},
        {"target left", "IsTargetLeft", nlohmann::json::object(), {-1, 0, 0}, TaskStatus::Success},
        {"target right", "IsTargetLeft", nlohmann::json::object(), {1, 0, 0}, TaskStatus::Failure},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        AIBattle ai;
        TestFighter *self = ai.a().Own({0, 0, 0});
        // One body for both, so that their holders stand as their bosoms do.
        TestFighter *other = ai.a().Own(c.offset);
        ASSERT_NE(self, nullptr);
        ASSERT_NE(other, nullptr);
        self->target = other;
        engine::BehaviorTree *tree = ai.Task(*self, c.task, c.fields);
        ASSERT_NE(tree, nullptr);
        EXPECT_EQ(AIBattle::Run(*tree), c.expected);
    }
}

TEST(ConditionsTest, WithoutATargetOrACharacterTheTargetTestsFail) {
    AIBattle ai;
    TestFighter *self = ai.a().Own({0, 0, 0});
    ASSERT_NE(self, nullptr);
    // A newly made fighter has no target, and the tasks run on their default fields.
    for (const char *task : {"IsTargetInRange", "IsInAttackRange", "IsTargetInAngle", "IsTargetLeft"}) {
        SCOPED_TRACE(task);
        engine::BehaviorTree *tree = ai.Task(*self, task);
        ASSERT_NE(tree, nullptr);
        EXPECT_EQ(AIBattle::Run(*tree), TaskStatus::Failure);
    }
}

TEST(ConditionsTest, IsIdleAndIsOddToggle) {
    AIBattle ai;
    TestFighter *self = ai.a().Own({0, 0, 0});
    ASSERT_NE(self, nullptr);
    self->state = StateType::IdleState;
    engine::BehaviorTree *idle = ai.Task(*self, "IsIdle");
    engine::BehaviorTree *odd = ai.Task(*self, "IsOdd");
    ASSERT_NE(idle, nullptr);
    ASSERT_NE(odd, nullptr);
    std::vector<TaskStatus> idles, odds;
    // Each tree keeps its own toggle, and the two start in opposite phases: IsIdle fails first,
    // IsOdd succeeds first.
    for (int i = 0; i < 3; ++i) {
        idles.push_back(AIBattle::Run(*idle));
        odds.push_back(AIBattle::Run(*odd));
    }
    EXPECT_EQ(idles, (std::vector{TaskStatus::Failure, TaskStatus::Success, TaskStatus::Failure}));
    EXPECT_EQ(odds, (std::vector{TaskStatus::Success, TaskStatus::Failure, TaskStatus::Success}));
    // Out of idle the toggle stands still: the next idle evaluation succeeds.
    self->state = StateType::MoveState;
    // Three idle evaluations went before, so a success is due next. This failure must not use it
    // up, or the evaluation after it would fail.
    EXPECT_EQ(AIBattle::Run(*idle), TaskStatus::Failure);
    self->state = StateType::IdleState;
    EXPECT_EQ(AIBattle::Run(*idle), TaskStatus::Success);
}

// The hero stands front at the origin, a guard on the back line at (-2, 0); enemies 1 unit right.
struct AttractionField {
    // First member, so it is destroyed last; the pointers below refer to objects that live in this
    // battle.
    AIBattle ai;
    TestFighter *hero = nullptr;
    TestFighter *guard = nullptr;
    std::vector<TestFighter *> enemies;
    std::vector<engine::BehaviorTree *> trees;

    AttractionField() {
        hero = ai.a().Own({0, 0, 0});
        guard = ai.a().Own({-2, 0, 0});
        // A constructor cannot use ASSERT, so it stops early and leaves the verdict to Ready.
        if (!hero || !guard)
            return;
        hero->characterInfo.isFront = true;
        // The front and back lists are filled by hand, as the enemies' search looks for its
        // defenders there.
        ai.b().team().frontList.emplace_back(hero);
        ai.b().team().backList.emplace_back(guard);
        for (int i = 0; i < 3; ++i) {
            TestFighter *e = ai.a().Enemy({1, 0.2f * static_cast<float>(i), 0});
            if (!e)
                return;
            enemies.push_back(e);
            trees.push_back(ai.Task(*e, "IsTargetInAlertRange", {{"alertRange", 3.0}}));
        }
    }
    bool Ready() const {
        // A tree is added right after its enemy, so three enemies also mean three entries in
        // trees; what remains is to check them for null.
        return hero && guard && enemies.size() == 3 &&
               std::all_of(trees.begin(), trees.end(), [](auto *t) { return t; });
    }
};

TEST(ConditionsTest, TheAttractionCapSpreadsEnemiesOverTheDefenders) {
    struct Case {
        const char *name;
        int cap;
        bool heroWalks;
        // The third enemy's target: the hero, the guard.
        bool thirdOnHero;
        size_t heroListAfter;
        bool firstKeepsTarget;
    };
    // Two enemies join the hero first. At cap 2 his list is full and the third turns to the guard;
    // at cap 3 there is room and the list grows to 3. A walking hero lets go of both, so his list
    // falls to 0 and the third makes it 1.
    const Case cases[] = {
        {"cap 2, standing: the third goes to the back line", 2, false, false, 2, true},
        {"cap 3, standing: the third joins the hero", 3, false, true, 3, true},
        {"cap 2, walking: the hero sheds both and takes the third", 2, true, true, 1, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Saves the cap before the field boots its battle and restores it after that battle is
        // gone.
        CapGuard guardCap;
        AttractionField f;
        ASSERT_TRUE(f.Ready());
        // After the boot, which sets the run's cap.
        MyGameManager::MAX_ATTRACT_NUMBER = c.cap;
        EXPECT_EQ(AIBattle::Run(*f.trees[0]), TaskStatus::Success);
        EXPECT_EQ(AIBattle::Run(*f.trees[1]), TaskStatus::Success);
        // Only now, when two enemies are on his list; walking from the start, he would have none
        // to shed.
        if (c.heroWalks)
            f.hero->state = StateType::MoveState;
        EXPECT_EQ(AIBattle::Run(*f.trees[2]), TaskStatus::Success);
        EXPECT_EQ(f.enemies[2]->target.Get(), c.thirdOnHero ? static_cast<CharacterEntity *>(f.hero) : f.guard);
        EXPECT_EQ(f.hero->attractList.size(), c.heroListAfter);
        // The first enemy's tree has not run again, so a lost target was cleared during the third
        // one's evaluation.
        EXPECT_EQ(f.enemies[0]->target.Get() == f.hero, c.firstKeepsTarget);
    }
}

TEST(ConditionsTest, AnEnemyShedByItsDefenderFailsWithoutSearching) {
    AttractionField f;
    ASSERT_TRUE(f.Ready());
    ASSERT_EQ(AIBattle::Run(*f.trees[0]), TaskStatus::Success);
    // Clears one side alone: the enemy still has the hero as target and learns of the loss at its
    // next evaluation.
    f.hero->attractList.clear();
    // That evaluation is spent on dropping the stale target, even though the hero is in range and
    // has room.
    EXPECT_EQ(AIBattle::Run(*f.trees[0]), TaskStatus::Failure);
    EXPECT_EQ(f.enemies[0]->target.Get(), nullptr);
    // The next evaluation searches again and joins.
    EXPECT_EQ(AIBattle::Run(*f.trees[0]), TaskStatus::Success);
    EXPECT_EQ(f.enemies[0]->target.Get(), f.hero);
}

TEST(ConditionsTest, ADestroyedAttackerFreesItsPlace) {
    CapGuard guardCap;
    AttractionField f;
    ASSERT_TRUE(f.Ready());
    MyGameManager::MAX_ATTRACT_NUMBER = 2;
    ASSERT_EQ(AIBattle::Run(*f.trees[0]), TaskStatus::Success);
    ASSERT_EQ(AIBattle::Run(*f.trees[1]), TaskStatus::Success);
    f.enemies[0]->Clear();
    // Lets the removal take effect before the third enemy searches.
    f.ai.b().Frame();
    EXPECT_EQ(AIBattle::Run(*f.trees[2]), TaskStatus::Success);
    EXPECT_EQ(f.enemies[2]->target.Get(), f.hero);
    // The second and third enemies. If the removed one still counted, the list would be full at 2
    // and the third would go to the guard.
    EXPECT_EQ(f.hero->attractList.size(), 2u);
}

TEST(ConditionsTest, APlayerSideSearchKeepsItsEnemyOrTakesTheNearest) {
    AIBattle ai;
    TestFighter *self = ai.a().Own({0, 0, 0});
    // Made before the nearer one, so taking the first enemy in the list would not pass for taking
    // the nearest.
    TestFighter *far = ai.a().Enemy({2.5f, 0, 0});
    TestFighter *near = ai.a().Enemy({1.5f, 0, 0});
    ASSERT_NE(self, nullptr);
    ASSERT_NE(far, nullptr);
    ASSERT_NE(near, nullptr);
    engine::BehaviorTree *tree = ai.Task(*self, "IsTargetInAlertRange", {{"alertRange", 3.0}});
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(AIBattle::Run(*tree), TaskStatus::Success);
    EXPECT_EQ(self->target.Get(), near);
    // 2.5 is within the range of 3, so this target stays valid although another enemy is nearer.
    self->target = far;
    EXPECT_EQ(AIBattle::Run(*tree), TaskStatus::Success);
    EXPECT_EQ(self->target.Get(), far) << "an enemy target is kept";
    // Emptied so that the next tree has to search; its range of 1 falls short of the nearer enemy
    // at 1.5.
    self->target = {};
    engine::BehaviorTree *shortRange = ai.Task(*self, "IsTargetInAlertRange", {{"alertRange", 1.0}});
    ASSERT_NE(shortRange, nullptr);
    EXPECT_EQ(AIBattle::Run(*shortRange), TaskStatus::Failure);
    EXPECT_EQ(self->target.Get(), nullptr);
}

TEST(ConditionsTest, TheRememberingSearchPicksEachOpponentOnce) {
    AIBattle ai;
    TestFighter *self = ai.a().Own({0, 0, 0});
    TestFighter *a = ai.a().Enemy({1, 0, 0});
    TestFighter *b = ai.a().Enemy({2, 0, 0});
    ASSERT_NE(self, nullptr);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    // One tree serves all three evaluations, because the memory of those already picked lives in
    // its task.
    engine::BehaviorTree *tree = ai.Task(*self, "IsTargetInRangeOnce", {{"range", 3.0}});
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(AIBattle::Run(*tree), TaskStatus::Success);
    EXPECT_EQ(self->target.Get(), a);
    EXPECT_EQ(AIBattle::Run(*tree), TaskStatus::Success);
    EXPECT_EQ(self->target.Get(), b);
    // Both opponents are still alive and in range; having been picked before is what rules them
    // out.
    EXPECT_EQ(AIBattle::Run(*tree), TaskStatus::Failure);
}

} // namespace
