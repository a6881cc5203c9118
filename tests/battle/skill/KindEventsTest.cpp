// The summon, body and movement events: where summons appear, the entrance hop, the body change
// and the split, the moves and rushes, and their sequences ending with the caster.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/Main.h"
#include "battle/entity/CallEntity.h"
#include "battle/entity/CrystalEntity.h"
#include "battle/entity/EffectEntity.h"
#include "battle/entity/EnemyEntity.h"
#include "battle/entity/PlayerEntity.h"
#include "battle/entity/XunhuaEntity.h"
#include "battle/manager/EnemyTeamManager.h"
#include "battle/manager/SelfTeamManager.h"
#include "battle/skill/events/BingBossMoveToTargetEvent.h"
#include "battle/skill/events/CallEntityEvent.h"
#include "battle/skill/events/ChangeBodyEvent.h"
#include "battle/skill/events/ChangeFrontEvent.h"
#include "battle/skill/events/DivideBodyEvent.h"
#include "battle/skill/events/FlyToEnemyWithJihuoEvent.h"
#include "battle/skill/events/KuangbaoEvent.h"
#include "battle/skill/events/MoveToEnemyEvent.h"
#include "battle/skill/events/XunhuaEvent.h"
#include "data/BingBossMoveToTargetModel.h"
#include "data/CallEntitySkillEventModel.h"
#include "data/ChangeBodySkillEventModel.h"
#include "data/ChangeFrontSkillEventModel.h"
#include "data/DivideBodySkillEventModel.h"
#include "data/FlyToEnemyWithJihuoSkillEventModel.h"
#include "data/KuangbaoSkillEventModel.h"
#include "data/MoveToEnemySkillEventModel.h"
#include "data/XunhuaSkillEventModel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "support/KindFixture.h"

namespace {

using test::KindBattle;
using test::TestFighter;

// OnInit has to come before OnEventStart. A test that needs the event's state keeps the returned
// pointer; where the result is used directly, the event is destroyed at the end of that statement,
// so a sequence it started has to go on without it.
template <class Event, class Record> std::unique_ptr<Event> Made(std::shared_ptr<Record> record, CharacterEntity *c) {
    auto event = std::make_unique<Event>();
    event->OnInit(std::move(record), c);
    return event;
}

// The side picks both the body path and the enemySide flag, so the two can't disagree. Loading
// takes frames: the tests run two of them before they use the fighter's sockets or body.
TestFighter *Fighter(KindBattle &kb, bool enemy, const engine::Vector3 &at) {
    return kb.b().Spawn<TestFighter>(enemy ? "Character/Enemy/goblin_scout" : "Character/Own/pc", at,
                                     [enemy](TestFighter &t) {
                                         t.enemySide = enemy;
                                         t.walkSpeed = 2.0f;
                                     });
}

// Compares squared lengths, which spares a square root. The comparison is strict, so points
// exactly the tolerance apart are not near.
bool Near(const engine::Vector3 &a, const engine::Vector3 &b, float within = 0.01f) {
    return (a - b).SqrMagnitude() < within * within;
}

// Side and mirroring each flip the x offset, so two flips cancel: a mirrored enemy gets +1.5 just
// like an unmirrored hero. The y offset stays +0.25 in the four rows.
TEST(SummonEventTest, TheSummonPointBySideMirroringAndKind) {
    KindBattle kb;
    TestFighter *hero = Fighter(kb, false, {-2, -1, 0});
    TestFighter *enemy = Fighter(kb, true, {3, 1, 0});
    kb.b().Frame(2);
    ASSERT_TRUE(hero->IsLoadFinish && enemy->IsLoadFinish);
    CallEntitySkillEventModel record;
    record.socketId = 1;
    record.xDistance = 1.5f;
    record.yDistance = 0.25f;
    struct Row {
        const char *name;
        TestFighter *caster;
        bool mirrored;
        float xSign;
    } rows[] = {{"an unmirrored hero", hero, false, 1.0f},
                {"a mirrored hero", hero, true, -1.0f},
                {"an unmirrored enemy", enemy, false, -1.0f},
                {"a mirrored enemy", enemy, true, 1.0f}};
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        row.caster->spriteRenderer->flipX = row.mirrored;
        // Read after flipX is set, so the expected point follows whatever the flip does to the
        // socket itself.
        engine::Vector3 socket = row.caster->GetSocketPosition(1);
        EXPECT_TRUE(Near(CallEntityEvent::SummonPoint(record, *row.caster),
                         socket + engine::Vector3(1.5f * row.xSign, 0.25f, 0)));
    }
    // For a static position the offsets are the world point itself; the hero standing at (-2, -1)
    // plays no part.
    record.positionType = PositionType::staticPosition;
    EXPECT_TRUE(Near(CallEntityEvent::SummonPoint(record, *hero), {1.5f, 0.25f, 0}));
    // With nobody to aim at, the fallback differs by side: a hero's summon appears one unit to its
    // right, an enemy's on its own spot. The record's offsets are not added in either case.
    record.positionType = PositionType::target;
    kb.Crystal({-6, 0, 0});
    kb.b().Frame(2);
    EXPECT_TRUE(Near(CallEntityEvent::SummonPoint(record, *hero), hero->GetPosition() + engine::Vector3(1, 0, 0)))
        << "no enemy within 100 of the crystal";
    EXPECT_TRUE(Near(CallEntityEvent::SummonPoint(record, *enemy), enemy->GetPosition())) << "no hero: where it stands";
    // The record still carries 1.5 and 0.25, so a result at the origin shows that they are not
    // added for this kind.
    record.positionType = PositionType::tapPosition;
    EXPECT_TRUE(Near(CallEntityEvent::SummonPoint(record, *hero), engine::Vector3::Zero()));
}

