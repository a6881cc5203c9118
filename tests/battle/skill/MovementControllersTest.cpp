/*
 * Drives the controllers that move a fighter or chain its normal attacks, by calling them directly
 * and letting the battle run frames where a walk needs time. Each test builds its own battle,
 * places a fighter, hands it to a controller through OnInit and then checks state, position or
 * reports. The end of a path walk comes back through EndMoveHandler, which the walking test
 * records in lists to count the calls.
 */
#include <gtest/gtest.h>

#include <vector>

#include "battle/ai/AIController.h"
#include "battle/skill/SkillController.h"
#include "battle/skill/movementControllers.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "support/AttackFixture.h"

namespace {

using test::AttackBattle;
using test::TestFighter;

TEST(MovementControllersTest, TheNormalChainWrapsAndAWaitOverOneSecondStartsItOver) {
    AttackBattle a;
    TestFighter *hero = a.Own({0, 0, 0});
    ASSERT_NE(hero, nullptr);
    hero->skillController->normalSkillList = {11, 12};
    NormalSkillController chain;
    chain.OnInit(hero);
    chain.MouseDown();
    EXPECT_EQ(chain.GetNormalSkillState(), NormalSkillState::Playing);
    EXPECT_EQ(chain.currentIndex(), 0);
    // With the button down, each finished skill moves the index on: 0 to 1, then back to 0 as the
    // list has two entries. Once the button is up, a finish leads to the wait instead.
    chain.MouseDown();
    chain.SkillFinishEvent();
    EXPECT_EQ(chain.currentIndex(), 1);
    chain.MouseDown();
    chain.SkillFinishEvent();
    EXPECT_EQ(chain.currentIndex(), 0) << "past the last it wraps";
    chain.MouseUp();
    chain.SkillFinishEvent();
    EXPECT_EQ(chain.GetNormalSkillState(), NormalSkillState::Wait);
    chain.OnUpdate(0.6f);
    EXPECT_EQ(chain.GetNormalSkillState(), NormalSkillState::Wait);
    // The waits add up: 0.6 s is still under the limit, 1.2 s is past it.
    chain.OnUpdate(0.6f);
    EXPECT_EQ(chain.GetNormalSkillState(), NormalSkillState::Idle);
    EXPECT_EQ(chain.currentIndex(), 0);
}

TEST(MovementControllersTest, AStopReportsFalseOnceAndAnEndedWalkerLeavesTheOthersWalking) {
    AttackBattle a;
    TestFighter *one = a.Own({0, 0, 0}, [](TestFighter &t) { t.walkSpeed = 2.0f; });
    TestFighter *two = a.Own({0, 1, 0}, [](TestFighter &t) { t.walkSpeed = 2.0f; });
    ASSERT_NE(one, nullptr);
    ASSERT_NE(two, nullptr);
    auto *first = one->gameObject()->AddComponent<PathFindingMoveController>();
    auto *second = two->gameObject()->AddComponent<PathFindingMoveController>();
    first->OnInit(one);
    second->OnInit(two);
    // Every report is kept in order, so a second call or a wrong value would show up in the
    // comparison.
    std::vector<bool> firstReports, secondReports;
    first->EndMoveHandler = [&](bool ok) { firstReports.push_back(ok); };
    second->EndMoveHandler = [&](bool ok) { secondReports.push_back(ok); };
    first->MoveTo({3, 0, 0});
    second->MoveTo({2, 1, 0});
    first->StopNavMeshMove();
    // The second stop finds no walk to end and must not report again.
    first->StopNavMeshMove();
    EXPECT_EQ(firstReports, std::vector<bool>{false});
    // Removes only the component, and does so while the second walker is still on its way; the
    // fighter itself stays.
    a.b().engine().scene().Destroy(first->gameObject()->GetComponent<PathFindingMoveController>());
    // The second walker needs 1 s for 2 units at speed 2, so it has arrived well before this ends.
    a.b().Seconds(2.0f);
    EXPECT_EQ(firstReports, std::vector<bool>{false});
    EXPECT_EQ(secondReports, std::vector<bool>{true});
    EXPECT_NEAR(two->GetPosition().x, 2.0f, 0.05f);
}

TEST(MovementControllersTest, TheStickStopsAtABlockedOrMissingGrid) {
    AttackBattle a;
    TestFighter *hero = a.Own({0, 0, 0}, [](TestFighter &t) { t.walkSpeed = 3.0f; });
    ASSERT_NE(hero, nullptr);
    PositionController *stick = hero->gameObject()->AddComponent<PositionController>();
    stick->OnInit(hero);
    a.b().Frame();
    engine::Vector3 start = hero->GetPosition();
    stick->MoveByStick({1, 0});
    // The stick moves the fighter within the call; no frame runs between the call and this check.
    EXPECT_GT(hero->GetPosition().x, start.x);
    EXPECT_TRUE(stick->isMoving());
    // Beyond the field's right edge the height is -1000: it stays.
    AttackBattle::PlaceBosom(*hero, {8.75f, 0, 0});
    engine::Vector3 atEdge = hero->GetPosition();
    stick->MoveByStick({1, 0}, 30.0f);
    // Compared exactly: a blocked move leaves the position untouched rather than shortening the
    // step.
    EXPECT_EQ(hero->GetPosition(), atEdge);
    // Far outside any grid: it stays and says where it probed.
    engine::LogCapture log;
    AttackBattle::PlaceBosom(*hero, {40, 0, 0});
    engine::Vector3 outside = hero->GetPosition();
    stick->MoveByStick({1, 0});
    EXPECT_EQ(hero->GetPosition(), outside);
    EXPECT_EQ(log.CountContaining("grid is null : "), 1);
}

TEST(MovementControllersTest, AFollowerThatFightsStopsFollowingForGood) {
    AttackBattle a;
    TestFighter *follower = a.Own({0, 0, 0}, [](TestFighter &t) { t.walkSpeed = 1.0f; });
    ASSERT_NE(follower, nullptr);
    follower->aiController = std::make_unique<AIController>();
    FollowController follow;
    follow.OnInit(follower);
    follow.Update(0.1f);
    EXPECT_TRUE(follow.enabled());
    follower->aiController->SetAIType(AIController::fightAIType);
    // This update runs while the fighter is set to fight. Switching the type back afterwards must
    // not turn following on again.
    follow.Update(0.1f);
    follower->aiController->SetAIType(AIController::youdangAIType);
    follow.Update(0.1f);
    EXPECT_FALSE(follow.enabled());
}

} // namespace
