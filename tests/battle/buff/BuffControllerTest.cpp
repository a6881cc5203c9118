/*
 * Checks how buffs are admitted, merged, ticked, ended and undone on a fighter. A test builds
 * records, gives them to a BuffBattle, spawns a fighter and calls AddBuff by id; the controller
 * then refuses the buff, merges it into a running one or puts it in the list of its kind.
 * BuffBattle::Tick moves that fighter's buffs forward by a chosen step. Effects are read from
 * fightData and characterInfo, while a buff that ends in a tick stays listed until the following
 * one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/buff/AttributeBuff.h"
#include "battle/buff/BuffController.h"
#include "battle/buff/ImmuneBuff.h"
#include "battle/buff/ShieldBuff.h"
#include "battle/buff/StateBuff.h"
#include "engine/core/Log.h"
#include "support/BuffFixture.h"

namespace {

using test::BuffBattle;
using test::TestFighter;

// Own fighters start at 30 here, so 40 means one application of 10 and a return to 30 means a
// complete undo.
int Attack(const CharacterEntity &c) {
    return c.fightData.getAttr(AttributeType::PHYSICS_AP);
}

// Finds a buff in one list whether it is running or already ended, unlike FindRunning, which skips
// ended ones. The controller keeps ownership, and the pointer is good only while the buff stays
// listed.
template <class Kind> Kind *Listed(const std::vector<std::unique_ptr<Kind>> &list, int id) {
    for (const auto &buff : list)
        if (buff->id() == id)
            return buff.get();
    return nullptr;
}

TEST(BuffControllerTest, AttributeBuffsMergeByTheirAddType) {
    struct Row {
        const char *name;
        BuffAddType addType;
        int max;
        int addCount;
        float duration;
        float elapsed;
        int attack;
    };
    // Each row applies a 4 s buff worth 10, waits 1 s and applies it again. Added time gives 4 + 4
    // = 8 with the elapsed 1 s kept; a restart keeps 4 and sets elapsed to 0. Where the value is
    // added, attack goes from 30 to 40 and then to 60, so the merge itself adds 20, twice the
    // item's value.
    const Row rows[] = {
        {"None refuses below max", BuffAddType::None, 3, 1, 4, 1, 40},
        {"AddTime lengthens", BuffAddType::AddTime, 3, 2, 8, 1, 40},
        {"FreshTime restarts", BuffAddType::FreshTime, 3, 2, 4, 0, 40},
        {"AddValue applies every item again", BuffAddType::AddValue, 3, 2, 4, 1, 60},
        {"AddTimeAndValue does both", BuffAddType::AddTimeAndValue, 3, 2, 8, 1, 60},
        {"max 1 admits the first application only", BuffAddType::AddTime, 1, 1, 4, 1, 40},
    };
    test::BuffRecords records;
    for (int i = 0; i < 6; ++i) {
        auto record = test::AttributeRecord(101 + i, AttributeType::PHYSICS_AP, 10, 4);
        record->buffAddType = rows[i].addType;
        record->max = rows[i].max;
        records.push_back(record);
    }
    BuffBattle battle(records);
    for (int i = 0; i < 6; ++i) {
        const Row &row = rows[i];
        SCOPED_TRACE(row.name);
        TestFighter *f = battle.Own({-4.0f + i, 0, 0});
        ASSERT_NE(f, nullptr);
        f->AddBuff(101 + i, nullptr, false);
        // Without this second of running time, a restarted timer and a kept one would both read 0.
        BuffBattle::Tick(*f, 1.0f);
        f->AddBuff(101 + i, nullptr, false);
        ASSERT_EQ(f->buffController->attributeBuffList.size(), 1u) << "a merge lists nothing new";
        AttributeBuff *buff = f->buffController->attributeBuffList.front().get();
        EXPECT_EQ(buff->addCount, row.addCount);
        EXPECT_FLOAT_EQ(buff->duration, row.duration);
        EXPECT_FLOAT_EQ(buff->timeTick(), row.elapsed);
        EXPECT_EQ(Attack(*f), row.attack);
    }
}

TEST(BuffControllerTest, ShieldsStartAtCountZeroSoMaxTwoHoldsThreeApplications) {
    auto shield = test::ShieldRecord(111, 30, 2, 5);
    auto share = test::ShieldRecord(112, 30, 0, 5);
    share->isPrecent = true;
    BuffBattle battle({shield, share});
    TestFighter *f = battle.Own({0, 0, 0}, [](TestFighter &t) { t.hitPoints = 1000; });
    ASSERT_NE(f, nullptr);
    for (int i = 0; i < 4; ++i)
        f->AddBuff(111, nullptr, false);
    // The first application leaves the count at 0 and the merges raise it to 1 and 2, where max
    // refuses the fourth. That makes 3 x 30 = 90 points and 3 x 5 = 15 s.
    ShieldBuff *held = Listed(f->buffController->shieldBuffList, 111);
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->addCount, 2);
    EXPECT_EQ(held->hp, 90) << "the start and two merges; the fourth is refused";
    EXPECT_FLOAT_EQ(held->duration, 15.0f);
    f->AddBuff(112, nullptr, false);
    ShieldBuff *percent = Listed(f->buffController->shieldBuffList, 112);
    ASSERT_NE(percent, nullptr);
    EXPECT_EQ(percent->hp, 300) << "30 % of 1000";
    // The result is 90 and not 390: the two shields are not summed.
    EXPECT_EQ(f->buffController->getShieldHP(), 90);
}

TEST(BuffControllerTest, ImmunityCountersGateAdmission) {
    struct Row {
        const char *name;
        int id;
        bool admitted;
    };
    auto weaken = test::AttributeRecord(201, AttributeType::PHYSICS_AP, 5, 3);
    weaken->positive = false;
    auto strengthen = test::AttributeRecord(202, AttributeType::PHYSICS_AP, 5, 3);
    test::BuffRecords records{weaken, strengthen};
    const StateBuffType states[] = {StateBuffType::Control,        StateBuffType::Silence,  StateBuffType::Curse,
                                    StateBuffType::DamageAddBlood, StateBuffType::BreakDun, StateBuffType::ImmuneBack};
    // State ids start at 203 and follow the order of the array, so a type moved in it changes
    // which row below it belongs to.
    for (int i = 0; i < 6; ++i)
        records.push_back(test::StateRecord(203 + i, states[i], 3));
    const Row rows[] = {
        {"a debuff is refused", 201, false},
        {"a positive attribute is admitted", 202, true},
        {"control is refused", 203, false},
        {"silence is refused", 204, false},
        {"curse is refused", 205, false},
        {"damage-to-blood is never refused", 206, true},
        {"shield breaking is never refused", 207, true},
        {"knock-back immunity is never refused", 208, true},
    };
    BuffBattle battle(records);
    TestFighter *f = battle.Enemy({0, 0, 0});
    ASSERT_NE(f, nullptr);
    CharacterInfo &info = f->characterInfo;
    // The counters are set by hand, without any immunity buff. All four are up for every row, so
    // the admitted ones get through in spite of them.
    info.immuneDebuffIndex = info.immuneControlIndex = info.immuneSilenceIndex = info.immuneCurseIndex = 1;
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        f->AddBuff(row.id, nullptr, false);
        EXPECT_EQ(f->buffController->FindRunning(row.id) != nullptr, row.admitted);
    }
}

TEST(BuffControllerTest, ASecondImmunityOfOneTypeRefreshesTheFirstAndTheCounterFallsOnce) {
    BuffBattle battle(
        {test::ImmuneRecord(301, ImmuneType::Control, 2), test::ImmuneRecord(302, ImmuneType::Control, 5)});
    TestFighter *f = battle.Own({0, 0, 0});
    ASSERT_NE(f, nullptr);
    f->AddBuff(301, nullptr, false);
    BuffBattle::Tick(*f, 1.5f);
    f->AddBuff(302, nullptr, false);
    // The second immunity must not count again: one end lowers the counter once, and a count of 2
    // would leave the fighter immune for good.
    EXPECT_EQ(f->characterInfo.immuneControlIndex, 1);
    ASSERT_EQ(f->buffController->immuneBuffList.size(), 1u);
    ImmuneBuff *held = f->buffController->immuneBuffList.front().get();
    // The first buff survives with its own id but takes the longer duration, and its 1.5 s elapsed
    // go back to 0.
    EXPECT_EQ(held->id(), 301);
    EXPECT_FLOAT_EQ(held->duration, 5.0f);
    EXPECT_FLOAT_EQ(held->timeTick(), 0.0f);
    // Five steps of 1 s bring elapsed to exactly 5, and ending needs more than the duration, so
    // only the sixth step lowers the counter. The seventh takes the buff off the list and must not
    // lower it again.
    BuffBattle::Tick(*f, 1.0f, 5);
    EXPECT_EQ(f->characterInfo.immuneControlIndex, 1) << "elapsed 5 is still within the duration";
    BuffBattle::Tick(*f, 1.0f);
    EXPECT_EQ(f->characterInfo.immuneControlIndex, 0);
    BuffBattle::Tick(*f, 1.0f);
    EXPECT_TRUE(f->buffController->immuneBuffList.empty());
    EXPECT_EQ(f->characterInfo.immuneControlIndex, 0);
}

TEST(BuffControllerTest, EndedBuffsLeaveTheirListAtTheNextTick) {
    // A duration of 0 is passed by the first tick of 0.5, and the end list then adds 313. The
    // Curse buff of 1 s runs through 0.5 and 1.0 and ends at 1.5.
    auto instant = test::StateRecord(311, StateBuffType::Silence, 0);
    instant->endBuffList = {313};
    auto second = test::StateRecord(312, StateBuffType::Curse, 1);
    auto follower = test::ImmuneRecord(313, ImmuneType::Beaten, 5);
    BuffBattle battle({instant, second, follower});
    TestFighter *f = battle.Own({0, 0, 0});
    ASSERT_NE(f, nullptr);
    f->AddBuff(311, nullptr, false);
    f->AddBuff(312, nullptr, false);
    BuffBattle::Tick(*f, 0.5f);
    StateBuff *ended = Listed(f->buffController->stateBuffList, 311);
    ASSERT_NE(ended, nullptr) << "duration 0 ends at the first tick and stays listed";
    EXPECT_TRUE(ended->isEnded());
    EXPECT_FALSE(f->characterInfo.silence);
    ImmuneBuff *added = Listed(f->buffController->immuneBuffList, 313);
    ASSERT_NE(added, nullptr);
    EXPECT_FLOAT_EQ(added->timeTick(), 0.5f) << "the immune list comes after the state list in the same pass";
    BuffBattle::Tick(*f, 0.5f);
    EXPECT_EQ(Listed(f->buffController->stateBuffList, 311), nullptr);
    EXPECT_TRUE(f->characterInfo.curse) << "elapsed equal to the duration still runs";
    BuffBattle::Tick(*f, 0.5f);
    EXPECT_FALSE(f->characterInfo.curse);
}

TEST(BuffControllerTest, APeriodicBuffAppliesAtTheStartAndWheneverItsTimerPassesTheInterval) {
    auto poison = test::AttributeRecord(321, AttributeType::HP, 5, 3);
    poison->positive = false;
    poison->interval = 1;
    BuffBattle battle({poison});
    TestFighter *f = battle.Enemy({0, 0, 0});
    ASSERT_NE(f, nullptr);
    f->AddBuff(321, nullptr, false);
    EXPECT_EQ(f->fightData.hp, 95);
    // The first 5 points go at the start, 100 to 95. The timer must exceed 1, so steps of 0.5 fire
    // it at 1.5, and it restarts from 0 without carrying the rest; the next hit is at 3.0, not
    // 2.5. At 3.5 the duration of 3 is passed and the buff ends.
    const int64_t expected[] = {95, 95, 90, 90, 90, 85, 85};
    for (int tick = 0; tick < 7; ++tick) {
        SCOPED_TRACE("tick " + std::to_string(tick + 1));
        BuffBattle::Tick(*f, 0.5f);
        EXPECT_EQ(f->fightData.hp, expected[tick]);
        EXPECT_EQ(f->buffController->FindRunning(321) != nullptr, tick < 6);
    }
}

TEST(BuffControllerTest, APeriodicBuffAppliesNothingOnTheTickItEnds) {
    auto rally = test::AttributeRecord(331, AttributeType::PHYSICS_AP, 20, 3);
    rally->interval = 1;
    // The once flag stops the periodic timer from adding 20 again, and recover makes the end take
    // the 20 back.
    rally->buffItemList.front().once = true;
    rally->buffItemList.front().recover = true;
    BuffBattle battle({rally});
    TestFighter *f = battle.Own({0, 0, 0});
    ASSERT_NE(f, nullptr);
    f->AddBuff(331, nullptr, false);
    EXPECT_EQ(Attack(*f), 50);
    BuffBattle::Tick(*f, 1.0f, 3);
    EXPECT_EQ(Attack(*f), 50) << "a one-shot item is applied once";
    // The fourth tick ends the buff while its periodic timer passes the interval.
    BuffBattle::Tick(*f, 1.0f);
    // If the timer also applied the item on this tick, the undone 20 could come back and stay,
    // with no buff left to remove it.
    EXPECT_EQ(Attack(*f), 30);
    BuffBattle::Tick(*f, 1.0f, 3);
    EXPECT_EQ(Attack(*f), 30);
}

TEST(BuffControllerTest, HitPointArithmetic) {
    struct Row {
        const char *name;
        AttributeType type;
        int value;
        bool positive;
        bool isAdd;
        bool cursed;
        int64_t maxHP;
        int64_t hp;
        int64_t hpAfter;
        int64_t maxAfter;
        bool dead;
    };
    // Shares are taken from the maximum: 33 % of 50 is 16.5, cut to 16, so 20 becomes 36, while
    // without isAdd 50 % of 50 sets hp to 25. A loss of 60 from 50 stops at 0 instead of -10, and
    // reaching 0 counts as a death.
    const Row rows[] = {
        {"a share truncates", AttributeType::MAX_HP_PER, 33, true, true, false, 50, 20, 36, 50, false},
        {"a share without isAdd sets", AttributeType::MAX_HP_PER, 50, true, false, false, 50, 10, 25, 50, false},
        {"a heal is capped at the maximum", AttributeType::HP, 50, true, true, false, 100, 80, 100, 100, false},
        {"a loss to exactly 0 kills", AttributeType::HP, 30, false, true, false, 100, 30, 0, 100, true},
        {"a curse turns a heal into a loss", AttributeType::HP, 20, true, true, true, 100, 50, 30, 100, false},
        {"a negative share kills", AttributeType::MAX_HP_PER, 60, false, true, false, 100, 50, 0, 100, true},
        {"the maximum is not clamped", AttributeType::MAX_MP, 50, true, true, false, 100, 100, 100, 150, false},
    };
    test::BuffRecords records;
    for (int i = 0; i < 7; ++i) {
        const Row &row = rows[i];
        auto record = test::AttributeRecord(401 + i, row.type, row.value, 3);
        record->positive = row.positive;
        record->buffItemList.front().isAdd = row.isAdd;
        records.push_back(record);
    }
    BuffBattle battle(records);
    for (int i = 0; i < 7; ++i) {
        const Row &row = rows[i];
        SCOPED_TRACE(row.name);
        TestFighter *f = battle.Enemy({-4.0f + i, 0, 0}, [&row](TestFighter &t) { t.hitPoints = row.maxHP; });
        ASSERT_NE(f, nullptr);
        f->fightData.hp = row.hp;
        f->characterInfo.curse = row.cursed;
        f->AddBuff(401 + i, nullptr, false);
        EXPECT_EQ(f->fightData.hp, row.hpAfter);
        EXPECT_EQ(f->fightData.maxHP, row.maxAfter);
        EXPECT_EQ(f->deadCalls, row.dead ? 1 : 0);
        EXPECT_EQ(f->state == StateType::DeadState, row.dead);
        EXPECT_EQ(test::BuffBattle::Running(*f), row.dead ? 0 : 1) << "a death ends the buff that caused it";
    }
}

TEST(BuffControllerTest, UndoingAHitPointChangeTakesBackWhatWasAppliedAndCanKill) {
    auto heal = test::AttributeRecord(411, AttributeType::HP, 50, 3);
    heal->buffItemList.front().recover = true;
    BuffBattle battle({heal});
    TestFighter *full = battle.Own({-2, 0, 0});
    TestFighter *hurt = battle.Own({2, 0, 0});
    ASSERT_TRUE(full && hurt);
    full->AddBuff(411, nullptr, false);
    EXPECT_EQ(full->fightData.hp, 100) << "capped when applied";
    full->RemoveBuff(411);
    EXPECT_EQ(full->fightData.hp, 50) << "kept as designed: the undo takes back the whole amount";
    EXPECT_EQ(full->deadCalls, 0);

    hurt->fightData.hp = 60;
    hurt->AddBuff(411, nullptr, false);
    // The heal raised hp only from 60 to 100 because of the cap. After the loss of 70 it is 30,
    // and taking back the full 50 would give -20, which becomes 0 and a death.
    hurt->fightData.hp -= 70;
    EXPECT_EQ(hurt->fightData.hp, 30);
    hurt->RemoveBuff(411);
    EXPECT_EQ(hurt->fightData.hp, 0);
    EXPECT_EQ(hurt->deadCalls, 1);
    EXPECT_EQ(hurt->state, StateType::DeadState);
    EXPECT_FALSE(hurt->CanBeAttack());
    int64_t id = hurt->id();
    battle.b().Seconds(5.5f);
    EXPECT_EQ(battle.b().entities().Find(id), nullptr) << "cleared as any death is";
}

TEST(BuffControllerTest, RemoveBuffEndsTheFirstRunningBuffOfTheIdAttributeListFirst) {
    auto rally = test::AttributeRecord(501, AttributeType::PHYSICS_AP, 10, 5);
    rally->buffItemList.front().recover = true;
    BuffBattle battle({rally});
    TestFighter *f = battle.Own({0, 0, 0});
    ASSERT_NE(f, nullptr);
    f->AddBuff(501, nullptr, false);
    // A state buff under the same id, admitted directly (files give one kind per id).
    auto silence = std::make_unique<StateBuff>();
    // This path bypasses the lookup by id, so model, controller and target are filled in by hand
    // before admission.
    silence->model = test::StateRecord(501, StateBuffType::Silence, 5);
    silence->buffController = f->buffController.get();
    silence->target = f;
    f->buffController->AddBuff(std::move(silence));
    ASSERT_TRUE(f->characterInfo.silence);
    f->RemoveBuff(501);
    EXPECT_EQ(Attack(*f), 30) << "the attribute buff ended";
    EXPECT_TRUE(f->characterInfo.silence) << "the state buff still runs";
    f->RemoveBuff(501);
    EXPECT_FALSE(f->characterInfo.silence) << "an ended buff is skipped: the next one of the id ends";
    f->RemoveBuff(501);
    EXPECT_EQ(Attack(*f), 30) << "nothing left to end, nothing undone twice";
    BuffBattle::Tick(*f, 0.1f);
    EXPECT_EQ(f->buffController->BuffCount(), 0);
}

TEST(BuffControllerTest, AClearBuffStartsAndEndsWithinItsAdmission) {
    // The cleanse names 609 too, which the fighter does not have, so an id that matches nothing
    // must not disturb the removal of 602.
    auto cleanse = test::ClearRecord(601, {602, 609});
    cleanse->endBuffList = {603};
    BuffBattle battle(
        {cleanse, test::StateRecord(602, StateBuffType::Silence, 5), test::ImmuneRecord(603, ImmuneType::Curse, 5)});
    TestFighter *f = battle.Own({0, 0, 0});
    ASSERT_NE(f, nullptr);
    f->AddBuff(602, nullptr, false);
    EXPECT_TRUE(f->characterInfo.silence);
    f->AddBuff(601, nullptr, false);
    EXPECT_FALSE(f->characterInfo.silence);
    EXPECT_EQ(f->characterInfo.immuneCurseIndex, 1) << "its end list was given";
    EXPECT_EQ(f->buffController->FindRunning(601), nullptr) << "never listed";
    EXPECT_EQ(BuffBattle::Running(*f), 1);
}

TEST(BuffControllerTest, EndListsLeadingBackToThemselvesStopAtTheDepthLimit) {
    // A clear buff ends while it is being admitted, so this one admits itself again from inside
    // its own end. The depth limit is what stops the recursion, and it is logged once for the
    // whole chain, not once per level.
    auto loop = test::ClearRecord(701, {});
    loop->endBuffList = {701};
    BuffBattle battle({loop});
    TestFighter *f = battle.Own({0, 0, 0});
    ASSERT_NE(f, nullptr);
    engine::LogCapture log;
    f->AddBuff(701, nullptr, false);
    EXPECT_EQ(log.CountContaining("buff 701 on"), 1) << log.Dump();
    EXPECT_EQ(BuffBattle::Running(*f), 0);
}

TEST(BuffControllerTest, ClearingAllBuffsAlsoEndsWhatTheirEndListsAdd) {
    auto rally = test::AttributeRecord(801, AttributeType::PHYSICS_AP, 10, 5);
    rally->buffItemList.front().recover = true;
    rally->endBuffList = {802};
    // Ending 803 adds 804 and ending 804 adds 803, so a clear that repeats until nothing is left
    // would not finish. ClearAllBuffs has to give up, log it and still leave the lists empty.
    auto ping = test::AttributeRecord(803, AttributeType::PHYSICS_DEF, 1, 5);
    ping->endBuffList = {804};
    auto pong = test::AttributeRecord(804, AttributeType::PHYSICS_DEF, 1, 5);
    pong->endBuffList = {803};
    BuffBattle battle({rally, test::ImmuneRecord(802, ImmuneType::Control, 10), ping, pong});
    TestFighter *f = battle.Own({-2, 0, 0});
    TestFighter *looped = battle.Own({2, 0, 0});
    ASSERT_TRUE(f && looped);
    f->AddBuff(801, nullptr, false);
    EXPECT_EQ(Attack(*f), 40);
    // Ending 801 takes back its 10 and adds the 10 s immunity 802 during the clear, so a single
    // pass over the buffs present at the start would leave that one running.
    f->buffController->ClearAllBuffs();
    EXPECT_EQ(Attack(*f), 30);
    EXPECT_EQ(f->characterInfo.immuneControlIndex, 0) << "the immunity the end list gave has ended too";
    EXPECT_EQ(f->buffController->BuffCount(), 0);

    looped->AddBuff(803, nullptr, false);
    engine::LogCapture log;
    looped->buffController->ClearAllBuffs();
    EXPECT_TRUE(log.Contains("end lists keep adding buffs")) << log.Dump();
    EXPECT_EQ(looped->buffController->BuffCount(), 0);
}

} // namespace