// The last row is the plain case: a quarter of the way from 0 to 1 is 0.25, and the hop lifts it
// by 0.1. In the other two the goal lies beyond the field, so y is held at 4 or -4.
TEST(SummonEventTest, TheEntranceHopStaysWithinFourOfTheMiddle) {
    struct Row {
        const char *name;
        engine::Vector3 from, to;
        float t;
        float y;
    } rows[] = {{"rising past the top", {0, 3.99f, 0}, {0, 6, 0}, 0.2f, 4.0f},
                {"falling past the bottom", {0, -3.99f, 0}, {0, -6, 0}, 0.7f, -4.0f},
                {"rising inside", {0, 0, 0}, {0, 1, 0}, 0.25f, 0.25f + 0.1f}};
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_NEAR(CallEntityEvent::HopStep(row.from, row.to, row.t, 0.1f).y, row.y, 1e-4f);
    }
    // The x axis has its own, wider limit: halfway from 7.9 to 12 would be 9.95, and it is cut to
    // 8.
    EXPECT_FLOAT_EQ(CallEntityEvent::HopStep({7.9f, 0, 0}, {12, 0, 0}, 0.5f, 0.1f).x, 8.0f);
}

TEST(SummonEventTest, AnOwnSummonTakesItsShareOfTheOwnersMaximum) {
    KindBattle kb;
    TestFighter *owner = kb.b().Spawn<TestFighter>("Character/Own/pc", {-2, 0, 0}, [](TestFighter &t) {
        t.hitPoints = 1000;
        t.attack = 80;
    });
    kb.b().Frame(2);
    // Wounding the owner separates the two readings of "50 percent": half of the maximum is 500,
    // half of what is left would be 150.
    owner->fightData.hp = 300;
    auto record = std::make_shared<CallEntitySkillEventModel>();
    record->path = "Character/Own/zhaohuanshi";
    record->positionType = PositionType::staticPosition;
    record->xDistance = -1.0f;
    // Percentages are whole numbers, not fractions: 25 percent of an attack of 80 gives the 20
    // checked below.
    record->hp_percnet = 50.0f;
    record->atk_percnet = 25.0f;
    record->canBeAttack = false;
    record->duration = 5.0f;
    // This is the key under which the summon is filed in the owner's callEntityList, which is how
    // the test finds it.
    record->indexInOwner = 2;
    Made<CallEntityEvent>(record, owner)->OnEventStart();
    // The summon's body loads over some frames, and the checks need it finished.
    kb.b().Frame(3);
    ASSERT_EQ(owner->callEntityList.count(2), 1u);
    auto *summon = dynamic_cast<CallEntity *>(owner->callEntityList[2].Get());
    ASSERT_NE(summon, nullptr);
    ASSERT_TRUE(summon->IsLoadFinish);
    EXPECT_EQ(summon->fightData.maxHP, 500) << "of the maximum, whatever the owner has left";
    EXPECT_EQ(summon->fightData.getAttr(AttributeType::PHYSICS_AP), 20);
    EXPECT_FALSE(summon->characterInfo.canBeAttack) << "the record decides, not the body";
    EXPECT_EQ(summon->owner.Get(), owner);
    EXPECT_TRUE(Near(summon->GetPosition(), {-1.0f, 0, 0}));
}

