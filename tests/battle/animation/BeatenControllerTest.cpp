/*
 * Drives hit reactions on spawned fighters and checks the chosen move type, the path, the resting
 * point and the state afterwards. A test builds a BeatenModel, passes its address to
 * SelectReaction together with the shared attacker, then advances the fixture's frames so the
 * movement can run. SelectReaction sets the move type and the fighter state at once, so the
 * selection table needs no frames. The flash test calls the static Bright and reads the material
 * colour instead.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "battle/animation/BeatenController.h"
#include "data/BeatenModel.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "support/BattleFixture.h"

namespace {

using test::BattleFixture;
using test::TestFighter;

constexpr const char *kEnemy = "Character/Enemy/goblin_scout";
constexpr const char *kGuard = "Character/Own/shooter";

// A zero leaves that reaction out, so a test picks its reactions by which arguments are above
// zero. The speeds are fixed, and distance is duration times speed: 0.4 s of knock-back gives 2
// units, 0.5 s of break-up gives 1.5.
BeatenModel Model(float back, float attract, float breakup) {
    BeatenModel m;
    m.backDuration = back;
    m.backSpeed = 5.0f;
    m.attractPercent = attract;
    m.breakupDuration = breakup;
    m.breakupSpeed = 3.0f;
    return m;
}

class BeatenTest : public testing::Test {
protected:
    void SetUp() override {
        b.Cache(kEnemy);
        b.Cache(kGuard);
        attacker = b.Spawn(kGuard, {-2, 0, 0});
    }
    TestFighter *Enemy(const engine::Vector3 &at) {
        return b.Spawn<TestFighter>(kEnemy, at, [](TestFighter &t) { t.enemySide = true; });
    }
    BattleFixture b;
    TestFighter *attacker = nullptr;
};

TEST_F(BeatenTest, AKnockBackHopsTowardTheRightEdgeAndEndsIdle) {
    struct Case {
        const char *name;
        float startX;
        float endX;
    } cases[] = {
        {"in the field: 0.4 s at speed 5 is 2 units", 0.0f, 2.0f},
        {"near the edge: it stops at the bound", 8.0f, 8.8f},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TestFighter *enemy = Enemy({c.startX, -1, 0});
        BeatenModel back = Model(0.4f, 0, 0);
        enemy->beatenController->SelectReaction(&back, attacker);
        EXPECT_EQ(enemy->state, StateType::BeatenState);
        float highest = -1.0f;
        // Thirty frames at 60 per second make 0.5 s, so the 0.4 s move ends inside the loop and
        // some frames remain for the return to idle.
        for (int frame = 0; frame < 30; ++frame) {
            b.Frame();
            highest = std::max(highest, enemy->GetPosition().y);
        }
        // Whole frames: one frame of travel either way.
        EXPECT_NEAR(enemy->GetPosition().x, c.endX, 5.0f / 60.0f + 1e-4f);
        // The tolerance above would let the second case reach about 8.88; this check allows no
        // overshoot of the bound.
        EXPECT_LE(enemy->GetPosition().x, 8.8f);
        // Rising 0.2 in the first 0.2 s is a speed of 1, so one frame of error is 1/60.
        EXPECT_NEAR(highest, -1.0f + 0.2f, 1.0f / 60.0f + 1e-4f) << "up 0.2 for the first half";
        EXPECT_NEAR(enemy->GetPosition().y, -1.0f, 1.0f / 60.0f + 1e-4f) << "and down again";
        EXPECT_EQ(enemy->state, StateType::IdleState);
        EXPECT_EQ(enemy->beatenController->beatenMoveType(), BeatenMoveType::NOT_MOVE);
    }
}

TEST_F(BeatenTest, ReactionSelectionTable) {
    struct Case {
        const char *name;
        BeatenModel model;
        bool hasModel;
        bool canBeHitBack;
        bool boss;
        StateType state;
        BeatenMoveType expected;
    } cases[] = {
        {"knock-back", Model(0.4f, 0, 0), true, true, false, StateType::IdleState, BeatenMoveType::BACK},
        {"pull", Model(0, 0.5f, 0), true, true, false, StateType::IdleState, BeatenMoveType::ATTRACT},
        {"knock-back then break-up: the later wins", Model(0.4f, 0, 0.3f), true, true, false, StateType::IdleState,
         BeatenMoveType::BREAK_UP},
        {"break-up on a body that cannot be pushed", Model(0, 0, 0.3f), true, false, false, StateType::IdleState,
         BeatenMoveType::NOT_MOVE},
        {"the knock-back step stops the selection", Model(0.4f, 0, 0.3f), true, false, false, StateType::IdleState,
         BeatenMoveType::NOT_MOVE},
        {"a boss", Model(0.4f, 0, 0), true, true, true, StateType::IdleState, BeatenMoveType::NOT_MOVE},
        {"stunned", Model(0.4f, 0, 0), true, true, false, StateType::ControlState, BeatenMoveType::NOT_MOVE},
        {"no model", Model(0.4f, 0, 0), false, true, false, StateType::IdleState, BeatenMoveType::NOT_MOVE},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TestFighter *enemy = Enemy({2, 1, 0});
        enemy->characterInfo.canBeHitBack = c.canBeHitBack;
        enemy->characterInfo.enemyType = c.boss ? EnemyType::Boss : EnemyType::Normal;
        enemy->state = c.state;
        enemy->beatenController->SelectReaction(c.hasModel ? &c.model : nullptr, attacker);
        EXPECT_EQ(enemy->beatenController->beatenMoveType(), c.expected);
        // A refused reaction must leave the state as it was, so the stunned row still expects
        // ControlState.
        EXPECT_EQ(enemy->state, c.expected == BeatenMoveType::NOT_MOVE ? c.state : StateType::BeatenState);
    }
}

TEST_F(BeatenTest, APullEndsCloseToItsTargetAndABreakUpPushesAway) {
    TestFighter *pulled = Enemy({2, 0, 0});
    BeatenModel pull = Model(0, 0.5f, 0);
    pulled->beatenController->SelectReaction(&pull, attacker);
    b.Seconds(1.0f);
    // The pull covers half of the 4 units between x = 2 and the attacker at x = -2, so it ends
    // near the origin; 0.5 is a squared distance, about 0.7 units.
    EXPECT_LT((pulled->GetPosition() - engine::Vector3(0, 0, 0)).SqrMagnitude(), 0.5f);
    EXPECT_EQ(pulled->state, StateType::IdleState);

    TestFighter *pushed = Enemy({0, 2, 0});
    BeatenModel push = Model(0, 0, 0.5f);
    pushed->beatenController->SelectReaction(&push, attacker);
    b.Seconds(1.0f);
    // The direction is (2, 2) normalised, about 0.707 on each axis, and 0.5 s at speed 3 is 1.5
    // units, so the body ends near (1.06, 3.06). The 0.06 tolerance is a little over one frame of
    // travel.
    engine::Vector3 away = (engine::Vector3(0, 2, 0) - engine::Vector3(-2, 0, 0)).Normalized() * 1.5f;
    EXPECT_NEAR(pushed->GetPosition().x, away.x, 0.06f);
    EXPECT_NEAR(pushed->GetPosition().y, 2.0f + away.y, 0.06f);
}

TEST_F(BeatenTest, TheHitFlashLeavesADestroyedRendererAlone) {
    TestFighter *kept = Enemy({1, 0, 0});
    TestFighter *gone = Enemy({3, 0, 0});
    BeatenController::Bright(kept->spriteRenderer.Get());
    BeatenController::Bright(gone->spriteRenderer.Get());
    EXPECT_EQ(kept->spriteRenderer->material().GetColor("_Color"), engine::Color(3, 3, 3, 1));
    b.Frame(3);
    // The fighter is cleared three frames into its flash, so the flash still has to finish on the
    // other renderer while this one is gone.
    gone->Clear();
    b.Seconds(0.3f);
    EXPECT_EQ(kept->spriteRenderer->material().GetColor("_Color"), engine::Color(1, 1, 1, 1));
}

} // namespace
