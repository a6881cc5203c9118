/*
 * Tests missiles by placing the body by hand instead of waiting for the flight: the tip is set on
 * a blocker or target, one frame runs the block and arrival checks, and the result is read from
 * the entity's registration and the fighters' hit points. Ids are saved before those frames
 * because the missile pointer is no longer good once the entity goes. The remaining tests cover
 * freezing, a target that disappears, a body that loads late, and the empty missile, which skips
 * both blocking and damage.
 */
#include <gtest/gtest.h>

#include <memory>

#include "battle/entity/EmptyMissileEntity.h"
#include "battle/entity/EmptyMissileEntityModel.h"
#include "battle/entity/MissileEntityModel.h"
#include "battle/skill/MissileMoveController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "support/AttackFixture.h"

namespace {

using test::AttackBattle;
using test::TestFighter;

constexpr int kHit = 30;
// The body's tip socket, where a missile hits from.
const engine::Vector3 kTip(0.3f, 0, 0);

// Hits are measured at the tip, so the body is set back by its offset: to put the tip at x = 3 the
// body goes to x = 2.7.
void MoveTipTo(MissileEntity *missile, const engine::Vector3 &point) {
    missile->body()->transform()->SetPosition(point - kTip);
}

TEST(MissileEntityTest, AFrontBlockerStopsAMissileFromTheLeftOnly) {
    struct Case {
        const char *name;
        // The blocker stands at x = 0, between owner and target in both cases, so only the
        // direction of flight differs.
        float ownerX, targetX;
        bool blocked;
    } cases[] = {
        {"fired from the left of the blocker", -4, 3, true},
        {"fired from its right", 6, -3, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        AttackBattle a;
        TestFighter *owner = a.Own({c.ownerX, 0, 0});
        TestFighter *blocker = a.Enemy({0, 0, 0});
        blocker->characterInfo.isBlockFront = true;
        TestFighter *target = a.Enemy({c.targetX, 0, 0});
        auto event = std::make_shared<MissileSkillEventModel>();
        MissileEntity *missile = a.SpawnMissile(owner, target, event, {c.ownerX, 0, 0});
        ASSERT_NE(missile, nullptr);
        int64_t id = missile->id();
        auto *flight = missile->body()->GetComponent<MissileMoveController>();
        ASSERT_NE(flight, nullptr);
        EXPECT_FALSE(flight->IsFinish()) << "the flight is armed";
        EXPECT_EQ(flight->entityTarget.Get(), target);
        // A plain frame first shows that the missile survives an ordinary step, so a later end
        // comes from where the tip was put.
        a.b().Frame();
        ASSERT_NE(a.entities().Find(id), nullptr) << "in flight";
        // Half a unit above the blocker's bosom still counts as a block, so the test is not for an
        // exact point.
        MoveTipTo(missile, AttackBattle::Bosom(*blocker) + engine::Vector3(0, 0.5f, 0));
        a.b().Frame();
        // One comparison serves both cases: the entity must be gone when blocked and still there
        // when not.
        EXPECT_EQ(a.entities().Find(id) == nullptr, c.blocked);
        if (!c.blocked) {
            MoveTipTo(missile, AttackBattle::Bosom(*target));
            a.b().Frame();
            EXPECT_EQ(a.entities().Find(id), nullptr) << "it arrived";
            // Reads the flight after its entity has left the registry, which relies on the body
            // outliving the entity.
            EXPECT_TRUE(flight->IsFinish());
        }
        // A blocker ends the missile without being hurt, and the target behind it keeps its full
        // 100.
        EXPECT_EQ(blocker->fightData.hp, 100);
        EXPECT_EQ(target->fightData.hp, c.blocked ? 100 : 100 - kHit);
    }
}

TEST(MissileEntityTest, ArrivalHurtsTheTargetOrEverybodyNearItAndNothingWhenItIsDead) {
    struct Case {
        const char *name;
        bool isArea, targetDead;
        int64_t targetHp, nearHp, farHp;
    } cases[] = {
        {"the target alone", false, false, 100 - kHit, 100, 100},
        {"an area of 2 around the missile", true, false, 100 - kHit, 100 - kHit, 100},
        {"a dead target takes nothing, nor do its neighbours", true, true, 0, 100, 100},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        AttackBattle a;
        TestFighter *owner = a.Own({-4, 0, 0});
        TestFighter *target = a.Enemy({3, 0, 0});
        // About 0.7 from the target, well within the radius of 2, while the far fighter is 3 away
        // and outside it.
        TestFighter *near = a.Enemy({3.5f, 0.5f, 0});
        TestFighter *far = a.Enemy({6, 0, 0});
        // Killed before the launch, so the missile flies at a dead target from the start. On
        // arrival its hit points must stay at 0 rather than fall to -30, and the area damage is
        // dropped as well.
        if (c.targetDead)
            target->fightData.hp = 0;
        auto event = std::make_shared<MissileSkillEventModel>();
        event->isArea = c.isArea;
        // Set in every case, so the first one also shows that a radius without the area flag hurts
        // nobody else.
        event->radius = 2;
        MissileEntity *missile = a.SpawnMissile(owner, target, event, {-4, 0, 0});
        ASSERT_NE(missile, nullptr);
        int64_t id = missile->id();
        MoveTipTo(missile, AttackBattle::Bosom(*target));
        a.b().Frame();
        EXPECT_EQ(a.entities().Find(id), nullptr);
        EXPECT_EQ(target->fightData.hp, c.targetHp);
        EXPECT_EQ(near->fightData.hp, c.nearHp);
        EXPECT_EQ(far->fightData.hp, c.farHp);
    }
}

TEST(MissileEntityTest, DarkeningFreezesTheFlightAndAGoneTargetEndsTheMissile) {
    AttackBattle a;
    TestFighter *owner = a.Own({-4, 0, 0});
    TestFighter *target = a.Enemy({3, 0, 0});
    MissileEntity *missile = a.SpawnMissile(owner, target, std::make_shared<MissileSkillEventModel>(), {-4, 0, 0});
    ASSERT_NE(missile, nullptr);
    auto *flight = missile->body()->GetComponent<MissileMoveController>();
    ASSERT_NE(flight, nullptr);
    missile->SetDark();
    // The freeze has to reach the controller on the body, since that is what moves the missile;
    // stopping the entity alone would let it fly on.
    EXPECT_TRUE(flight->isStop);
    EXPECT_TRUE(missile->isStop());
    missile->SetBright();
    EXPECT_FALSE(flight->isStop);
    int64_t id = missile->id();
    // With the target destroyed there is nowhere to arrive, and the missile must end by itself
    // within two frames instead of staying registered.
    a.b().engine().scene().Destroy(target->gameObject());
    a.b().Frame(2);
    EXPECT_EQ(a.entities().Find(id), nullptr);
}

// A darkening can reach a missile whose body is still loading: there is no flight to stop yet,
// which is no fault, and the flight starts frozen if the darkening still holds.
TEST(MissileEntityTest, AMissileDarkenedWhileItsBodyLoadsStartsItsFlightFrozen) {
    AttackBattle a;
    TestFighter *owner = a.Own({-4, 0, 0});
    TestFighter *target = a.Enemy({3, 0, 0});
    // Built by hand rather than through the fixture's helper, because this test needs a body path
    // that is not ready when the spawn returns.
    MissileEntityModel model;
    model.id = a.entities().CreateID();
    model.path = "Go/own/missile/arrow";
    model.position = {-4, 0, 0};
    model.missileSkillEventModel = std::make_shared<MissileSkillEventModel>();
    model.owner = owner;
    model.target = target;
    // Held by handle because frames run before the next use: if the missile went meanwhile, Get()
    // gives null, which the wait loop and the assertion after it both test.
    engine::Handle<MissileEntity> missile(a.entities().OnSpawn<MissileEntity>(std::move(model)));
    ASSERT_NE(missile.Get(), nullptr);
    ASSERT_FALSE(missile.Get()->IsLoadFinish) << "the shipped body loads after the spawn";
    // Capturing starts after the spawn, so only messages caused by the darkening are counted.
    engine::LogCapture log;
    missile.Get()->SetDark();
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << log.Dump();
    // Waits at most 30 frames and stops early if the missile vanishes; the two assertions below
    // then tell a lost missile from a load that never finished.
    for (int frame = 0; frame < 30 && missile.Get() && !missile.Get()->IsLoadFinish; ++frame)
        a.b().Frame();
    ASSERT_NE(missile.Get(), nullptr);
    ASSERT_TRUE(missile.Get()->IsLoadFinish);
    auto *flight = missile.Get()->body()->GetComponentInChildren<MissileMoveController>(true);
    ASSERT_NE(flight, nullptr);
    // The darkening came before this controller could be reached, so the entity must have
    // remembered it and applied it when the flight began.
    EXPECT_TRUE(flight->isStop);
    missile.Get()->SetBright();
    EXPECT_FALSE(flight->isStop);
}

TEST(MissileEntityTest, AnEmptyMissileOnlyFlies) {
    AttackBattle a;
    TestFighter *owner = a.Own({-4, 0, 0});
    TestFighter *target = a.Enemy({3, 0, 0});
    TestFighter *blocker = a.Enemy({0, 0, 0});
    blocker->characterInfo.isBlock = true;
    EmptyMissileEntityModel model;
    model.id = a.entities().CreateID();
    model.path = test::kMissileBody;
    model.owner = owner;
    model.target = target;
    model.speed = 8;
    // The model is passed without being moved from, since its id is needed for the lookups below.
    auto *empty = a.entities().OnSpawn<EmptyMissileEntity>(model);
    ASSERT_NE(empty, nullptr);
    auto *flight = empty->body()->GetComponent<MissileMoveController>();
    ASSERT_NE(flight, nullptr);
    EXPECT_EQ(flight->speed, 8.0f);
    // Puts the tip exactly on a fighter flagged as blocking, with the owner to its left, so
    // surviving this frame means that no block check was made.
    empty->body()->transform()->SetPosition(AttackBattle::Bosom(*blocker) - kTip);
    a.b().Frame();
    ASSERT_NE(a.entities().Find(model.id), nullptr) << "no block test";
    empty->body()->transform()->SetPosition(AttackBattle::Bosom(*target) - kTip);
    a.b().Frame();
    // Arrival still ends the missile as usual; only the damage is left out.
    EXPECT_EQ(a.entities().Find(model.id), nullptr);
    EXPECT_EQ(target->fightData.hp, 100) << "no damage";
}

} // namespace