// A successful taming removes the target and puts a XunhuaEntity into the battle. For a type
// without a row it must do neither, and logs the type instead.
TEST(SummonEventTest, ATamingNeedsARowForItsTarget) {
    for (bool known : {true, false}) {
        SCOPED_TRACE(known ? "a known kind" : "a kind without a row");
        KindBattle kb;
        TestFighter *tamer = Fighter(kb, false, {-2, 0, 0});
        TestFighter *target =
            kb.b().Spawn<TestFighter>("Character/Enemy/goblin_scout", {1, 0, 0}, [known](TestFighter &t) {
                t.enemySide = true;
                t.type = known ? 1 : 31337;
            });
        kb.b().Frame(2);
        // The event takes its victim from the tamer's target, so this has to be set before it
        // starts.
        tamer->target = engine::Handle<CharacterEntity>(target);
        auto record = std::make_shared<XunhuaSkillEventModel>();
        record->duration = 7.0f;
        // A handle, because a tamed target may be destroyed and a raw pointer would then dangle.
        // The check below accepts both ways of leaving: an empty handle or one marked dead.
        engine::Handle<TestFighter> kept(target);
        // Has to exist before the event starts, since the message is expected from the start
        // itself.
        engine::LogCapture log;
        Made<XunhuaEvent>(record, tamer)->OnEventStart();
        EXPECT_TRUE(tamer->canMoveInSkill);
        EXPECT_EQ(kept.Get() && !kept->characterInfo.isDead, !known) << "the target stays without a row";
        EXPECT_EQ(log.Contains("No enemy row for type 31337"), !known);
        kb.b().Frame(2);
        XunhuaEntity *tamed = nullptr;
        for (BaseEntity *e : kb.b().entities().Entities())
            if (auto *x = dynamic_cast<XunhuaEntity *>(e))
                tamed = x;
        EXPECT_EQ(tamed != nullptr, known);
        if (tamed) {
            // The duration has run for the two frames just played, 1/60 of a second each: 7 -
            // 0.0333.
            EXPECT_FLOAT_EQ(tamed->duration, 7.0f - 2.0f / 60.0f);
            EXPECT_EQ(tamed->fightData.maxHP, 300);
        }
    }
}

TEST(BodyEventTest, TheDefencesChangeBeforeTheNewBodyLoadsAndTheBodyIsTakenOver) {
    KindBattle kb;
    TestFighter *boss = Fighter(kb, true, {2, 0, 0});
    kb.b().Frame(2);
    // Kept for comparing addresses and not followed later, because the old body may be destroyed
    // once the new one takes its place.
    engine::GameObject *old = boss->body();
    auto record = std::make_shared<ChangeBodySkillEventModel>();
    record->path = "Character/Enemy/frost_titan";
    record->isPodun = true;
    Made<ChangeBodyEvent>(record, boss)->OnEventStart();
    // No frame has run since the start, so the defences and the type must be set by OnEventStart
    // itself. Waiting for the body would leave the boss with its old defences while it loads.
    EXPECT_EQ(boss->fightData.getAttr(AttributeType::PHYSICS_DEF_FINAL), 9);
    EXPECT_EQ(boss->fightData.getAttr(AttributeType::MAGIC_DEF_FINAL), 9);
    EXPECT_EQ(boss->characterInfo.characterType, CharacterType::normal);
    EXPECT_EQ(boss->body(), old) << "the new body is still loading";
    kb.b().Frame(4);
    ASSERT_NE(boss->body(), nullptr);
    EXPECT_NE(boss->body(), old);
    // The new body must hang under the boss's own transform, or it would stay behind when the boss
    // moves.
    EXPECT_EQ(boss->body()->transform()->parent(), boss->transform());
    EXPECT_EQ(boss->socketList.size(), 4u);
    // The same record is turned round and used by a second event; the first one is already gone.
    // The flag now gives the opposite state: type dun with final defences of 999999 instead of 9.
    record->isPodun = false;
    Made<ChangeBodyEvent>(record, boss)->OnEventStart();
    EXPECT_EQ(boss->fightData.getAttr(AttributeType::PHYSICS_DEF_FINAL), 999999);
    EXPECT_EQ(boss->characterInfo.characterType, CharacterType::dun);
}

