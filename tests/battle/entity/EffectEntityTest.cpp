/*
 * Runs effect entities through a battle fixture frame by frame and judges them by two outside
 * signs: whether their id is still registered, and how many records the shared EffectModelPool
 * holds. A spawn takes a record out of the pool, and the record comes back when the entity goes,
 * not when the effect ends. The pool is a singleton that outlives each test, so tests compare
 * against a count read at their start, and those that drain it push the records back.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/entity/EffectEntity.h"
#include "battle/entity/EffectModel.h"
#include "battle/entity/EffectModelPool.h"
#include "data/BeatenEffectModel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "support/BattleFixture.h"

namespace {

using test::BattleFixture;

constexpr const char *kSpark = "Go/state_effect/revive/revive";

class EffectTest : public testing::Test {
protected:
    void SetUp() override { b.Cache(kSpark); }
    // Fills a pooled record by hand and hands it to the entity manager. The returned pointer is
    // only good while the entity lives, so callers copy the id before running frames that may end
    // it. With push the entity goes once the effect ends; without it the entity stays registered.
    EffectEntity *Spawn(float duration, bool push, bool onSocket) {
        std::shared_ptr<EffectModel> record = EffectModelPool::GetInstance().Pop();
        record->id = b.entities().CreateID();
        record->path = kSpark;
        record->duration = duration;
        record->play = true;
        record->push = push;
        record->isOnSocket = onSocket;
        return b.entities().OnSpawn<EffectEntity>(record);
    }
    bool Registered(int64_t id) { return b.entities().Find(id) != nullptr; }

    BattleFixture b;
};

TEST_F(EffectTest, APushedEffectEndsAfterTwoSetupFramesAndItsUnfrozenDuration) {
    size_t records = EffectModelPool::GetInstance().Count();
    EffectEntity *effect = Spawn(0.5f, true, true);
    int64_t id = effect->id();
    engine::GameObject *body = effect->body();
    // Holds only if the pool had a record to give: an empty pool makes a fresh one and its count
    // stays at 0.
    EXPECT_EQ(EffectModelPool::GetInstance().Count(), records - 1);
    // Brackets the end: after two setup frames, 29 timed frames must not use up the 0.5 s, while
    // 31 must.
    b.Frame(2 + 29);
    EXPECT_TRUE(Registered(id));
    b.Frame(2);
    EXPECT_FALSE(Registered(id));
    EXPECT_EQ(EffectModelPool::GetInstance().Count(), records) << "the record is back";
    EffectEntity *next = Spawn(0.5f, true, true);
    EXPECT_TRUE(next->IsLoadFinish);
    EXPECT_EQ(next->body(), body) << "the body is back in the object pool";

    // Frozen, the timer waits.
    int64_t nextId = next->id();
    next->Freeze(FreezeReason::Spotlight());
    // Four times the duration passes while frozen, so a timer that kept running would have ended
    // the effect long before the check.
    b.Seconds(2.0f);
    EXPECT_TRUE(Registered(nextId));
    next->Thaw(FreezeReason::Spotlight());
    // Covers the full 0.5 s and leaves 0.1 s for setup frames still due.
    b.Seconds(0.6f);
    EXPECT_FALSE(Registered(nextId));
}

TEST_F(EffectTest, AnEffectOffItsSocketStaysWhereItsHolderWasWhenItStarted) {
    EffectEntity *effect = Spawn(10.0f, false, false);
    // The holder moves after the spawn but before the setup frames, so (3, 1, 0) shows that the
    // place is taken when the effect starts, not when it is spawned.
    effect->transform()->SetPosition({3, 1, 0});
    b.Frame(2);
    effect->transform()->SetPosition({-4, -4, 0});
    b.Frame();
    EXPECT_EQ(effect->body()->transform()->position(), engine::Vector3(3, 1, 0));

    EffectEntity *follower = Spawn(10.0f, false, true);
    follower->transform()->SetPosition({3, 1, 0});
    b.Frame(2);
    follower->transform()->SetPosition({-4, -4, 0});
    // No frame runs between the holder's move and this check, so the body must follow at once
    // rather than on the next update.
    EXPECT_EQ(follower->body()->transform()->position(), engine::Vector3(-4, -4, 0));

    // Without push the effect ends parked: body hidden under the holder, entity kept.
    follower->StopEffect();
    EXPECT_TRUE(Registered(follower->id()));
    EXPECT_FALSE(follower->body()->activeSelf());
}

TEST_F(EffectTest, ThePoolHandsOutResetRecordsAndNeverGrowsPastItsSize) {
    EffectModelPool &pool = EffectModelPool::GetInstance();
    std::vector<std::shared_ptr<EffectModel>> taken;
    // Draining first makes the next Pop meet an empty pool, whatever earlier tests left in it.
    while (pool.Count() > 0)
        taken.push_back(pool.Pop());
    std::shared_ptr<EffectModel> fresh = pool.Pop();
    EXPECT_EQ(pool.Count(), 0u) << "an empty pool makes fresh records";
    fresh->isOnSocket = true;
    fresh->path = "Go/used";
    fresh->duration = 3.0f;
    pool.Push(fresh);
    // If the second push were accepted, two later pops would give the same record to two effects,
    // each overwriting the other's id and path.
    pool.Push(fresh);
    EXPECT_EQ(pool.Count(), 1u) << "a record is pooled once";
    std::shared_ptr<EffectModel> reused = pool.Pop();
    EXPECT_EQ(reused, fresh);
    EXPECT_FALSE(reused->isOnSocket) << "nothing of its last use is left";
    EXPECT_TRUE(reused->path.empty());
    EXPECT_EQ(reused->duration, 0.0f);
    for (auto &record : taken)
        pool.Push(record);
    // Five extra records are offered on top of the returned ones to press against the capacity.
    // The check is an upper bound because the pool may have started below it.
    for (int i = 0; i < 5; ++i)
        pool.Push(std::make_shared<EffectModel>());
    EXPECT_LE(pool.Count(), EffectModelPool::kCapacity);
}

TEST_F(EffectTest, HitEffectsTakeTheirRecordsFromThePool) {
    b.Cache("Character/Enemy/goblin_scout");
    test::TestFighter *victim = b.Spawn("Character/Enemy/goblin_scout", {0, 0, 0});
    size_t records = EffectModelPool::GetInstance().Count();
    BeatenEffectModel spark;
    spark.effectName = kSpark;
    for (int i = 0; i < 3; ++i)
        victim->BeatenBackClient(victim->fightData, nullptr, nullptr, &spark, 0.0f);
    // All three effects are alive at once, so three records are out; a second later they are back
    // without any call from the test.
    EXPECT_EQ(EffectModelPool::GetInstance().Count(), records - 3);
    b.Seconds(1.0f);
    EXPECT_EQ(EffectModelPool::GetInstance().Count(), records);
}

TEST_F(EffectTest, AnEndedEffectKeepsItsRecordUntilItsHolderGoes) {
    EffectModelPool &pool = EffectModelPool::GetInstance();
    std::vector<std::shared_ptr<EffectModel>> taken;
    // With the pool empty, a record returned too early would be the very one the next spawn
    // receives, and the ended effect would see its id change.
    while (pool.Count() > 0)
        taken.push_back(pool.Pop());
    EffectEntity *ended = Spawn(10.0f, true, true);
    ASSERT_NE(ended, nullptr);
    int64_t endedId = ended->id();
    b.Frame(2);
    ended->StopEffect();
    // A spawn later in the same frame takes another record, so the ended one keeps its id.
    EffectEntity *next = Spawn(10.0f, true, true);
    ASSERT_NE(next, nullptr);
    EXPECT_NE(next->model(), ended->model());
    EXPECT_EQ(ended->id(), endedId);
    EXPECT_EQ(pool.Count(), 0u);
    b.Frame();
    // Exactly one, because the second effect is still running and keeps its own record.
    EXPECT_EQ(pool.Count(), 1u) << "back once the holder went";
    for (auto &record : taken)
        pool.Push(record);
}

TEST_F(EffectTest, AnEffectWhoseBodyCannotLoadIsClearedAndSaidOncePerPath) {
    engine::LogCapture log;
    size_t records = EffectModelPool::GetInstance().Count();
    std::vector<int64_t> ids;
    for (int i = 0; i < 3; ++i) {
        EffectEntity *effect = EffectEntity::Spawn("Go/no_such_effect", 0.5f);
        ASSERT_NE(effect, nullptr);
        ids.push_back(effect->id());
    }
    // Three frames are far less than the 0.5 s duration, so it is the failed load that removes the
    // effects, not their timer.
    b.Frame(3);
    for (int64_t id : ids)
        EXPECT_FALSE(Registered(id));
    EXPECT_EQ(log.CountContaining("Effect body could not be loaded, the effect is cleared : Go/no_such_effect"), 1)
        << log.Dump();
    EXPECT_EQ(EffectModelPool::GetInstance().Count(), records) << "every record is back";
}

} // namespace
