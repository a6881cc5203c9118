/*
 * Builds halo records by hand, gives them to a holder by id and steps time with BuffBattle::Tick,
 * then reads the effect of the inner buffs from the flags and attributes of the characters around.
 * The battle has to be constructed with both the halo record and the records its items name,
 * because AddBuff passes nothing but an id. Positions decide who is found, so characters are moved
 * between ticks to enter the area. The expected results depend on the running sum of the tick
 * lengths.
 */
#include <gtest/gtest.h>

#include "battle/buff/BuffController.h"
#include "battle/buff/HaloBuff.h"
#include "data/HalfHalfRectangleShape.h"
#include "data/RoundShape.h"
#include "engine/core/Log.h"
#include "support/AttackFixture.h"
#include "support/BuffFixture.h"

namespace {

using test::AttackBattle;
using test::BuffBattle;
using test::TestFighter;

// The duration of 3 and the interval of 0.5 are fixed here, and the tick lengths in the tests are
// chosen to fit them, so changing either shifts the expectations. The shape and the items are
// moved into the record, which leaves the caller's shape pointer null.
std::shared_ptr<HaloBuffModel> HaloRecord(int id, std::unique_ptr<BaseShapeInfo> shape,
                                          std::vector<HaloBuffItem> items) {
    auto record = std::make_shared<HaloBuffModel>();
    record->id = id;
    record->name = "halo";
    record->duration = 3;
    record->interval = 0.5f;
    record->areaShapeInfo = std::move(shape);
    record->haloBuffItemList = std::move(items);
    return record;
}

HaloBuffItem Item(TargetType type, int buffID) {
    HaloBuffItem item;
    item.targetType = type;
    item.buffID = buffID;
    return item;
}

// The offset is counted from the centre's GetPosition, while the point that lands there is the
// bosom of the moved character.
void PlaceAt(CharacterEntity &c, const CharacterEntity &centre, const engine::Vector3 &offset) {
    AttackBattle::PlaceBosom(c, centre.GetPosition() + offset);
}

TEST(HaloBuffTest, EachCharacterGetsTheBuffsOncePerRunAndLosesThemAtTheHalosEnd) {
    auto round = std::make_unique<RoundShape>();
    round->radius = 2;
    auto halo = HaloRecord(951, std::move(round), {Item(TargetType::enemy, 952)});
    BuffBattle battle({halo, test::StateRecord(952, StateBuffType::Silence, 100)});
    TestFighter *holder = battle.Own({0, 0, 0});
    // At 6 and 7 both enemies stand well outside the radius of 2, so the first search has nobody
    // to find.
    TestFighter *first = battle.Enemy({6, 0, 0});
    TestFighter *second = battle.Enemy({7, 0, 0});
    ASSERT_TRUE(holder && first && second);
    holder->AddBuff(951, nullptr, false);
    {
        engine::LogCapture log;
        BuffBattle::Tick(*holder, 0.1f);
        EXPECT_TRUE(log.Contains("加光环没有目标 : 951")) << "the first tick searches at once";
    }
    PlaceAt(*first, *holder, {1, 0, 0});
    BuffBattle::Tick(*holder, 0.1f);
    EXPECT_FALSE(first->characterInfo.silence) << "the next search waits for the interval";
    // The ticks now add up to 0.6 s, which is 0.5 s after the search at 0.1 s, so the interval has
    // just passed.
    BuffBattle::Tick(*holder, 0.4f);
    EXPECT_TRUE(first->characterInfo.silence);
    first->RemoveBuff(952);
    BuffBattle::Tick(*holder, 0.5f);
    EXPECT_FALSE(first->characterInfo.silence) << "once per halo run, even after its buff went";
    PlaceAt(*second, *holder, {0, 1, 0});
    BuffBattle::Tick(*holder, 0.5f);
    EXPECT_TRUE(second->characterInfo.silence);
    // Time stands at 1.6 s here and the halo lasts 3 s, so these ticks carry it past its end. The
    // silence itself has a duration of 100, so it can't have run out by itself.
    BuffBattle::Tick(*holder, 0.5f, 4);
    EXPECT_FALSE(second->characterInfo.silence) << "the halo's end takes its buffs back";
    EXPECT_EQ(BuffBattle::Running(*second), 0);
}

TEST(HaloBuffTest, TwoHalosOfOneIdBothRun) {
    auto round = std::make_unique<RoundShape>();
    round->radius = 2;
    auto halo = HaloRecord(971, std::move(round), {Item(TargetType::Friend, 972)});
    auto rally = test::AttributeRecord(972, AttributeType::PHYSICS_AP, 10, 100);
    // Two applications stay below this maximum, so the second halo's buff can still add its value.
    rally->max = 5;
    rally->buffAddType = BuffAddType::AddValue;
    BuffBattle battle({halo, rally});
    TestFighter *holder = battle.Own({0, 0, 0});
    ASSERT_NE(holder, nullptr);
    // The same id is added twice on purpose: the controller must keep two separate entries, each
    // with its own note of whom it has served.
    holder->AddBuff(971, nullptr, false);
    holder->AddBuff(971, nullptr, false);
    ASSERT_EQ(holder->buffController->haloBuffList.size(), 2u);
    // With a base attack of 30, the start adds 10 and the merge adds 10 for each of the two items,
    // so 30 + 10 + 20 gives the 60 expected below.
    BuffBattle::Tick(*holder, 0.1f);
    // Each halo gives the holder (its own side) the buff once: the start, then one merge that
    // applies both items.
    EXPECT_EQ(holder->fightData.getAttr(AttributeType::PHYSICS_AP), 60);
    BuffBattle::Tick(*holder, 0.5f);
    EXPECT_EQ(holder->fightData.getAttr(AttributeType::PHYSICS_AP), 60) << "once per halo run";
}

TEST(HaloBuffTest, FriendItemsOfAHalfHalfAreaSearchTheHalfRectangle) {
    auto area = std::make_unique<HalfHalfRectangleShape>();
    area->width = 1;
    area->length = 3;
    // The two items share one area but are searched differently by target type. The buffs set
    // different flags, curse for friends and damage to blood for enemies, so each result can be
    // traced to its item.
    auto halo = HaloRecord(961, std::move(area), {Item(TargetType::Friend, 962), Item(TargetType::enemy, 963)});
    BuffBattle battle({halo, test::StateRecord(962, StateBuffType::Curse, 10),
                       test::StateRecord(963, StateBuffType::DamageAddBlood, 10)});
    TestFighter *holder = battle.Own({0, 0, 0});
    TestFighter *friendBehind = battle.Own({-6, 3, 0});
    TestFighter *enemyBehind = battle.Enemy({6, 3, 0});
    TestFighter *enemyAhead = battle.Enemy({6, -3, 0});
    ASSERT_TRUE(holder && friendBehind && enemyBehind && enemyAhead);
    // The characters are placed again relative to the holder, because the outcome hangs on their
    // side of it. The friend and one enemy both end up 1.5 behind, so distance can't explain why
    // one gets its buff and the other doesn't.
    PlaceAt(*friendBehind, *holder, {-1.5f, 0.5f, 0});
    PlaceAt(*enemyBehind, *holder, {-1.5f, -0.5f, 0});
    PlaceAt(*enemyAhead, *holder, {1.5f, 0.5f, 0});
    holder->AddBuff(961, nullptr, false);
    BuffBattle::Tick(*holder, 0.1f);
    EXPECT_TRUE(friendBehind->characterInfo.curse) << "behind the holder: inside the half rectangle only";
    EXPECT_FALSE(enemyBehind->characterInfo.damageChangeToBlood);
    EXPECT_TRUE(enemyAhead->characterInfo.damageChangeToBlood);
}

} // namespace