TEST(BodyEventTest, TheSplitPutsTheCasterAndTwoCopiesAtThreeSocketsWithItsHitPoints) {
    KindBattle kb;
    TestFighter *boss = Fighter(kb, true, {2, 0, 0});
    kb.b().Frame(2);
    // Set by hand so that the copies' current hit points can be told from their maximum, which is
    // checked separately.
    boss->fightData.hp = 77;
    auto record = std::make_shared<DivideBodySkillEventModel>();
    record->socketList = {1, 2, 3};
    record->enemyType = 1;
    record->duration = 100.0f;
    // Read before the split, because the boss moves to one of these points and its sockets move
    // along with it.
    std::vector<engine::Vector3> sockets = {boss->GetSocketPosition(1), boss->GetSocketPosition(2),
                                            boss->GetSocketPosition(3)};
    auto event = Made<DivideBodyEvent>(record, boss);
    // The split animation plays until the copies have loaded and parked (a held state stands in
    // for it: the state machine leaves it alone).
    boss->state = StateType::ControlState;
    event->OnEventStart();
    // The three places are assigned at once, before the copies have loaded; the caster counts as
    // one of them.
    ASSERT_EQ(event->enemyDic.size(), 3u);
    kb.b().Seconds(1.0f);
    // Letting go of the held state marks the end of the split animation, after which the members
    // are put in their places.
    boss->state = StateType::IdleState;
    kb.b().Frame(2);
    int atSockets = 0, copies = 0;
    for (auto &[id, member] : event->enemyDic) {
        // An empty handle is read as the caster's own entry. A copy that failed to appear would be
        // counted that way too, and the count of two copies below would then not be met.
        CharacterEntity *who = member.Get() ? static_cast<CharacterEntity *>(member.Get()) : boss;
        if (who != boss) {
            ++copies;
            EXPECT_EQ(who->fightData.hp, 77);
            EXPECT_EQ(who->fightData.maxHP, boss->fightData.maxHP);
        }
        // Which member takes which socket is left open, so a match with one of the three is
        // enough.
        for (const engine::Vector3 &socket : sockets)
            atSockets += Near(who->GetPosition(), socket) ? 1 : 0;
    }
    EXPECT_EQ(copies, 2);
    EXPECT_EQ(atSockets, 3);
}

