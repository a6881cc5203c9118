/*
 * Spawns attack entities from melee events and checks when they strike, whom they reach and when
 * they leave the registry. The first strike is made inside SpawnAttack itself, so some results are
 * read before a single frame has run. After that the battle is stepped frame by frame, with the
 * entity's id and a handle to tell whether it still exists.
 */
#include <gtest/gtest.h>

#include <memory>

#include "data/RoundShape.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "support/AttackFixture.h"

namespace {

using test::AttackBattle;
using test::TestFighter;

constexpr int kHit = 30;

// The event owns the shape, so each call makes a fresh one. For HitType::duration, the duration is
// the length of one interval when hitCount is 2, and the whole life when it is 1, as the table
// below shows.
std::shared_ptr<AttackSkillEventModel> MeleeRound(float radius, HitType hitType, int hitCount, float duration) {
    auto event = std::make_shared<AttackSkillEventModel>();
    auto round = std::make_unique<RoundShape>();
    round->radius = radius;
    event->areaShapeInfo = std::move(round);
    event->hitType = hitType;
    event->hitCount = hitCount;
    event->duration = duration;
    return event;
}

TEST(AttackEntityTest, OnceHitsInTheSpawnFrameAndDurationStrikesOnItsRhythm) {
    struct Case {
        const char *name;
        HitType hitType;
        int hitCount;
        float duration;
        int strikesAfterSpawn;
        int hits;        // of a victim standing in the area from the spawn
        int framesAlive; // frames after the spawn during which it is still registered
    } cases[] = {
        {"once: the hit comes in the spawn and the object is gone at once", HitType::once, 1, 0, 0, 1, 0},
        // Kept as designed: hitCount + 2 strikes, cleared on the frame after the counter passes 2;
        // the first interval finds the victim still in the spawn's hit list.
        {"duration, hitCount 2, 0.29 s: four strikes", HitType::duration, 2, 0.29f, 3, 3, 55},
        {"duration, hitCount 1: each victim once until 0.29 s pass", HitType::duration, 1, 0.29f, 0, 1, 18},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        AttackBattle a;
        TestFighter *caster = a.Own({-1, 0, 0});
        TestFighter *victim = a.Enemy({0, 0, 0}, [](TestFighter &t) { t.hitPoints = 1000; });
        AttackEntity *attack = a.SpawnAttack(caster, MeleeRound(2, c.hitType, c.hitCount, c.duration));
        ASSERT_NE(attack, nullptr);
        int64_t id = attack->id();
        EXPECT_EQ(victim->fightData.hp, 1000 - kHit) << "the first strike lands inside the spawn";
        engine::Handle<AttackEntity> handle(attack);
        int frames = 0, strikes = 0;
        // The limit of 200 frames keeps an attack that never ends from hanging the test, and the
        // frame count then fails the comparison. The strike counter is read only while the handle
        // is alive, so its last value is kept.
        while (a.entities().Find(id) && frames < 200) {
            a.b().Frame();
            ++frames;
            if (handle)
                strikes = handle->strikesAfterSpawn();
        }
        EXPECT_EQ(frames, c.framesAlive);
        EXPECT_EQ(strikes, c.strikesAfterSpawn);
        EXPECT_EQ((1000 - victim->fightData.hp) / kHit, c.hits);
    }
}

TEST(AttackEntityTest, RuleTargetBeatsTheCastersTargetWherever) {
    AttackBattle a;
    TestFighter *caster = a.Own({-1, 0, 0});
    TestFighter *far = a.Enemy({7, 0, 0});
    caster->target = far;
    // The area is only 0.5 wide in radius and the target stands at 7, so a hit proves that this
    // rule takes the caster's target without looking at the area.
    auto event = MeleeRound(0.5f, HitType::once, 1, 0);
    event->hitAmountsInfo.attackAmountsType = AttackAmountsType::target;
    ASSERT_NE(a.SpawnAttack(caster, event), nullptr);
    EXPECT_EQ(far->fightData.hp, 100 - kHit);
}

TEST(AttackEntityTest, AHitAreaRidingOnItsCasterEndsWithIt) {
    for (bool destroyed : {false, true}) {
        SCOPED_TRACE(destroyed ? "the caster is destroyed" : "the caster is cleared");
        AttackBattle a;
        TestFighter *caster = a.Own({-1, 0, 0});
        // Five hits at a duration of 10 would keep the attack going far beyond the single frame
        // run here, so its end must come from the caster.
        AttackEntity *attack = a.SpawnAttack(caster, MeleeRound(2, HitType::duration, 5, 10));
        ASSERT_NE(attack, nullptr);
        int64_t id = attack->id();
        EXPECT_TRUE(attack->transform()->parent() != nullptr) << "under the caster's socket";
        // The count is taken while caster and attack are both registered, so the drop can be
        // compared exactly: two entries after Clear, one after Destroy.
        size_t entries = a.entities().count();
        if (destroyed)
            a.b().engine().scene().Destroy(caster->gameObject());
        else
            caster->Clear();
        a.b().Frame();
        EXPECT_EQ(a.entities().Find(id), nullptr);
        // A destroyed caster leaves its own entry for whoever removes it; the attack leaves none.
        EXPECT_EQ(a.entities().count(), entries - (destroyed ? 1 : 2));
    }
}

} // namespace
