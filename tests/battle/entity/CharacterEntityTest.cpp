/*
 * Checks how fighters take hits, die, get cleared or revived, pick their sockets and skills, and
 * move. The fixture class caches the bodies and spawns an attacker and a victim, so each test
 * begins with both fully loaded. Most damage goes through the Hit helper, and its results are read
 * from the victim's hit points, its call counters, its material colour and the effects registered
 * in the battle. Time only passes when a test steps frames, which lets the delayed parts, such as
 * the end of the flash or the clear after death, be pinned between two moments.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/animation/StateController.h"
#include "battle/entity/BaseStageEntity.h"
#include "battle/entity/EffectEntity.h"
#include "battle/skill/SkillController.h"
#include "data/BeatenEffectModel.h"
#include "data/SocketID.h"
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
constexpr const char *kSpark = "Go/state_effect/revive/revive";
constexpr const char *kMarker = "Go/state_effect/crit/crit";

// Two fighters facing each other, bodies cached so they load in the spawn.
class CharacterTest : public testing::Test {
protected:
    // The paths are cached first so that both loads finish inside the spawn. The stats are set in
    // the hooks because the set-up reads them during the load. The final ASSERT matters:
    // googletest skips the test body when SetUp fails fatally, so the tests can use both pointers
    // unchecked.
    void SetUp() override {
        for (const char *path : {kGuard, kEnemy, kSpark, kMarker})
            b.Cache(path);
        attacker = b.Spawn<TestFighter>(kGuard, {-1, 0, 0}, [](TestFighter &f) { f.attack = 25; });
        victim = b.Spawn<TestFighter>(kEnemy, {1, 0, 0}, [](TestFighter &f) {
            f.enemySide = true;
            f.hitPoints = 5;
        });
        ASSERT_TRUE(attacker->IsLoadFinish && victim->IsLoadFinish);
    }
    // One plain hit by the attacker with factor 1, returning the damage dealt. The value is not
    // limited to the hit points left: attack 25 against 5 hit points returns 25.
    int Hit(TestFighter *target, const BeatenEffectModel *effect = nullptr) {
        return target->BeatenBackClient(attacker->fightData, attacker, nullptr, effect, 1.0f);
    }
    // Counts the registered effect entities with this path. The cast matters because a plain stage
    // entity can use the same path, as the marker of the movement test does.
    int Effects(const std::string &path) {
        int n = 0;
        for (BaseEntity *e : b.entities().Entities())
            n += e->model() && e->model()->path == path && dynamic_cast<EffectEntity *>(e) ? 1 : 0;
        return n;
    }
    // Reads the id from f, so the pointer must still be valid; tests that wait past a clear go
    // through a handle first.
    bool Registered(const TestFighter *f) { return b.entities().Find(f->id()) == f; }

    // googletest builds a new fixture object for every test, so damage and flags do not carry over
    // from one test to the next.
    BattleFixture b;
    TestFighter *attacker = nullptr;
    TestFighter *victim = nullptr;
};

// Hits the same victim twice within one frame to separate what happens once per death from what
// happens on every hit.
TEST_F(CharacterTest, AKillingHitCallsDeadAndCreditsTheKillOnce) {
    BeatenEffectModel spark;
    spark.effectName = kSpark;
    spark.socketID = 1;
    EXPECT_EQ(Hit(victim, &spark), 25);
    // 5 - 25 = -20: hit points are not stopped at zero.
    EXPECT_EQ(victim->fightData.hp, -20);
    EXPECT_EQ(victim->deadCalls, 1);
    EXPECT_EQ(attacker->killCredits, 1);
    EXPECT_EQ(victim->state, StateType::DeadState);
    EXPECT_EQ(victim->progressCalls, 1) << "the bar is refreshed";
    // The same frame: nothing more is dealt, but the hit still shows.
    EXPECT_EQ(Hit(victim, &spark), 0);
    EXPECT_EQ(victim->deadCalls, 1);
    EXPECT_EQ(attacker->killCredits, 1);
    // One effect from each hit, including the one that dealt nothing.
    EXPECT_EQ(Effects(kSpark), 2);
    // The flash is a colour of 3 per channel, above the normal 1, so the red channel alone tells
    // later whether it has ended.
    EXPECT_EQ(victim->spriteRenderer->material().GetColor("_Color"), engine::Color(3, 3, 3, 1));
    b.Seconds(0.25f);
    EXPECT_EQ(victim->spriteRenderer->material().GetColor("_Color").r, 1.0f) << "the flash ends after 0.2 s";
}

TEST_F(CharacterTest, ACritDoublesTheDamageAndMarksTheHeadOfTheVictim) {
    // A crit value of 100 makes the critical hit certain, and 100 hit points let the victim
    // survive it: 25 * 2 = 50.
    attacker->fightData.setAttr(AttributeType::CRIT, 100);
    victim->fightData.hp = 100;
    EXPECT_EQ(Hit(victim), 50);
    ASSERT_EQ(Effects(kMarker), 1);
    // The hit carried no effect of its own, so the only effect entity around is the crit marker,
    // 0.5 above the head socket.
    for (BaseEntity *e : b.entities().Entities()) {
        if (dynamic_cast<EffectEntity *>(e)) {
            EXPECT_EQ(e->transform()->position(),
                      victim->GetSocketPosition(SocketID::HeadSocket) + engine::Vector3(0, 0.5f, 0));
        }
    }
}

// Immunity drops the damage and the hit effect but keeps the flash. This differs from a hit on a
// dead victim, which still shows its effect.
TEST_F(CharacterTest, ADamageImmuneCharacterOnlyFlashes) {
    victim->characterInfo.immuneDamageIndex = 1;
    BeatenEffectModel spark;
    spark.effectName = kSpark;
    EXPECT_EQ(Hit(victim, &spark), 0);
    EXPECT_EQ(victim->fightData.hp, 5);
    EXPECT_EQ(Effects(kSpark), 0);
    EXPECT_EQ(victim->spriteRenderer->material().GetColor("_Color"), engine::Color(3, 3, 3, 1));
}

// The delayed clear comes 5 s after death, waits while the character is frozen, and is skipped
// when the character was revived meanwhile (it used to clear a revived character).
TEST_F(CharacterTest, TheClearComesFiveSecondsOfUnfrozenTimeAfterDeathAndSkipsARevival) {
    // Times are seconds since the killing hit. In the second row the 5 s mark passes during the
    // freeze from 4 s to 7 s, and the clear comes with the thaw, between 6.95 and 7.05 s; it does
    // not wait for the one second that was left when the freeze began.
    struct Case {
        const char *name;
        float freezeAt; // < 0: never
        float thawAt;
        float reviveAt; // < 0: never
        float stillThereAt;
        float goneAt; // < 0: never
    } cases[] = {
        {"plain", -1, 0, -1, 4.9f, 5.1f},
        {"frozen over the due time", 4.0f, 7.0f, -1, 6.95f, 7.05f},
        {"revived after 2 s", -1, 0, 2.0f, 9.0f, -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TestFighter *f = b.Spawn<TestFighter>(kEnemy, {0, 2, 0}, [](TestFighter &t) { t.hitPoints = 1; });
        Hit(f);
        ASSERT_EQ(f->deadCalls, 1);
        float t = 0.0f;
        float clearedAt = -1.0f;
        // The fighter can be destroyed while the loop runs, so it is looked up through a handle in
        // each frame instead of through the raw pointer.
        engine::Handle<TestFighter> handle(f);
        while (t < 10.0f && clearedAt < 0.0f) {
            b.Frame();
            t += 1.0f / 60.0f;
            TestFighter *live = handle.Get();
            // Either sign counts as cleared: the object is gone, or the registry no longer knows
            // it under its id.
            if (!live || !Registered(live)) {
                clearedAt = t;
                break;
            }
            // Freeze is repeated on every frame of the window and Thaw on every frame after it,
            // which works because repeating either one changes nothing.
            if (c.freezeAt >= 0 && t >= c.freezeAt) {
                if (t < c.thawAt)
                    live->Freeze(FreezeReason::Spotlight());
                else
                    live->Thaw(FreezeReason::Spotlight());
            }
            // The revival leaves DeadState, so this condition holds for a single frame and Revive
            // runs once.
            if (c.reviveAt >= 0 && t >= c.reviveAt && live->state == StateType::DeadState)
                live->Revive();
        }
        // For the revived row the loop runs its full 10 s, twice the usual delay, without seeing a
        // clear.
        if (c.goneAt < 0) {
            EXPECT_LT(clearedAt, 0.0f);
        } else {
            EXPECT_GT(clearedAt, c.stillThereAt);
            EXPECT_LE(clearedAt, c.goneAt);
        }
        if (c.goneAt < 0) {
            ASSERT_TRUE(handle);
            EXPECT_EQ(handle->state, StateType::IdleState);
            EXPECT_EQ(handle->fightData.hp, handle->fightData.maxHP);
        }
    }
}

// Calls Dead on its target in every Update for a while, after the target's own update of the
// frame: a damage-over-time tick or a kill event during a death.
class RepeatedDeath : public engine::Component {
public:
    void Update() override {
        // The counter drops on every update, with or without a target, so the calls end after the
        // given number of frames. The handle yields null once the target is destroyed, which ends
        // the calls earlier.
        if (frames-- > 0)
            if (CharacterEntity *t = target.Get())
                t->Dead();
    }
    engine::Handle<CharacterEntity> target;
    int frames = 0;
};

// A second death during a death used to restart it while the idle state still wrote IdleState
// over DeadState, which skipped the pending clear, for good while the calls went on.
TEST_F(CharacterTest, RepeatedDeathsDuringADeathDoNothingAndTheClearComesOnce) {
    TestFighter *f = b.Spawn<TestFighter>(kEnemy, {0, 2, 0}, [](TestFighter &t) { t.hitPoints = 1; });
    ASSERT_NE(f, nullptr);
    engine::Handle<TestFighter> handle(f);
    Hit(f);
    // Taken after the real death. It has to stay the same through all further calls, since a new
    // value would mean that another death had begun.
    uint32_t generation = f->lifeGeneration();
    f->Dead();
    f->Dead();
    // The counter rises with every call, ignored ones included, so it cannot show whether a death
    // restarted; the generation below does.
    EXPECT_EQ(f->deadCalls, 3);
    auto *repeat = b.engine().scene().CreateObject("RepeatedDeath")->AddComponent<RepeatedDeath>();
    repeat->target = f;
    // 480 frames are 8 s, longer than the 5 s until the clear, so the clear has to come while the
    // calls are still going on.
    repeat->frames = 8 * 60;
    // 4.8 s and then 0.4 s more put the two checks on either side of the 5 s mark.
    b.Seconds(4.8f);
    ASSERT_TRUE(handle && Registered(handle.Get()));
    EXPECT_EQ(handle->lifeGeneration(), generation);
    EXPECT_EQ(handle->state, StateType::DeadState);
    b.Seconds(0.4f);
    EXPECT_TRUE(!handle || !Registered(handle.Get()));
}

// Both bounds are inclusive: 8 can still be reached and 8.8 can still be attacked, while between
// them a victim can be attacked but not walked to.
TEST_F(CharacterTest, AttackAndReachBoundsAndTheOtherTargetFilters) {
    struct Case {
        const char *name;
        float x;
        bool attackable;
        bool reachable;
    } cases[] = {
        {"x 8", 8.0f, true, true},
        {"x 8.01", 8.01f, true, false},
        {"x 8.8", 8.8f, true, false},
        {"x 8.81", 8.81f, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The body is moved because positions are read from it and not from the holder.
        victim->body()->transform()->SetPosition({c.x, 0, 0});
        EXPECT_EQ(victim->CanBeAttack(), c.attackable);
        EXPECT_EQ(victim->CanMoveTo(), c.reachable);
    }
    // Back inside both bounds, so that each filter below is the only reason for a refusal. Each
    // flag is restored before the next one is tried.
    victim->body()->transform()->SetPosition({0, 0, 0});
    victim->characterInfo.canBeAttack = false;
    EXPECT_FALSE(victim->CanBeAttack());
    victim->characterInfo.canBeAttack = true;
    victim->body()->SetActive(false);
    EXPECT_FALSE(victim->CanBeAttack());
    victim->body()->SetActive(true);
    EXPECT_TRUE(victim->CanBeAttack());
    Hit(victim);
    EXPECT_FALSE(victim->CanBeAttack()) << "dead";
}

// Every socket index is checked: outside the list the socket line is logged and the body's
// position stands in.
TEST_F(CharacterTest, SocketIndicesFromDataAreBoundsChecked) {
    engine::LogCapture log;
    engine::Vector3 body = victim->GetPosition();
    // The victim's list has 4 sockets, so 7 is past its end; -1 is before its start, and 2 is a
    // valid one that lies away from the body.
    EXPECT_EQ(victim->GetSocketPosition(7), body);
    EXPECT_TRUE(log.Contains("socketList : 4   socketId : 7   name : " + victim->gameObject()->name()));
    EXPECT_EQ(victim->GetSocketPosition(-1), body);
    EXPECT_NE(victim->GetSocketPosition(2), body);

    BeatenEffectModel spark;
    spark.effectName = kSpark;
    // An index from effect data takes the same fallback: the effect still appears, at the body's
    // position.
    spark.socketID = 9;
    victim->fightData.hp = 100;
    Hit(victim, &spark);
    ASSERT_EQ(Effects(kSpark), 1);
    for (BaseEntity *e : b.entities().Entities()) {
        if (dynamic_cast<EffectEntity *>(e)) {
            EXPECT_EQ(e->transform()->position(), body);
        }
    }

    // A body with two sockets revives with its effect at the body.
    victim->socketList.resize(2);
    // Emptied so that the line found below can only come from the revival.
    log.Clear();
    victim->Revive();
    EXPECT_TRUE(log.Contains("socketList : 2   socketId : 2"));
    // The hit had left 100 - 25 = 75; the revival sets the hit points to the fighter's maximum of
    // 5.
    EXPECT_EQ(victim->fightData.hp, 5);
}

TEST_F(CharacterTest, SpecialSkillIndicesOutsideTheListCastNothing) {
    attacker->skillController->skillList = {11, 12, 13};
    // With three skills the valid indices are 0 to 2, so 3 is the first one past the end.
    for (int index : {3, -1, 7}) {
        SCOPED_TRACE(index);
        EXPECT_FALSE(attacker->PlaySpecialSkill(index));
    }
    // Index 0 is valid, so this refusal comes from the lock alone.
    attacker->characterInfo.islock = true;
    EXPECT_FALSE(attacker->PlaySpecialSkill(0));
}

TEST_F(CharacterTest, DeathDropsTheTargetsOfItsAttackers) {
    attacker->target = victim;
    // The victim's list names those who target it. Its death walks this list to reset their
    // targets, so both sides of the link are set here.
    victim->attractList.emplace_back(attacker);
    victim->fightData.hp = 1;
    Hit(victim);
    EXPECT_FALSE(attacker->target);
    EXPECT_TRUE(victim->attractList.empty());
    // A death while the attacker is gone already touches nothing.
    TestFighter *other = b.Spawn<TestFighter>(kEnemy, {3, 0, 0}, [](TestFighter &t) { t.hitPoints = 1; });
    TestFighter *gone = b.Spawn<TestFighter>(kGuard, {-3, 0, 0});
    other->attractList.emplace_back(gone);
    // The entry stays in the list after its character is cleared, so the death has to cope with an
    // attacker that no longer exists.
    gone->Clear();
    b.Frame();
    Hit(other);
    EXPECT_TRUE(other->attractList.empty());
}

TEST_F(CharacterTest, MovementFollowsTheDirectionFixedAtTheRequest) {
    TestFighter *walker = b.Spawn<TestFighter>(kGuard, {0, -2, 0}, [](TestFighter &t) { t.walkSpeed = 3.9f; });
    // The distance is 0.4, below the minimum of 0.5 for a request to count.
    walker->MoveTo({0.4f, -2, 0});
    EXPECT_EQ(walker->state, StateType::IdleState) << "closer than 0.5: ignored";
    walker->MoveTo({3, -2, 0});
    EXPECT_EQ(walker->state, StateType::MoveState);
    b.Frame();
    // 3.9 / 60 = 0.065 for the first frame.
    EXPECT_NEAR(walker->GetPosition().x, 0.065f, 1e-5) << "3.9 units per second at 60 frames per second";
    EXPECT_FALSE(walker->spriteRenderer->flipX);
    // A frame long enough for more than one unit moves exactly one.
    b.engine().Step(2.0f);
    EXPECT_NEAR(walker->GetPosition().x, 1.065f, 1e-5);
    // About 1.9 units remain. The walker stops once it is within 0.5 of x 3, hence somewhere
    // beyond 2.5.
    b.Seconds(1.0f);
    EXPECT_EQ(walker->state, StateType::IdleState) << "arrived within 0.5";
    EXPECT_GT(walker->GetPosition().x, 2.5f);
    walker->MoveTo({-3, -2, 0});
    b.Frame();
    EXPECT_TRUE(walker->spriteRenderer->flipX) << "faces the way it walks";
}

// Each row puts a unit into one condition, places the marker 2 units to its right and asks it to
// follow. A refusal hides the marker and leaves the state alone; an accepted request walks there
// and hides it on arrival.
TEST_F(CharacterTest, TapToMoveFollowsTheMarkerUnlessTheUnitCannotMove) {
    struct Case {
        const char *name;
        bool locked;
        StateType state;
        bool canCancel;
        bool moves;
    } cases[] = {
        {"free", false, StateType::IdleState, true, true},
        {"locked", true, StateType::IdleState, true, false},
        {"casting a skill that cannot be cancelled", false, StateType::SkillState, false, false},
        {"casting a cancellable skill", false, StateType::SkillState, true, true},
        {"stunned", false, StateType::ControlState, true, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // At 3 units per second the unit is within 0.5 of the marker after 1.5 units, or 0.5 s, so
        // the one second below is enough.
        TestFighter *unit = b.Spawn<TestFighter>(kGuard, {0, -3, 0}, [](TestFighter &t) { t.walkSpeed = 3.0f; });
        EntityModel markerModel;
        markerModel.id = b.entities().CreateID();
        markerModel.path = kMarker;
        BaseStageEntity *marker = b.entities().OnSpawn<BaseStageEntity>(markerModel);
        marker->transform()->SetPosition({2, -3, 0});
        unit->moveEffect = marker;
        unit->characterInfo.islock = c.locked;
        unit->characterInfo.skillCanConcel = c.canCancel;
        // The state is written directly, so the row tests the check on the state without a skill
        // or a stun having been started.
        unit->state = c.state;
        unit->MoveToByMouse();
        EXPECT_EQ(unit->state == StateType::MoveState, c.moves);
        if (!c.moves) {
            EXPECT_FALSE(marker->gameObject()->activeSelf()) << "the marker is hidden";
            EXPECT_EQ(unit->state, c.state) << "a running skill keeps running";
            continue;
        }
        // This flag is set for the duration of the walk and must be off again on arrival.
        EXPECT_TRUE(unit->characterInfo.isMoveToPoint);
        EXPECT_TRUE(unit->characterInfo.refreshSkillIntervelWhenMove);
        b.Seconds(1.0f);
        EXPECT_NEAR(unit->GetPosition().x, 2.0f, 0.5f);
        EXPECT_FALSE(marker->gameObject()->activeSelf()) << "hidden on arrival";
        EXPECT_FALSE(unit->characterInfo.isMoveToPoint);
    }
}

} // namespace
