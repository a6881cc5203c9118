/*
 * Plays scripted taps and drags over a small battlefield and checks whom the input picks and what
 * it makes the hero do. World positions are turned into screen points, fed to the input source for
 * the next frame, and processed by running frames. The results are read from the team manager, the
 * hero's flags, the move marker and the recorded notifications. The colliders and their layers
 * decide what a touch hits, so their sizes and the touched points belong together.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/GlobalUIVariables.h"
#include "app/Main.h"
#include "app/NotificationManager.h"
#include "battle/entity/BaseStageEntity.h"
#include "battle/manager/EnemyTeamManager.h"
#include "battle/manager/EntityManager.h"
#include "battle/manager/SelfTeamManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Engine.h"
#include "support/BattleFixture.h"
#include "support/TestFighter.h"

namespace {

constexpr const char *kHeroBody = "Character/Own/pc";
constexpr const char *kEnemyBody = "Character/Enemy/goblin_scout";

// A hero, an enemy and the ground, each with a 2D collider on its layer; the tap marker; a
// recorder of the notifications sent.
class BattlefieldInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Screen() uses the main camera without a check, so rendering is switched on before any
        // point is converted.
        b.SetRendering(true);
        // The bodies are cached before the spawn because the colliders are attached to body()
        // right afterwards.
        b.Cache(kHeroBody);
        b.Cache(kEnemyBody);
        b.Cache("Go/dianji/effect_dianji");
        hero = b.Spawn(kHeroBody, {-3, 0, 0});
        ASSERT_NE(hero, nullptr);
        hero->characterInfo.isFront = true;
        hero->walkSpeed = 2.0f;
        b.entities().playerEntity = hero;
        // The offset of 0.6 lifts the box so that it spans y 0 to 1.2 above the hero's feet; the
        // tests touch the hero at y = 0.5.
        AddCollider(hero->body(), "Player", {0.6f, 1.2f}, {0, 0.6f});
        ground = b.engine().scene().CreateObject("TestGround");
        AddCollider(ground, "Terrian", {20, 8}, {});
        b.team().CreateMoveEffect();
        b.Frame(2);
        // The watcher is added last, so notifications from the set-up are not in the list the
        // tests search.
        _watch = Main::GetNotificationManager()->AddSendWatcher(
            [this](const NotificationData &n) { sent.push_back(n.Name()); });
    }
    void TearDown() override { Main::GetNotificationManager()->RemoveSendWatcher(_watch); }

    // The collider sits two levels under the entity (holder, body, collider).
    void AddCollider(engine::GameObject *parent, const char *layer, engine::Vector2 size, engine::Vector2 offset) {
        ASSERT_NE(parent, nullptr);
        engine::GameObject *c = b.engine().scene().CreateObject("Collider", parent->transform());
        int index = b.engine().layers().NameToLayer(layer);
        // A layer the engine does not know yet gives a negative index and is defined on the spot.
        // The name has to be spelled just as the battle code looks it up.
        c->SetLayer(index >= 0 ? index : b.engine().layers().Define(layer));
        auto *box = c->AddComponent<engine::BoxCollider2D>();
        box->size = size;
        box->offset = offset;
    }
    engine::Vector2 Screen(engine::Vector3 world) {
        engine::Vector3 s = engine::Camera::main()->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    bool Sent(std::string_view name) const { return std::find(sent.begin(), sent.end(), name) != sent.end(); }
    // A marker that was never made or is already gone counts as not shown.
    bool MarkerShown() {
        BaseStageEntity *m = b.team().moveEffect.Get();
        return m && m->gameObject()->activeSelf();
    }

    test::BattleFixture b;
    test::TestFighter *hero = nullptr;
    engine::GameObject *ground = nullptr;
    std::vector<std::string> sent;
    int _watch = 0;
};

TEST_F(BattlefieldInputTest, ATapOnTheGroundSendsTheHeroAndTheHeroWinsOverTheGround) {
    b.game().input().Tap(b.game().nextFrame(), Screen({2, -1, 0}));
    b.Frame(2);
    EXPECT_TRUE(MarkerShown());
    EXPECT_TRUE(hero->characterInfo.isMoveToPoint);
    EXPECT_TRUE(Sent(GlobalUIVariables::CloseShuijingSkillView));
    // Hides the marker left by the first tap; otherwise the later check that touching the hero
    // shows none would fail.
    hero->SetMoveEffectDisable();
    sent.clear();
    // The hero stands on the ground too: the hero's layer is tested first.
    b.game().input().PointerDown(b.game().nextFrame(), Screen({-3, 0.5f, 0}));
    // A single frame handles the press but no release, since the tapped entity is only held while
    // the pointer is down.
    b.Frame(1);
    EXPECT_EQ(b.team().input.tappedEntity(), hero);
    EXPECT_TRUE(b.team().input.hasTapPlayer());
    EXPECT_FALSE(MarkerShown());
    EXPECT_TRUE(Sent(GlobalUIVariables::CloseSwitchCareerViewAction));
    EXPECT_FALSE(Sent(GlobalUIVariables::CloseSwitchZhujueViewAction));
}

// The far enemy stands at x = 8.9, just past the bound of 8.8, and still on the ground, which
// reaches to x = 10. The tap there hits both colliders, and the ground gets it because the enemy
// is passed over.
TEST_F(BattlefieldInputTest, AnEnemyBeyondTheAttackBoundFallsThroughToTheGround) {
    const std::function<void(test::TestFighter &)> enemySide = [](test::TestFighter &f) { f.enemySide = true; };
    test::TestFighter *far = b.Spawn(kEnemyBody, {8.9f, 0, 0}, enemySide);
    test::TestFighter *near = b.Spawn(kEnemyBody, {4.0f, 2, 0}, enemySide);
    ASSERT_NE(far, nullptr);
    ASSERT_NE(near, nullptr);
    AddCollider(far->body(), "Enemy", {0.8f, 1.2f}, {0, 0.6f});
    AddCollider(near->body(), "Enemy", {0.8f, 1.2f}, {0, 0.6f});
    // No round is running, so the enemies are put into the team's list by hand.
    b.enemies().enemyList = {engine::Handle<CharacterEntity>(far), engine::Handle<CharacterEntity>(near)};
    b.game().input().Tap(b.game().nextFrame(), Screen({8.9f, 0.5f, 0}));
    b.Frame(2);
    EXPECT_EQ(b.team().target.Get(), nullptr) << "not attackable beyond 8.8";
    EXPECT_TRUE(MarkerShown()) << "the ground took the tap";
    // The near enemy stands at y = 2 and its box spans 2 to 3.2, so the tap at 2.5 hits it.
    b.game().input().Tap(b.game().nextFrame(), Screen({4.0f, 2.5f, 0}));
    b.Frame(2);
    EXPECT_EQ(b.team().target.Get(), near);
    EXPECT_TRUE(hero->characterInfo.isMoveToPoint) << "the hero heads for the selected enemy";
}

TEST_F(BattlefieldInputTest, ADeadHeroOrAHeldTouchMovesNothing) {
    struct Case {
        const char *name;
        bool deadHero;
        bool tapUI;
        bool closes;
    };
    for (const Case &c : {Case{"a dead hero", true, false, true}, Case{"tapUI", false, true, false}}) {
        SCOPED_TRACE(c.name);
        sent.clear();
        // The second row restores the hit points, so that tapUI alone is what blocks the tap.
        hero->fightData.hp = c.deadHero ? 0 : 100;
        b.team().tapUI = c.tapUI;
        b.game().input().Tap(b.game().nextFrame(), Screen({2, -1, 0}));
        b.Frame(2);
        EXPECT_FALSE(MarkerShown());
        EXPECT_FALSE(hero->characterInfo.isMoveToPoint);
        // The two rows differ here: with a dead hero the tap is still processed and closes the
        // open view, while tapUI drops it before anything is sent.
        EXPECT_EQ(Sent(GlobalUIVariables::CloseSwitchZhujueViewAction), c.closes);
    }
}

TEST_F(BattlefieldInputTest, ADragFromTheHeroShowsTheMarkerAndTheReleaseSendsTheHero) {
    // The drag takes 10 frames. After the first 6 the pointer is still down, and after 6 more it
    // has been released, so the checks see both phases.
    b.game().input().Drag(b.game().nextFrame(), Screen({-3, 0.5f, 0}), Screen({1, 2, 0}), 10);
    b.Frame(6);
    EXPECT_EQ(b.team().input.tappedEntity(), hero);
    EXPECT_TRUE(MarkerShown()) << "shown while held over the ground";
    EXPECT_FALSE(hero->characterInfo.isMoveToPoint) << "not before the release";
    b.Frame(6);
    EXPECT_EQ(b.team().input.tappedEntity(), nullptr);
    EXPECT_TRUE(hero->characterInfo.isMoveToPoint);
    EXPECT_TRUE(Sent(GlobalUIVariables::HideHand)) << "the move tutorial is not passed";
}

} // namespace