// A sequence on Main that outlives its caster ends quietly and leaves nothing behind.
TEST(MoveEventTest, SequencesEndWhenTheirCasterIsClearedMidWay) {
    // The rows start their events through temporaries, so by the time the caster is cleared the
    // event object is gone as well and the running sequence has neither to lean on.
    struct Row {
        const char *name;
        std::function<void(TestFighter *)> fire;
    };
    std::vector<Row> rows = {
        {"hidden flight",
         [](TestFighter *c) {
             auto r = std::make_shared<FlyToEnemyWithJihuoSkillEventModel>();
             r->flyWaitTime = 1.0f;
             Made<FlyToEnemyWithJihuoEvent>(r, c)->OnEventStart();
         }},
        {"hunt",
         [](TestFighter *c) {
             auto r = std::make_shared<BingBossMoveToTargetModel>();
             r->yujingPerfab = "Go/dianji/effect_dxuanzhong";
             r->yujingDuration = 2.0f;
             r->moveSpeed = 1.0f;
             Made<BingBossMoveToTargetEvent>(r, c)->OnEventStart();
         }},
        {"rush",
         [](TestFighter *c) {
             auto r = std::make_shared<KuangbaoSkillEventModel>();
             r->speed = 0.5f;
             Made<KuangbaoEvent>(r, c)->OnEventStart();
         }},
        {"following",
         [](TestFighter *c) {
             auto r = std::make_shared<MoveToEnemySkillEventModel>();
             r->isMoveToPlayer = true;
             r->moveDuration = 3.0f;
             Made<MoveToEnemyEvent>(r, c)->OnEventStart();
         }},
        {"summon warning",
         [](TestFighter *c) {
             auto r = std::make_shared<CallEntitySkillEventModel>();
             r->alertDuration = 1.0f;
             r->isEnemy = true;
             r->enemyType = 1;
             Made<CallEntityEvent>(r, c)->OnEventStart();
         }},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        KindBattle kb;
        TestFighter *guard = Fighter(kb, false, {-4, 0, 0});
        TestFighter *caster = Fighter(kb, true, {3, 0, 0});
        kb.b().Frame(2);
        // The sequences look for a victim in different places, the rush in the back row and the
        // following in playerEntity, so the guard is entered in each of them.
        kb.b().team().backList = {engine::Handle<CharacterEntity>(guard)};
        kb.b().team().AddItem(guard);
        kb.b().entities().playerEntity = engine::Handle<CharacterEntity>(guard);
        // Counted before the sequence starts, so a marker or a summon that it leaves behind would
        // show as a surplus at the end.
        size_t before = kb.b().entities().count();
        row.fire(caster);
        // 0.3 seconds falls inside each sequence: the shortest waits last 1 second, and the rush
        // has 7 units to cover at speed 0.5.
        kb.b().Seconds(0.3f);
        caster->Clear();
        // With the first 0.3 this makes 3.3 seconds, longer than the longest duration in the
        // table, so a late step would have had time to act on the missing caster.
        kb.b().Seconds(3.0f);
        EXPECT_EQ(kb.b().entities().count(), before - 1) << "the caster left, and nothing came";
        EXPECT_TRUE(kb.b().enemies().enemyList.empty());
    }
}

TEST(MoveEventTest, ADeadSplittersCopiesGoWithIt) {
    KindBattle kb;
    TestFighter *boss = Fighter(kb, true, {2, 0, 0});
    kb.b().Frame(2);
    auto record = std::make_shared<DivideBodySkillEventModel>();
    record->socketList = {1, 2, 3};
    record->enemyType = 1;
    record->duration = 100.0f;
    auto event = Made<DivideBodyEvent>(record, boss);
    // The split animation never returns to idle: the boss dies first.
    boss->state = StateType::ControlState;
    event->OnEventStart();
    // Gives the copies time to load while the boss is still held in its split.
    kb.b().Seconds(0.7f);
    boss->fightData.hp = 0;
    boss->Dead();
    kb.b().Frame(2);
    // The caster's entry and copies already removed have an empty handle and are skipped; a copy
    // that is still there has to be marked dead.
    for (auto &[id, member] : event->enemyDic)
        if (EnemyEntity *copy = member.Get()) {
            EXPECT_TRUE(copy->characterInfo.isDead) << "copy " << id;
        }
}

TEST(MoveEventTest, AHuntWithoutItsMarkerLandsTheBossWhereItStood) {
    KindBattle kb;
    TestFighter *boss = Fighter(kb, true, {2, 0.5f, 0});
    kb.b().Frame(2);
    // Position and body scale are noted before the hunt, which has to give both back when it ends.
    engine::Vector3 stood = boss->GetPosition();
    engine::Vector3 scale = boss->body()->transform()->localScale();
    auto r = std::make_shared<BingBossMoveToTargetModel>();
    // A path with nothing to load, so the hunt has no marker whose position it could land on.
    r->yujingPerfab = "Go/missing/marker";
    r->yujingDuration = 1.0f;
    Made<BingBossMoveToTargetEvent>(r, boss)->OnEventStart();
    kb.b().Frame();
    // One frame in, the boss can't be attacked. If the missing marker broke off the sequence here,
    // it would stay that way.
    EXPECT_FALSE(boss->characterInfo.canBeAttack);
    // Runs past the warning time of 1 second, after which the boss must be back in the fight.
    kb.b().Seconds(1.2f);
    EXPECT_TRUE(boss->characterInfo.canBeAttack);
    EXPECT_TRUE(boss->enabled());
    EXPECT_TRUE(Near(boss->body()->transform()->localScale(), scale));
    EXPECT_TRUE(Near(boss->GetPosition(), stood));
}

