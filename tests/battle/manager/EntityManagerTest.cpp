/*
 * Checks the entity registry inside a battle fixture: ids, removal, the scene exit, depth sorting,
 * the spotlight and pause sweeps, and the target queries. Entities enter through OnSpawn or the
 * fixture's Spawn and are read back through count, Find and the lists the manager returns. The
 * target tests share one field of fighters that is built anew for each test, so changed hit points
 * or angles do not carry over. Many expected values depend on the order of spawning, on the order
 * in the team and enemy lists, or on the number of frames run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "battle/entity/BaseStageEntity.h"
#include "battle/manager/EnemyTeamManager.h"
#include "battle/manager/EntityManager.h"
#include "battle/manager/SelfTeamManager.h"
#include "core/PoolMgr.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "support/BattleFixture.h"

namespace {

using test::BattleFixture;
using test::TestFighter;

constexpr const char *kGuard = "Character/Own/shooter";
constexpr const char *kEnemy = "Character/Enemy/goblin_scout";
constexpr const char *kEffect = "Go/state_effect/revive/revive";
constexpr const char *kShadow = "Go/dianji/yingzi";

// CreateID just hands out a number; an entity counts once it is registered. Here 1 and 3 are
// handed out without an entity, 2 is registered by hand and Spawn uses up 4, so two entities are
// counted and the first id after the exit is 5.
TEST(EntityManagerTest, IdsOnlyGrowAndAreNeverReusedAcrossASceneExit) {
    BattleFixture b;
    EntityManager &em = b.entities();
    EXPECT_EQ(em.CreateID(), 1);
    // An id registered without CreateID is skipped by it.
    EntityModel taken;
    taken.id = 2;
    taken.path = kEffect;
    ASSERT_NE(em.OnSpawn<BaseStageEntity>(taken), nullptr);
    EXPECT_EQ(em.CreateID(), 3);
    ASSERT_NE(b.Spawn(kGuard, {0, 0, 0}), nullptr);
    EXPECT_EQ(em.count(), 2u);
    em.OnLeaveScene();
    EXPECT_EQ(em.count(), 0u);
    EXPECT_EQ(em.CreateID(), 5) << "the counter is never reset";
    EXPECT_EQ(em.CreateID(), 6);
}

TEST(EntityManagerTest, AnIdIsRegisteredOnceAndARemovedOneAlwaysLeaves) {
    BattleFixture b;
    EntityManager &em = b.entities();
    engine::LogCapture log;
    EntityModel model;
    model.id = 7;
    model.path = kEffect;
    BaseStageEntity *first = em.OnSpawn<BaseStageEntity>(model);
    ASSERT_NE(first, nullptr);
    // A second entity under the id would later remove the first one's holder.
    EXPECT_EQ(em.OnSpawn<BaseStageEntity>(model), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "entityDic already contains id : 7"));
    // A taken id is refused even for the entity already held under it, and the result false tells
    // the caller; the existing entry stays as it was.
    EXPECT_FALSE(em.AddEntity(7, first));
    EXPECT_EQ(em.Find(7), first);
    EXPECT_EQ(em.count(), 1u);

    log.Clear();
    em.RemoveEntity(99);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "entityDic doesnt contains id : 99"));
    EXPECT_EQ(em.count(), 1u);

    // Destroyed elsewhere: the entry still goes with the removal instead of staying for good.
    b.engine().scene().Destroy(first->gameObject());
    b.Frame();
    // Clearing the log makes the zero below count this removal alone. The object behind id 7 is
    // gone but its entry is not, so the first removal finds it and stays quiet, while the second
    // finds nothing and logs.
    log.Clear();
    em.RemoveEntity(7);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << log.Dump();
    EXPECT_EQ(em.count(), 0u);
    em.RemoveEntity(7);
    EXPECT_TRUE(log.Contains("entityDic doesnt contains id : 7"));
}

TEST(EntityManagerTest, LeavingTheSceneEndsEveryEntityOnceAndDestroysWhatStayed) {
    BattleFixture b;
    b.Cache(kGuard);
    TestFighter *guard = b.Spawn(kGuard, {-2, 0, 0});
    ASSERT_TRUE(guard->IsLoadFinish);
    guard->AddYingziEffect();
    // A plain entity has no exit of its own that unregisters it.
    EntityModel plain;
    plain.id = b.entities().CreateID();
    plain.path = kEffect;
    BaseEntity *leftover = b.entities().OnSpawn<BaseEntity>(plain);
    ASSERT_NE(leftover, nullptr);
    // The handle can still be asked once its object is gone, which the raw pointer leftover does
    // not allow.
    engine::Handle<engine::GameObject> leftoverHolder(leftover->gameObject());
    b.Frame(2);
    ASSERT_EQ(b.entities().count(), 3u);
    // The pool is a singleton that may already hold shadows from earlier, so the test notes the
    // count just before the exit and expects a rise of exactly one.
    size_t pooled = Lattice::Mgr::PoolMgr::GetInstance().Count(kShadow);

    engine::LogCapture log;
    b.entities().OnLeaveScene();
    // The shadow is cleared by the walk first, then by its character: once only.
    EXPECT_FALSE(log.Contains("entityDic doesnt contains id")) << log.Dump();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "entity stayed after the scene exit"));
    EXPECT_EQ(b.entities().count(), 0u);
    EXPECT_EQ(Lattice::Mgr::PoolMgr::GetInstance().Count(kShadow), pooled + 1) << "the shadow body is pooled once";
    b.Frame();
    EXPECT_FALSE(leftoverHolder) << "a holder that stayed is destroyed";
}

// With n entities ordered by y, the one at position i, counted from the lowest at 0, gets the
// order n - i + 4. Three guards give 3 - 0 + 4 = 7 for low, 6 for middle and 5 for high.
TEST(EntityManagerTest, DepthIsResortedEveryFifthOfASecondLowestInFront) {
    BattleFixture b;
    for (const char *path : {kGuard, kEffect, kShadow})
        b.Cache(path);
    TestFighter *high = b.Spawn(kGuard, {-3, 2, 0});
    TestFighter *low = b.Spawn(kGuard, {0, -1, 0});
    TestFighter *middle = b.Spawn(kGuard, {3, 0.5f, 0});
    auto order = [](BaseEntity *e) { return e->spriteRenderer->sortingOrder; };
    // Six frames stay short of the 0.2 s interval, so the order is still 0. The next eight make
    // fourteen, which pass it.
    b.Frame(6);
    EXPECT_EQ(order(low), 0) << "not before 0.2 s";
    b.Frame(8);
    EXPECT_EQ(order(low), 7);
    EXPECT_EQ(order(middle), 6);
    EXPECT_EQ(order(high), 5);

    // A stage object is lifted once to count + 100 and keeps it; a marker parked at y 1000 is never
    // a minimum; sort cleared and negative orders are left alone.
    EntityModel lifted;
    lifted.id = b.entities().CreateID();
    lifted.path = kEffect;
    BaseStageEntity *stage = b.entities().OnSpawn<BaseStageEntity>(lifted);
    EntityModel parked = lifted;
    parked.id = b.entities().CreateID();
    parked.position = {0, 1000, 0};
    BaseStageEntity *marker = b.entities().OnSpawn<BaseStageEntity>(parked);
    // Clearing sort protects the order, not the place in the list: marker keeps 42 but still
    // counts as one of the six and stands last because of its y.
    marker->sort = false;
    marker->spriteRenderer->sortingOrder = 42;
    EntityModel shadow;
    shadow.id = b.entities().CreateID();
    shadow.path = kShadow;
    BaseStageEntity *negative = b.entities().OnSpawn<BaseStageEntity>(shadow);
    b.Frame(13);
    // Three guards, stage, marker and negative make six, hence 106. The same count raises low from
    // 7 to 10.
    EXPECT_EQ(order(stage), 6 + 100);
    EXPECT_EQ(order(marker), 42);
    EXPECT_EQ(order(negative), -1);
    EXPECT_EQ(b.entities().Entities().back(), marker);
    EXPECT_EQ(order(low), 6 - 0 + 4) << "lowest first of six";
    // With a seventh entity a fresh lift would give 107, so 106 after the next sort shows that the
    // first value was kept.
    b.Spawn(kGuard, {5, 3, 0});
    b.Frame(13);
    EXPECT_EQ(order(stage), 106) << "lifted once";
}

TEST(EntityManagerTest, SpotlightSweepsSpareTheCasterAndShoudongEffects) {
    BattleFixture b;
    b.Cache(kGuard);
    TestFighter *caster = b.Spawn(kGuard, {0, 0, 0});
    TestFighter *other = b.Spawn(kGuard, {2, 0, 0});
    TestFighter *spared = b.Spawn(kGuard, {4, 0, 0});
    // The sweeps recognise an exempt effect by the name of its holder. Apart from the name and the
    // position this fighter is set up like other, which does get stopped.
    spared->gameObject()->SetName("skill_shoudong_effect");
    EntityManager &em = b.entities();

    // Darkening twice and brightening once leaves a bright, moving entity.
    em.SetDarkWithoutEntity(caster);
    // The second call must not stack on the first: the caster stays at scale 1.2 instead of 1.44
    // and the tint at a third instead of a ninth. Otherwise a single SetBrightWithoutEntity could
    // not restore both.
    em.SetDarkWithoutEntity(caster);
    EXPECT_TRUE(other->isStop());
    EXPECT_EQ(other->animator->speed(), 0.0f);
    engine::Color dark = other->spriteRenderer->material().GetColor("_Color");
    EXPECT_NEAR(dark.r, 1.0f / 3.0f, 1e-6);
    EXPECT_EQ(dark.a, 1.0f);
    EXPECT_EQ(caster->body()->transform()->localScale(), engine::Vector3(1.2f, 1.2f, 1.2f));
    EXPECT_FALSE(caster->isStop());
    EXPECT_FALSE(spared->isStop());
    em.SetBrightWithoutEntity(caster);
    EXPECT_FALSE(other->isStop());
    EXPECT_EQ(other->animator->speed(), 1.0f);
    EXPECT_EQ(other->spriteRenderer->material().GetColor("_Color"), engine::Color::White());
    EXPECT_EQ(caster->body()->transform()->localScale(), engine::Vector3::One());

    // With no exempt entity (the pause) everything freezes without darkening.
    em.StopOthersAnimationWithoutEntity(nullptr);
    EXPECT_TRUE(caster->isStop() && other->isStop());
    EXPECT_EQ(caster->spriteRenderer->material().GetColor("_Color"), engine::Color::White());
    em.StartOthersAnimationWithoutEntity(nullptr);
    EXPECT_FALSE(caster->isStop() || other->isStop());
}

// A small field: the hero, two team members and five enemies. Holders stay at the origin, so the
// distances below only hold when the queries measure bodies.
class TargetQueryTest : public testing::Test {
protected:
    void SetUp() override {
        b.Cache(kGuard);
        b.Cache(kEnemy);
        hero = b.Spawn(kGuard, {0, 0, 0});
        // The hero is known through playerEntity and is not put in the team list. That is why one
        // query can list him last and another first.
        b.entities().playerEntity = hero;
        crystal = b.Spawn(kGuard, {-6, 0, 0});
        guard = b.Spawn(kGuard, {-2, 1, 0});
        b.team().AddItem(crystal);
        b.team().AddItem(guard);
        auto enemy = [&](engine::Vector3 at) {
            TestFighter *e = b.Spawn<TestFighter>(kEnemy, at, [](TestFighter &f) { f.enemySide = true; });
            // Queries return enemies in the order of this list, so the order of the calls below
            // fixes the expected results.
            b.enemies().enemyList.emplace_back(e);
            return e;
        };
        upper = enemy({-1, 3, 0});
        near = enemy({3, 0, 0});
        edge = enemy({4, 0, 0});
        hidden = enemy({1, -1, 0});
        // Hidden stands close to the hero, so its absence from the results comes from this flag
        // and not from distance.
        hidden->characterInfo.canBeAttack = false;
        far = enemy({8.5f, 0, 0});
    }
    // Drops the order of a result, for the random queries.
    static std::set<CharacterEntity *> Set(const EntityManager::CharacterList &list) {
        return {list.begin(), list.end()};
    }

    BattleFixture b;
    TestFighter *hero = nullptr, *crystal = nullptr, *guard = nullptr;
    TestFighter *upper = nullptr, *near = nullptr, *edge = nullptr, *hidden = nullptr, *far = nullptr;
};

TEST_F(TargetQueryTest, SidesComeInTheirOrderAndTheSquareIsStrict) {
    EntityManager &em = b.entities();
    using L = EntityManager::CharacterList;
    // Upper is 1 and 3 away on the two axes and near is 3 and 0, all below 4. Edge is exactly 4
    // away and enters once the range is 4.01.
    EXPECT_EQ(em.GetTargets(hero, 4.0f, false), (L{upper, near})) << "x 4 is on the edge, outside";
    EXPECT_EQ(em.GetTargets(hero, 4.01f, false), (L{upper, near, edge}));
    EXPECT_EQ(em.GetTargets(near, 10.0f, false), (L{crystal, guard, hero})) << "team list, then the hero";
    EXPECT_EQ(em.GetTargets(false), (L{hero, crystal, guard})) << "this one lists the hero first";
    EXPECT_EQ(em.GetTargets(near, false, 10.0f), (L{crystal, guard, hero}));
    EXPECT_EQ(em.GetTargets(true), (L{upper, near, edge, far}));
    // Reachable is stricter than attackable at the right edge.
    TestFighter *watcher = b.Spawn(kGuard, {6, 0, 0});
    EXPECT_EQ(em.GetTargets(watcher, 4.0f, false), (L{near, edge, far}));
    EXPECT_EQ(em.GetTargets(watcher, 4.0f, true), (L{near, edge})) << "x 8.5 is attackable, not reachable";
    // A hero at 0 hit points is nobody's target.
    hero->fightData.hp = 0;
    EXPECT_EQ(em.GetTargets(near, 10.0f, false), (L{crystal, guard}));
}

TEST_F(TargetQueryTest, RankedQueriesSelectByDistanceAndAngle) {
    EntityManager &em = b.entities();
    using L = EntityManager::CharacterList;
    auto nearest = em.GetNearestTargets(hero, 4.0f, 2, false);
    ASSERT_TRUE(nearest.has_value());
    // Near is 3 away and upper about 3.16, the root of 1 + 9, so the result turns the enemy list
    // order around.
    EXPECT_EQ(*nearest, (L{near, upper})) << "for k = 2 the nearer comes first";
    TestFighter *alone = b.Spawn(kGuard, {0, -50, 0});
    EXPECT_FALSE(em.GetNearestTargets(alone, 4.0f, 2, false).has_value()) << "none, not an empty list";
    EXPECT_TRUE(em.GetRandomTargets(alone, 4.0f, 2).empty());
    EXPECT_TRUE(em.GetRandomTargets(hero, 4.0f, 0).empty());
    // A request for 5 with two candidates gives both of them. The draw has no fixed order, so it
    // is compared as a set.
    EXPECT_EQ(Set(em.GetRandomTargets(hero, 4.0f, 5)), (std::set<CharacterEntity *>{near, upper}));
    // Hidden would be the nearest at about 1.41 but cannot be attacked, so near wins. With a range
    // of 1 nobody is close enough and the result is nullptr.
    EXPECT_EQ(em.GetNearestTarget({0, 0, 0}, 4.0f, {hidden, upper, near}), near);
    EXPECT_EQ(em.GetNearestTarget({0, 0, 0}, 1.0f, {hidden, upper, near}), nullptr);

    auto yaw = [](TestFighter *f, float degrees) { f->body()->transform()->SetLocalEulerAngles({0, degrees, 0}); };
    yaw(near, 9.0f);
    yaw(upper, 10.5f);
    // Against the wanted 10 degrees, near at 9 is off by 1 and upper at 10.5 by 0.5.
    EXPECT_EQ(em.GetMinAngleTarget({0, 0, 0}, 4.0f, 10.0f, {near, upper}), upper);
    // Kept as designed: a negative difference ranks before every positive one.
    yaw(hero, 20.0f);
    yaw(near, 10.0f);
    yaw(upper, 170.0f);
    // The difference is the hero's angle minus the candidate's: 20 - 170 = -150 for upper and 20 -
    // 10 = 10 for near. The smaller number wins, although near faces much closer to the hero's
    // direction.
    auto byAngle = em.GetMinAngleTargets(hero, 4.0f, 1);
    ASSERT_TRUE(byAngle.has_value());
    EXPECT_EQ(*byAngle, (L{upper}));
}

TEST_F(TargetQueryTest, KSelectionTable) {
    // Distances are paired with these fighters by index, so where the fighters stand plays no part
    // in the table.
    std::vector<TestFighter *> f = {hero, crystal, guard, upper, near};
    auto items = [&](std::vector<float> distances) {
        std::vector<TargetItem> list;
        for (size_t i = 0; i < distances.size(); ++i)
            list.push_back({f[i], distances[i]});
        return list;
    };
    using L = EntityManager::CharacterList;
    // The k-th pick comes last, but those before it need not be sorted. For 5, 1, 4, 2, 3 and k =
    // 3 the picks are 2, 1, 3, which are upper, crystal and near. With fewer items than k the list
    // is returned unsorted.
    struct Case {
        const char *name;
        std::vector<float> distances;
        int k;
        bool farest;
        L expected; // exact order
    } cases[] = {
        {"empty", {}, 2, false, {}},
        {"k of 0", {1, 2}, 0, false, {}},
        {"fewer than k: all in list order", {3, 1, 2}, 5, false, {hero, crystal, guard}},
        {"nearest two, the second nearest last", {5, 1, 4, 2, 3}, 2, false, {crystal, upper}},
        {"nearest three", {5, 1, 4, 2, 3}, 3, false, {upper, crystal, near}},
        {"farest one", {5, 1, 4, 2, 3}, 1, true, {hero}},
        {"farest two, the second farest last", {5, 1, 4, 2, 3}, 2, true, {hero, guard}},
    };
    for (Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<TargetItem> list = items(c.distances);
        L got = c.farest ? EntityManager::GetFarestTargets(list, c.k) : EntityManager::GetNearestTargets(list, c.k);
        EXPECT_EQ(got, c.expected);
    }
}

} // namespace
