/*
 * Fires the skill events that hit or mark their targets without a full skill around them: the turn
 * attack, the buff event, the lightning chain and the throw. Each test fills a record, binds it to
 * a caster through Made, calls OnEventStart and then runs battle time for whatever is delayed.
 * Results are read from hit points, from the entities present and from marks, which are buffs
 * given at a chance of 100 so that a strike leaves a trace even where damage is not checked.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/Main.h"
#include "battle/buff/BuffController.h"
#include "battle/entity/EffectEntity.h"
#include "battle/entity/EmptyMissileEntity.h"
#include "battle/entity/EnemyEntity.h"
#include "battle/manager/EnemyTeamManager.h"
#include "battle/manager/SelfTeamManager.h"
#include "battle/skill/events/AddBuffEvent.h"
#include "battle/skill/events/AttackByTurnEvent.h"
#include "battle/skill/events/LightingEvent.h"
#include "battle/skill/events/ThrowEvent.h"
#include "data/AddBuffSkillEventModel.h"
#include "data/AttackByTurnSkillEventModel.h"
#include "data/LightingSkillEventModel.h"
#include "data/SocketID.h"
#include "data/ThrowSkillEventModel.h"
#include "effects/classUVChainLightning.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "support/BuffFixture.h"

namespace {

using test::BuffBattle;
using test::TestFighter;

constexpr const char *kStar = "Go/state_effect/crit/crit";
constexpr const char *kBolt = "Go/lightning/chain_lightning";
constexpr int kMark = 1201;

// The events are made and fired as a skill's slot does: once made, fired on each cast.
template <class Event, class Record> std::unique_ptr<Event> Made(std::shared_ptr<Record> record, CharacterEntity *c) {
    auto event = std::make_unique<Event>();
    event->OnInit(std::move(record), c);
    return event;
}

// A character without a buff controller counts as unmarked rather than failing.
bool Marked(const CharacterEntity &c, int id = kMark) {
    return c.buffController && c.buffController->FindRunning(id) != nullptr;
}

class DirectHitEventsTest : public testing::Test {
protected:
    DirectHitEventsTest() : battle(Marks()) {
        battle.b().Cache(kStar);
        battle.b().Cache(kBolt);
    }
    // Static because it runs in the initializer of battle, before that member exists.
    static test::BuffRecords Marks() {
        test::BuffRecords records;
        // The ids run from 1201 to 1208. The buff test uses the first seven, one for each row, so
        // a test that needs more marks has to widen this range.
        for (int id = kMark; id < kMark + 8; ++id)
            records.push_back(test::StateRecord(id, StateBuffType::Silence, 100));
        return records;
    }
    // The default of 1000 hit points is the number the damage checks compare against, so a test
    // that passes another value needs its own baseline.
    TestFighter *Tough(bool enemy, const engine::Vector3 &at, int64_t hp = 1000) {
        auto hook = [hp](TestFighter &t) { t.hitPoints = hp; };
        return enemy ? battle.Enemy(at, hook) : battle.Own(at, hook);
    }

    BuffBattle battle;
};

TEST_F(DirectHitEventsTest, AttackByTurnStrikesTheListInTurnAndWraps) {
    TestFighter *caster = Tough(false, {-3, 0, 0});
    TestFighter *t1 = Tough(true, {1, 0, 0});
    TestFighter *t2 = Tough(true, {2, 1, 0});
    TestFighter *t3 = Tough(true, {3, -1, 0});
    ASSERT_TRUE(caster && t1 && t2 && t3);
    auto record = std::make_shared<AttackByTurnSkillEventModel>();
    // The two delays come to 0.3 s together, so each wait of 0.5 s below leaves a strike time to
    // land.
    record->missileDelayTime = 0.1f;
    record->delayTime = 0.2f;
    record->hitPercent = 1.0f;
    record->buffList = {{100.0f, kMark}};
    caster->targets = {t1, t2, t3};
    auto event = Made<AttackByTurnEvent>(record, caster);
    // Two slots of one cast take the first two targets.
    event->OnEventStart();
    event->OnEventStart();
    battle.b().Seconds(0.5f);
    EXPECT_LT(t1->fightData.hp, 1000);
    EXPECT_LT(t2->fightData.hp, 1000);
    EXPECT_EQ(t3->fightData.hp, 1000);
    EXPECT_TRUE(Marked(*t1) && Marked(*t2));
    // The third strikes the third, which takes no damage: no buff roll.
    t3->characterInfo.immuneDamageIndex = 1;
    event->OnEventStart();
    battle.b().Seconds(0.5f);
    EXPECT_EQ(t3->fightData.hp, 1000);
    EXPECT_FALSE(Marked(*t3)) << "nothing dealt, nothing rolled";
    // The fourth wraps to the first.
    int64_t before = t1->fightData.hp;
    event->OnEventStart();
    battle.b().Seconds(0.5f);
    EXPECT_LT(t1->fightData.hp, before);
    // Four strikes over three targets leave the index at 1. The next part builds on that: once t2
    // is dropped the list is t1, t3, and index 1 is t3, which is why t3's hit points are watched
    // there.
    EXPECT_EQ(caster->findTargetIndex, 1);

    // A dead entry leaves the list; a flight time of 0 flies nothing and the hit still lands.
    t2->fightData.hp = 0;
    record->delayTime = 0.0f;
    record->missilePath = kStar;
    int64_t third = t3->fightData.hp;
    // Without lifting the immunity set earlier, the next hit would not show in t3's hit points.
    t3->characterInfo.immuneDamageIndex = 0;
    event->OnEventStart();
    // Counted before any frame runs, so the dead entry has to leave within the call itself.
    ASSERT_EQ(caster->targets.size(), 2u) << "the dead second target was dropped";
    battle.b().Seconds(0.3f);
    EXPECT_LT(t3->fightData.hp, third);
    for (BaseEntity *e : battle.b().entities().Entities())
        EXPECT_EQ(dynamic_cast<EmptyMissileEntity *>(e), nullptr) << "no flight without a flight time";
}

TEST_F(DirectHitEventsTest, AddBuffGivesEachItemToItsGroup) {
    TestFighter *hero = Tough(false, {-4, 0, 0}, 300);
    TestFighter *guard = Tough(false, {-3, 1, 0}, 120);
    TestFighter *crystal = Tough(false, {-6, 0, 0}, 50);
    TestFighter *enemy = Tough(true, {3, 0, 0});
    ASSERT_TRUE(hero && guard && crystal && enemy);
    battle.b().entities().playerEntity = hero;
    // The hero is taken out of the team list and stands as playerEntity, so the groups that expect
    // him have to find him outside that list.
    battle.b().team().RemoveItem(hero);
    // With 50 hit points the crystal is the weakest on its side. The guard's 120 can win the
    // weakest row only if an entity of this type is passed over.
    crystal->entityType = EntityType::General;
    // Neither the guard nor the crystal is flagged here, yet only the guard is expected in the
    // back line.
    hero->characterInfo.isFront = true;
    struct Row {
        const char *name;
        TargetType group;
        std::set<TestFighter *> given;
    };
    const std::vector<Row> rows = {
        {"the enemy side", TargetType::enemy, {enemy}},
        {"the caster", TargetType::self, {guard}},
        {"the caster's side", TargetType::Friend, {hero, guard, crystal}},
        {"the caster's target", TargetType::target, {enemy}},
        {"the weakest of the player's side, the crystal left out", TargetType::minHpFriend, {guard}},
        {"the front line", TargetType::front, {hero}},
        {"the back line", TargetType::back, {guard}},
    };
    // Read by the row for the caster's target; it has to be set before the event fires.
    guard->target = enemy;
    auto record = std::make_shared<AddBuffSkillEventModel>();
    // Each row gets a buff id of its own, row 4 for example 1205, so a single event carries all
    // the items and each group can still be read back apart.
    for (size_t i = 0; i < rows.size(); ++i) {
        BuffItemInSkillEvent item;
        item.targetType = rows[i].group;
        item.buffID = kMark + static_cast<int>(i);
        record->buffList.push_back(item);
    }
    Made<AddBuffEvent>(record, guard)->OnEventStart();
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(rows[i].name);
        // Each fighter is checked against each row, so a buff that strays outside its group fails
        // just as a missing one does.
        for (TestFighter *f : {hero, guard, crystal, enemy})
            EXPECT_EQ(Marked(*f, kMark + static_cast<int>(i)), rows[i].given.count(f) == 1) << f->gameObject()->name();
    }
}

TEST_F(DirectHitEventsTest, LightningStrikesFromTheTopDownEachBoltFromThePreviousTarget) {
    TestFighter *caster = Tough(false, {-2, 0, 0});
    // By height the order is high, middle, low. That is neither the order of creation nor the
    // order by distance from the caster, where middle comes first at about 3.6 and high last at
    // about 5.8, so neither of those can pass for top-down.
    TestFighter *low = Tough(true, {2, 1, 0});
    TestFighter *high = Tough(true, {3, 3, 0});
    TestFighter *middle = Tough(true, {1, 2, 0});
    ASSERT_TRUE(caster && low && high && middle);
    auto record = std::make_shared<LightingSkillEventModel>();
    record->effect = kBolt;
    record->socket = SocketID::HeadSocket;
    record->radius = 20;
    record->attackIntervel = 0.5f;
    record->hitBuffList = {{100.0f, kMark}};
    auto event = Made<LightingEvent>(record, caster);
    event->OnEventStart();
    EXPECT_TRUE(Marked(*high)) << "the first strike comes at once, at the highest";
    EXPECT_FALSE(Marked(*middle));
    engine::GameObject *head = caster->GetSocket(SocketID::HeadSocket);
    ASSERT_NE(head, nullptr);
    auto *first = head->GetComponentInChildren<EffectEntity>();
    ASSERT_NE(first, nullptr) << "the first bolt rides on the record's socket of the caster";
    EXPECT_EQ(first->transform()->localPosition(), engine::Vector3(0, 0, -0.5f));
    battle.b().Frame(3);
    auto *line = first->gameObject()->GetComponentInChildren<classUVChainLightning>();
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->target.Get(), high->GetSocket(SocketID::BosomSocket)->transform());
    // Three frames and 0.4 s make about 0.45 s, just short of the second strike at 0.5 s. The next
    // 0.15 s crosses it, and the 0.5 s after that crosses the third strike at 1 s.
    battle.b().Seconds(0.4f);
    EXPECT_FALSE(Marked(*middle)) << "attackIntervel apart";
    battle.b().Seconds(0.15f);
    EXPECT_TRUE(Marked(*middle));
    EXPECT_NE(high->GetSocket(SocketID::BosomSocket)->GetComponentInChildren<EffectEntity>(), nullptr)
        << "the next bolt starts at the previous target's bosom";
    battle.b().Seconds(0.5f);
    EXPECT_TRUE(Marked(*low));
    // The event is kept in a variable for this check: the chain has to be empty once its last
    // target is struck.
    EXPECT_TRUE(event->chain().targets.empty());

    // Other orders strike nothing: the chain says so once and ends.
    auto sideways = std::make_shared<LightingSkillEventModel>();
    sideways->radius = 20;
    sideways->lightOrderType = LightOrderType::LeftAndRight;
    // A second mark is needed because the three enemies still carry the first one from the chain
    // above.
    sideways->hitBuffList = {{100.0f, kMark + 1}};
    auto other = Made<LightingEvent>(sideways, caster);
    engine::LogCapture log;
    other->OnEventStart();
    other->OnEventStart();
    battle.b().Seconds(1.0f);
    EXPECT_EQ(log.CountContaining("lightning order type 2"), 1) << log.Dump();
    for (TestFighter *t : {low, high, middle})
        EXPECT_FALSE(Marked(*t, kMark + 1));
}

TEST_F(DirectHitEventsTest, LightningOnTheCastersSideTakesOnlyTheHeroWithContainPlayer) {
    TestFighter *caster = Tough(false, {-2, 0, 0});
    // Hero and guard stand equally far from the caster, about 1.4, and well inside the radius of
    // 5, so distance cannot be what tells them apart.
    TestFighter *hero = Tough(false, {-1, 1, 0});
    TestFighter *guard = Tough(false, {-1, -1, 0});
    ASSERT_TRUE(caster && hero && guard);
    battle.b().entities().playerEntity = hero;
    auto record = std::make_shared<LightingSkillEventModel>();
    record->targetType = TargetType::Friend;
    record->containPlayer = true;
    record->radius = 5;
    record->hitBuffList = {{100.0f, kMark}};
    Made<LightingEvent>(record, caster)->OnEventStart();
    battle.b().Seconds(0.5f);
    EXPECT_TRUE(Marked(*hero));
    EXPECT_FALSE(Marked(*guard));
    EXPECT_FALSE(Marked(*caster));
}

TEST_F(DirectHitEventsTest, TheChainEndsWithItsCasterAndStrikesWithoutALineOnAPlainBody) {
    TestFighter *caster = Tough(false, {-2, 0, 0});
    TestFighter *first = Tough(true, {2, 2, 0});
    TestFighter *second = Tough(true, {2, 1, 0});
    ASSERT_TRUE(caster && first && second);
    auto record = std::make_shared<LightingSkillEventModel>();
    record->effect = kStar;
    record->radius = 20;
    record->attackIntervel = 0.5f;
    record->hitBuffList = {{100.0f, kMark}};
    Made<LightingEvent>(record, caster)->OnEventStart();
    battle.b().Frame(3);
    EXPECT_TRUE(Marked(*first)) << "a body without the chain component still strikes";
    // Only about 0.05 s has passed, so the caster goes before the second strike is due at 0.5 s.
    // The wait of 1 s then runs well past that time.
    battle.b().entities().RemoveEntity(caster->id());
    battle.b().Seconds(1.0f);
    EXPECT_FALSE(Marked(*second)) << "the chain ended with its caster";
}

// The projectile of a throw: the effect entity of the record's body, or null once it has gone.
EffectEntity *Projectile(BuffBattle &battle) {
    for (BaseEntity *e : battle.b().entities().Entities())
        if (auto *effect = dynamic_cast<EffectEntity *>(e); effect && effect->model() && effect->model()->path == kStar)
            return effect;
    return nullptr;
}

TEST_F(DirectHitEventsTest, AThrowFliesAlongItsCurvesAndLandsOnItsTarget) {
    TestFighter *caster = Tough(false, {-3, 0, 0});
    TestFighter *target = Tough(true, {3, 0, 0});
    ASSERT_TRUE(caster && target);
    caster->target = target;
    auto record = std::make_shared<ThrowSkillEventModel>();
    record->effect = kStar;
    record->socket = SocketID::WeapenSocket;
    record->targetType = 2;
    // The fighters stand 6 apart, so at speed 6 the flight takes about a second, some 60 frames.
    // The check below wants more than 50 of them seen, and the loop's limit of 120 leaves room to
    // land.
    record->speed = 6;
    record->damage = 1;
    record->curveZ = KeyedCurve::Linear(0, 0, 1, 0);
    const engine::Vector3 start = caster->GetSocketPosition(SocketID::WeapenSocket);
    const engine::Vector3 end = target->GetPosition();
    // The event is gone after this statement, while the flight has to go on over the following
    // frames without it.
    Made<ThrowEvent>(record, caster)->OnEventStart();
    int flying = 0;
    bool onTheLine = true;
    for (int frame = 0; frame < 120 && Projectile(battle); ++frame) {
        battle.b().Frame();
        // Looked up again because the frame just run may have landed the throw and removed the
        // entity.
        if (EffectEntity *p = Projectile(battle)) {
            ++flying;
            engine::Vector3 at = p->transform()->position();
            // The share of the way covered is taken from the distance flown, and the point at that
            // share of the straight line must match the projectile. The check therefore accepts
            // any pace along the line and fails on a drift to the side.
            float u = engine::Vector3::Distance(start, at) / engine::Vector3::Distance(start, end);
            onTheLine = onTheLine && (start + (end - start) * u - at).Magnitude() < 1e-3f;
        }
    }
    EXPECT_TRUE(onTheLine) << "linear curves fly straight from the socket to the end";
    EXPECT_GT(flying, 50);
    EXPECT_EQ(Projectile(battle), nullptr) << "landed";
    EXPECT_LT(target->fightData.hp, 1000);
    EXPECT_EQ(ThrowEvent::FlightPoint(*record, start, end, 0.5f), (start + end) * 0.5f);
}

TEST_F(DirectHitEventsTest, ThrowsWithoutTargetOrWithBadNumbersLandSafely) {
    TestFighter *caster = Tough(false, {-3, 0, 0});
    TestFighter *other = Tough(true, {3, 0, 0});
    ASSERT_TRUE(caster && other);
    auto record = std::make_shared<ThrowSkillEventModel>();
    record->effect = kStar;
    record->targetType = 2;
    record->speed = 20;
    record->damage = 1;
    record->curveZ = KeyedCurve::Linear(0, 0, 1, 0);
    // No target: the throw lands at the world's origin and hurts nobody.
    Made<ThrowEvent>(record, caster)->OnEventStart();
    engine::Vector3 last;
    for (int frame = 0; frame < 60; ++frame) {
        if (EffectEntity *p = Projectile(battle))
            last = p->transform()->position();
        battle.b().Frame();
    }
    EXPECT_EQ(Projectile(battle), nullptr);
    // At speed 20 a frame covers about 0.33, so the last position seen before the landing has to
    // lie within 0.5 of the end.
    EXPECT_LT(last.Magnitude(), 0.5f) << "the last step before landing, near the origin";
    EXPECT_EQ(other->fightData.hp, 1000);

    // A projectile that goes before its flight ends lands the throw at once.
    caster->target = other;
    Made<ThrowEvent>(record, caster)->OnEventStart();
    // Five frames cover about 1.7 of the 6 to the target, so the projectile is still far from it
    // when it is cleared and the hit cannot come from a normal landing.
    battle.b().Frame(5);
    EffectEntity *early = Projectile(battle);
    ASSERT_NE(early, nullptr);
    early->Clear();
    battle.b().Frame(2);
    EXPECT_LT(other->fightData.hp, 1000) << "landed on its target";

    struct Row {
        const char *name;
        int targetType;
        float speed;
        // Serves as the index in the two rows with target type 4, where both -1 and 3 fall outside
        // the lines.
        float xmin;
        const char *logged;
        bool hit;
    };
    const Row rows[] = {
        {"no speed lands at once", 2, 0, 0, "it lands at once", true},
        {"a negative index throws nothing", 4, 20, -1, nullptr, false},
        {"an index past the lines throws nothing", 4, 20, 3, nullptr, false},
    };
    caster->target = other;
    battle.b().team().backList = {other};
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // The record is shared by all rows, so each row sets every field that another row changes.
        record->targetType = row.targetType;
        record->speed = row.speed;
        record->xmin = row.xmin;
        int64_t before = other->fightData.hp;
        engine::LogCapture log;
        Made<ThrowEvent>(record, caster)->OnEventStart();
        if (row.logged) {
            EXPECT_TRUE(log.Contains(row.logged)) << log.Dump();
        }
        // No frame runs between the call and this check, so a hit that came later would count as
        // none.
        EXPECT_EQ(other->fightData.hp < before, row.hit) << "at once, within the call";
        EXPECT_EQ(Projectile(battle), nullptr);
    }
    // Where it lands an enemy row is needed; a missing one spawns nothing, with a line. A known
    // one spawns that enemy, the caster's summon, on the enemy side.
    record->targetType = 0;
    // Speed 0 lands the throw within the call, so what it spawns can be counted without running a
    // frame.
    record->speed = 0;
    // This flag is static and outlives the fixture, so it is put back after the loop.
    Main::isFighting = true;
    for (int birthType : {1, 999}) {
        SCOPED_TRACE(birthType);
        record->birthType = birthType;
        engine::LogCapture log;
        size_t before = battle.b().entities().Entities().size();
        size_t enemiesBefore = battle.b().enemies().enemyList.size();
        Made<ThrowEvent>(record, caster)->OnEventStart();
        EXPECT_EQ(log.Contains("No enemy row for type 999"), birthType == 999) << log.Dump();
        if (birthType == 999) {
            EXPECT_EQ(battle.b().entities().Entities().size(), before);
            continue;
        }
        ASSERT_EQ(battle.b().enemies().enemyList.size(), enemiesBefore + 1);
        auto *born = dynamic_cast<EnemyEntity *>(battle.b().enemies().enemyList.back().Get());
        ASSERT_NE(born, nullptr);
        EXPECT_EQ(born->type, 1);
        EXPECT_TRUE(born->isCall);
        // The link runs both ways: the new enemy names the caster as its owner, and the caster
        // lists the enemy's id.
        EXPECT_EQ(born->owner.Get(), caster);
        EXPECT_EQ(caster->callEntityList.count(static_cast<int32_t>(born->id())), 1u);
    }
    Main::isFighting = false;
    // The birth type and the speed go back to ordinary values, so that the logged line can be put
    // down to the cleared effect path.
    record->birthType = -1;
    record->effect.clear();
    record->targetType = 2;
    record->speed = 20;
    engine::LogCapture log;
    Made<ThrowEvent>(record, caster)->OnEventStart();
    EXPECT_TRUE(log.Contains("throw effect is null skill id : 0")) << log.Dump();
}

} // namespace
