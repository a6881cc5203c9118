/*
 * Runs an area that strikes at random points inside a rectangular field, and checks its rhythm,
 * its bounds and its end. The numbers are chosen so that the randomness can't change the result:
 * the strike interval has equal limits and the radius covers the victim from anywhere in the
 * field. Strikes and damage can then be counted exactly by frame.
 */
#include <gtest/gtest.h>

#include <memory>

#include "battle/entity/AraEntityModel.h"
#include "battle/entity/AreaRandomAttackEntity.h"
#include "data/AreaRandomAttackSkillEventModel.h"
#include "engine/core/Transform.h"
#include "support/AttackFixture.h"

namespace {

using test::AttackBattle;
using test::TestFighter;

TEST(AreaRandomAttackEntityTest, StrikesFromTheFirstFrameAtRandomPointsUntilItsDurationIsOver) {
    AttackBattle a;
    TestFighter *caster = a.Own({-6, 0, 0});
    TestFighter *victim = a.Enemy({1, 0.5f, 0}, [](TestFighter &t) { t.hitPoints = 1000; });
    auto event = std::make_shared<AreaRandomAttackSkillEventModel>();
    event->duration = 5;
    event->minX = 0, event->maxX = 2;
    event->minY = 0, event->maxY = 1;
    // Just under a second: a strike every 60 frames.
    event->minDuration = event->maxDuration = 0.99f;
    // The victim stands at (1, 0.5), the middle of the field, so a strike lands at most about 1.12
    // away, in a corner. A radius of 3 therefore reaches it each time.
    event->radius = 3;
    event->hitPercent = 1;
    AraEntityModel model;
    model.id = a.entities().CreateID();
    model.attackSkillEventModel = event;
    model.owner = caster;
    auto *rain = a.entities().OnSpawn<AreaRandomAttackEntity>(model);
    ASSERT_NE(rain, nullptr);
    int64_t id = rain->id();
    a.b().Frame();
    EXPECT_EQ(rain->strikes(), 1) << "on the first frame";
    EXPECT_EQ(victim->fightData.hp, 1000 - 30);
    engine::Handle<AreaRandomAttackEntity> handle(rain);
    // With the frame above, the loop ends at frame 295. Strikes come on frames 1, 61, 121, 181 and
    // 241, which makes five.
    for (int frame = 1; frame < 295; ++frame) {
        a.b().Frame();
        ASSERT_TRUE(handle);
        engine::Vector3 at = handle->transform()->position();
        EXPECT_TRUE(at.x >= 0 && at.x <= 2 && at.y >= 0 && at.y <= 1) << "inside the field";
    }
    EXPECT_EQ(handle->strikes(), 5);
    EXPECT_EQ(victim->fightData.hp, 1000 - 5 * 30);
    // These frames lead to 303. A sixth strike would be due on frame 301, but 5 s are over after
    // 300.
    a.b().Frame(8);
    EXPECT_EQ(a.entities().Find(id), nullptr) << "over after 5 s";
    EXPECT_EQ(victim->fightData.hp, 1000 - 5 * 30) << "no sixth strike";
}

} // namespace
