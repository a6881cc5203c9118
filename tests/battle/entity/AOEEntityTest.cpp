/*
 * Spawns area attacks from an event and counts what they do to fighters with known hit points as
 * battle frames go by. RoundArea gives an event with one ready movement segment, which tests
 * replace or remove when the movement itself matters. An area may end during a frame, so the tests
 * hold its id or a handle and ask the registry or the handle whether it is still there. Damage is
 * read back from the victim's hit points, and life steal from the owner's.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battle/skill/MissileMoveController.h"
#include "data/LineMoveInfo.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "support/AttackFixture.h"

namespace {

using test::AttackBattle;
using test::TestFighter;

constexpr int kHit = 30; // a test fighter's attack against no defence

// With 1000 hit points a victim survives each scenario, so the loss can be turned into a number of
// hits.
std::function<void(TestFighter &)> Tough() {
    return [](TestFighter &t) { t.hitPoints = 1000; };
}

// Valid for victims made by Tough and attackers with the default attack: 910 hit points left means
// a loss of 90, which is 3 hits. The division drops any remainder.
int Hits(const TestFighter *victim) {
    return static_cast<int>((1000 - victim->fightData.hp) / kHit);
}

TEST(AOEEntityTest, TheHitCountSetsTheRhythm) {
    struct Case {
        const char *name;
        int hitCount;
        float interval;
        int hitsOfTheOneInside, hitsOfTheLateComer;
    } cases[] = {
        {"0: only at the start of the movement", 0, 0.0f, 1, 0},
        {"1: everybody once, also who comes later", 1, 0.0f, 1, 1},
        {"3 at 0.49 s: everybody inside at every interval", 3, 0.49f, 3, 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        AttackBattle a;
        TestFighter *owner = a.Own({-6, 0, 0});
        TestFighter *inside = a.Enemy({0.5f, 0, 0}, Tough());
        TestFighter *late = a.Enemy({5, 0, 0}, Tough());
        // The area has a radius of 2 and moves for 1.6 s. In the third case the hits fall near
        // 0.49, 0.98 and 1.47 s, so all three fit in.
        auto event = AttackBattle::RoundArea(2, c.hitCount, 1.6f);
        event->hitInfo.hitInterval = c.interval;
        AOEEntity *area = a.SpawnArea(owner, event, {0, 0, 0});
        ASSERT_NE(area, nullptr);
        int64_t id = area->id();
        a.b().Seconds(0.6f);
        // The late comer enters at 0.6 s, after the first interval hit and before the second, and
        // so gets 2 of the 3 hits. With hitCount 0 it has missed the only one.
        AttackBattle::PlaceBosom(*late, {-0.5f, 0, 0});
        // This brings the total to 1.8 s, beyond the 1.6 s of movement, so the area must be gone
        // by then.
        a.b().Seconds(1.2f);
        EXPECT_EQ(Hits(inside), c.hitsOfTheOneInside);
        EXPECT_EQ(Hits(late), c.hitsOfTheLateComer);
        EXPECT_EQ(a.entities().Find(id), nullptr) << "ended with its last segment";
    }
}

TEST(AOEEntityTest, ALineThatFinishesOnContactEndsAtTheFirstFind) {
    for (bool blocks : {false, true}) {
        SCOPED_TRACE(blocks ? "the one found blocks" : "the one found is hit");
        AttackBattle a;
        TestFighter *owner = a.Own({-6, 0, 0});
        TestFighter *victim = a.Enemy({0, 0, 0}, Tough());
        victim->characterInfo.isBlock = blocks;
        auto event = AttackBattle::RoundArea(0.5f, 1, 0);
        auto line = std::make_unique<LineMoveInfo>();
        // In 5 s at speed 3 the line would travel 15 units, and the loop stops after 120 frames,
        // about 2 s. Its end within the loop must therefore come from contact.
        line->time = 5;
        line->speed = 3;
        line->isFinishWhenAttack = true;
        // The event arrives with a segment of its own, which has to go so that the line is the
        // only movement.
        event->moveInfoList.clear();
        event->moveInfoList.push_back(std::move(line));
        AOEEntity *area = a.SpawnArea(owner, event, {-3, 0, 0});
        ASSERT_NE(area, nullptr);
        engine::Handle<AOEEntity> handle(area);
        float lastX = -3;
        engine::LogCapture log;
        for (int frame = 0; frame < 120 && handle; ++frame) {
            // The position is read before the frame because the area may no longer exist after it.
            // What remains is the place from which the last frame started.
            lastX = handle->transform()->position().x;
            a.b().Frame();
        }
        EXPECT_FALSE(handle) << "gone on contact";
        // A radius of 0.5 reaches the victim at x = 0 when the centre is at -0.5. One frame moves
        // the area 3 / 60 = 0.05, so the tolerance allows for about one frame.
        EXPECT_NEAR(lastX, -0.5f, 0.06f) << "it stopped where it first reached the victim";
        EXPECT_EQ(Hits(victim), blocks ? 0 : 1);
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << log.Dump();
    }
}

TEST(AOEEntityTest, LifeStealHealsOnlyALivingOwnerAndItsDropEnds) {
    struct Case {
        const char *name;
        int64_t ownerHp;
        bool finishFlight;
        int64_t healedTo;
        float dropGoneAfter; // seconds after the hit without a landing; negative: no drop
    } cases[] = {
        {"37 x 0.5 heals 18; the drop lives its 10 s", 50, false, 68, 10.0f},
        {"the drop ends with its flight", 50, true, 68, 0.05f},
        {"a dead owner heals nothing and gets no drop", 0, false, 0, -1.0f},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        AttackBattle a;
        TestFighter *owner = a.Own({-6, 0, 0}, [](TestFighter &t) { t.attack = 37; });
        TestFighter *victim = a.Enemy({0, 0, 0}, Tough());
        // The owner's hit points are set after the spawn. 50 leaves room for the heal, and 0 makes
        // an owner that still exists but counts as dead.
        owner->fightData.hp = c.ownerHp;
        // A hit count of 0 gives one hit at the start, so there is exactly one heal: 37 x 0.5 =
        // 18.5, cut to 18, and 50 + 18 = 68. The 20 s of movement keep the area alive for longer
        // than the drop.
        auto event = AttackBattle::RoundArea(2, 0, 20);
        event->hitInfo.drinkBloodPercent = 0.5f;
        event->hitInfo.drinkBloodEffect = test::kDropBody;
        AOEEntity *area = a.SpawnArea(owner, event, {0, 0, 0});
        ASSERT_NE(area, nullptr);
        a.b().Frame(2);
        EXPECT_EQ(victim->fightData.hp, 1000 - 37);
        EXPECT_EQ(owner->fightData.hp, c.healedTo);
        BaseStageEntity *drop = area->drinkBloodDrop();
        if (c.dropGoneAfter < 0) {
            EXPECT_EQ(drop, nullptr);
            continue;
        }
        ASSERT_NE(drop, nullptr);
        int64_t dropId = drop->id();
        auto *flight = drop->body()->GetComponent<MissileMoveController>();
        ASSERT_NE(flight, nullptr);
        EXPECT_FALSE(flight->IsFinish()) << "it flies to the owner";
        EXPECT_EQ(flight->entityTarget.Get(), owner);
        EXPECT_TRUE(flight->needToCal);
        EXPECT_TRUE(AttackBattle::Bosom(*victim) == drop->body()->transform()->position()) << "from the first victim";
        if (c.finishFlight) {
            // Ending the flight by hand stands for a landing, so the drop should vanish within the
            // 0.2 s below and not wait for its 10 s.
            flight->Finish();
        } else {
            // The check falls at about 9.9 s, just before the drop's time is up, and the 0.2 s
            // after it lead just past the limit.
            a.b().Seconds(c.dropGoneAfter - 0.1f);
            EXPECT_NE(a.entities().Find(dropId), nullptr);
        }
        a.b().Seconds(0.2f);
        EXPECT_EQ(a.entities().Find(dropId), nullptr);
    }
}

TEST(AOEEntityTest, AnAreaWithoutSegmentsIsLoggedAndEndsAtOnce) {
    AttackBattle a;
    TestFighter *owner = a.Own({-6, 0, 0});
    TestFighter *victim = a.Enemy({0, 0, 0}, Tough());
    auto event = AttackBattle::RoundArea(2, 1, 0);
    event->moveInfoList.clear();
    engine::LogCapture log;
    AOEEntity *area = a.SpawnArea(owner, event, {0, 0, 0});
    ASSERT_NE(area, nullptr);
    int64_t id = area->id();
    // The spawn still returns an entity, and a few frames are given for it to log the error and
    // leave the registry without hitting.
    a.b().Frame(3);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "_moveInfoIndex: 0   list : 0  skillid : 0")) << log.Dump();
    EXPECT_EQ(a.entities().Find(id), nullptr);
    EXPECT_EQ(Hits(victim), 0);
}

TEST(AOEEntityTest, AnAreaWhoseOwnerIsGoneKeepsHittingWithItsCopy) {
    AttackBattle a;
    TestFighter *owner = a.Own({-6, 0, 0});
    // The first hit leaves 45 - 30 = 15 and the second leaves -15. The hit points are expected to
    // go below zero and not stop there.
    TestFighter *victim = a.Enemy({0, 0, 0}, [](TestFighter &t) { t.hitPoints = 45; });
    auto event = AttackBattle::RoundArea(2, 3, 3);
    event->hitInfo.hitInterval = 0.49f;
    event->hitInfo.drinkBloodPercent = 1.0f;
    event->hitInfo.drinkBloodEffect = test::kDropBody;
    AOEEntity *area = a.SpawnArea(owner, event, {0, 0, 0});
    ASSERT_NE(area, nullptr);
    // The owner is destroyed before the first frame, so both hits are made without it.
    a.b().engine().scene().Destroy(owner->gameObject());
    // 1.1 s covers the intervals at 0.49 and 0.98 s but not the one at 1.47 s.
    a.b().Seconds(1.1f);
    EXPECT_EQ(victim->fightData.hp, 45 - 2 * kHit) << "killed by the second interval";
    EXPECT_EQ(victim->deadCalls, 1);
    EXPECT_EQ(area->drinkBloodDrop(), nullptr) << "no life steal for an owner that is gone";
}

} // namespace