TEST(MoveEventTest, TheHuntFallsBackFromTheFrontRowToTheBackRowToTheCrystal) {
    KindBattle kb;
    TestFighter *front = Fighter(kb, false, {-2, 0, 0});
    TestFighter *back = Fighter(kb, false, {-4, 0, 0});
    CharacterEntity *crystal = kb.Crystal();
    kb.b().Frame(2);
    kb.b().team().frontList = {engine::Handle<CharacterEntity>(front)};
    kb.b().team().backList = {engine::Handle<CharacterEntity>(back)};
    engine::Handle<CharacterEntity> current;
    EXPECT_EQ(BingBossMoveToTargetEvent::GetTarget(current), front);
    EXPECT_EQ(BingBossMoveToTargetEvent::GetTarget(current), front) << "kept while it lives";
    // Zero hit points are enough to be passed over: the fighter stays in its list and Dead is not
    // called.
    front->fightData.hp = 0;
    EXPECT_EQ(BingBossMoveToTargetEvent::GetTarget(current), back);
    back->fightData.hp = 0;
    EXPECT_EQ(BingBossMoveToTargetEvent::GetTarget(current), crystal);
}

TEST(MoveEventTest, TheFrontRowTimeHoldsWhileFrozenAndTheHeroWalksAtItsOwnSpeedAfterwards) {
    KindBattle kb;
    PlayerEntity *hero = kb.Hero();
    kb.b().Frame(2);
    // The attribute counts hundredths: 390 here is the speed of 3.9 checked at the end.
    ASSERT_EQ(hero->fightData.getAttr(AttributeType::SPEED), 390);
    auto r = std::make_shared<ChangeFrontSkillEventModel>();
    r->duration = 1.0f;
    // The hero is taken out of the front row first, in both the list and the flag, so that the
    // event has a change to make.
    kb.b().team().RemoveFront(hero);
    hero->characterInfo.isFront = false;
    Made<ChangeFrontEvent>(r, hero)->OnEventStart();
    EXPECT_EQ(hero->fightData.getAttr(AttributeType::SPEED), 200);
    EXPECT_TRUE(hero->characterInfo.isFront);
    hero->Freeze(FreezeReason::Spotlight());
    // Twice the duration, so a clock that ran on through the freeze would have ended the front row
    // time.
    kb.b().Seconds(2.0f);
    EXPECT_TRUE(hero->characterInfo.isFront) << "frozen time does not count";
    // Uses the same reason as the freeze above, which is the one that has to be lifted.
    hero->Thaw(FreezeReason::Spotlight());
    // The full second is still to run after the thaw; 1.1 goes just past it.
    kb.b().Seconds(1.1f);
    EXPECT_FALSE(hero->characterInfo.isFront);
    // The flag drops first, and the speed is checked some time later, so the 200 of the front row
    // must not linger once the hero is back.
    kb.b().Seconds(1.5f);
    EXPECT_EQ(hero->fightData.getAttr(AttributeType::SPEED), 390);
    EXPECT_FLOAT_EQ(hero->fightData.speed, 3.9f);
}

TEST(MoveEventTest, OnlyThePlayersSideJumpsToThePlayersSelection) {
    KindBattle kb;
    TestFighter *hero = Fighter(kb, false, {-3, 0, 0});
    // Half a unit from the enemy caster, nearer than the hero, so a search that forgot to skip the
    // dead would pick this one.
    TestFighter *deadFriend = Fighter(kb, false, {1.5f, 0, 0});
    TestFighter *selected = Fighter(kb, true, {4, 1, 0});
    TestFighter *enemyCaster = Fighter(kb, true, {2, 0, 0});
    kb.Crystal({-6, 0, 0});
    kb.b().Frame(2);
    kb.b().team().AddItem(hero);
    kb.b().team().AddItem(deadFriend);
    deadFriend->fightData.hp = 0;
    kb.b().enemies().enemyList = {engine::Handle<CharacterEntity>(selected),
                                  engine::Handle<CharacterEntity>(enemyCaster)};
    kb.b().team().target = engine::Handle<CharacterEntity>(selected);
    // Neither following nor a duration is set, which makes the move an instant jump: the positions
    // are checked without running a frame.
    auto r = std::make_shared<MoveToEnemySkillEventModel>();
    Made<MoveToEnemyEvent>(r, hero)->OnEventStart();
    // The landing point is half a unit to the left of the target: (4, 1) gives (3.5, 1).
    EXPECT_TRUE(Near(hero->GetPosition(), selected->GetPosition() + engine::Vector3(-0.5f, 0, 0)));
    Made<MoveToEnemyEvent>(r, enemyCaster)->OnEventStart();
    // The hero has jumped by now, so the enemy caster is sent to (3, 1), beside the hero's new
    // place. The offset points left for this side as well.
    EXPECT_TRUE(Near(enemyCaster->GetPosition(), hero->GetPosition() + engine::Vector3(-0.5f, 0, 0)))
        << "the nearest living opponent, not the player's selection nor the dead";
}

TEST(MoveEventTest, FollowingTheHeroStopsWithinHalfAUnit) {
    KindBattle kb;
    TestFighter *hero = Fighter(kb, false, {-3, 0, 0});
    TestFighter *follower = Fighter(kb, false, {0, 0, 0});
    kb.b().Frame(2);
    kb.b().entities().playerEntity = engine::Handle<CharacterEntity>(hero);
    auto r = std::make_shared<MoveToEnemySkillEventModel>();
    r->isMoveToPlayer = true;
    r->moveDuration = 4.0f;
    Made<MoveToEnemyEvent>(r, follower)->OnEventStart();
    // Shorter than the 4 seconds of the move, so it is the distance that stops the follower and
    // not the end of its time.
    kb.b().Seconds(3.0f);
    // The band from 0.4 to 0.5 leaves room for the last frame's step, which can carry the follower
    // a little over the edge.
    float d = (follower->GetPosition() - hero->GetPosition()).Magnitude();
    EXPECT_LT(d, 0.5f);
    EXPECT_GT(d, 0.4f) << "it stops at the edge, not on the hero";
}

TEST(MoveEventTest, ARushWithoutANewTargetDoesNotReuseTheLastOne) {
    KindBattle kb;
    TestFighter *back = Fighter(kb, false, {-4, 0, 0});
    TestFighter *caster = Fighter(kb, true, {3, 0, 0});
    kb.b().Frame(2);
    kb.b().team().backList = {engine::Handle<CharacterEntity>(back)};
    auto r = std::make_shared<KuangbaoSkillEventModel>();
    r->speed = 2.0f;
    // Kept and started twice, because the question is whether _target survives from one start to
    // the next.
    auto event = Made<KuangbaoEvent>(r, caster);
    event->OnEventStart();
    EXPECT_EQ(event->_target.Get(), back);
    kb.b().Seconds(0.5f);
    EXPECT_LT(caster->GetPosition().x, 3.0f) << "rushing";
    kb.b().Seconds(4.0f);
    EXPECT_LT((caster->GetPosition() - back->GetPosition()).SqrMagnitude(), 1.0f) << "arrived";
    // The old target is alive and in place but no longer listed, so a leftover handle would still
    // lead to it. The new start has to empty the handle, not just fail to find anyone.
    kb.b().team().backList.clear();
    engine::Vector3 at = caster->GetPosition();
    event->OnEventStart();
    EXPECT_EQ(event->_target.Get(), nullptr);
    kb.b().Seconds(0.2f);
    EXPECT_TRUE(Near(caster->GetPosition(), at, 0.2f));
}

} // namespace
