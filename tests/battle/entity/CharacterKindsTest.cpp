// The character kinds: enemy stats, hits, deaths and drops; the crystal's counter and fall; the
// hero's revivals; guard slots through deaths and switches; spawners that load in the spawn; a
// taming's task check.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/GlobalUIVariables.h"
#include "app/Main.h"
#include "battle/buff/BuffController.h"
#include "battle/entity/CrystalEntity.h"
#include "battle/entity/EnemyEntity.h"
#include "battle/entity/GuardEntity.h"
#include "battle/entity/PlayerEntity.h"
#include "battle/entity/SlotEntity.h"
#include "battle/entity/XunhuaEntity.h"
#include "battle/manager/EnemyTeamManager.h"
#include "battle/manager/MyGameManager.h"
#include "battle/manager/SelfTeamManager.h"
#include "battle/manager/TaskManager.h"
#include "battle/talent/TalentManager.h"
#include "data/EnemyLevelPropertyConfig.h"
#include "data/KillEnemyTaskModel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "progress/BaseTaskItem.h"
#include "progress/CoinManager.h"
#include "progress/KillEnemyCountManager.h"
#include "progress/LevelManager.h"
#include "support/KindFixture.h"

namespace {

using G = GlobalUIVariables;
using test::KindBattle;
using test::TestFighter;

// The tests need this row to exist with a cost above zero, and the spawner test expects 120
// maximum hit points from it.
constexpr int kGoblin = 1;

// Only the type is filled in; the other fields keep their defaults, and a test that needs them
// sets them on the result.
EnemyEntity::KindFields Kind(int type) {
    EnemyEntity::KindFields fields;
    fields.type = type;
    return fields;
}

// An enemy row of its own (1000 hit points, attack 100) on the goblin's body.
int StrongRow() {
    constexpr int kType = 9001;
    // The table keeps filed rows, so a repeated call finds the row and does not file it again. The
    // difficulty test calls this once per row of its own table.
    if (!EnemyLevelPropertyConfig::GetConfig(kType)) {
        auto row = std::make_shared<EnemyLevelPropertyConfig>();
        row->type = kType;
        // Round numbers, so that a difficulty's factor can be read straight from the result: 1300
        // hit points mean a factor of 1.3.
        row->hp = 1000;
        row->atk = 100;
        row->mag = 100;
        row->cost = 5;
        row->path = "Character/Enemy/goblin_scout";
        EnemyLevelPropertyConfig::File(row);
    }
    return kType;
}

// Hit points and attack share a factor up to difficulty 3, but at 4 they part with 2.5 and 2.4.
// Difficulty 7 has no factor and leaves the row's values. Precision matters: 1000 * 1.3f rounds to
// 1300 as a float, while the same product in double is about 1299.99995 and would be cut to 1299.
TEST(EnemyKindTest, TheDifficultyScalesHitPointsAndAttacksInSinglePrecision) {
    KindBattle kb;
    struct Row {
        int difficulty;
        int64_t hp;
        int attack;
    } rows[] = {{0, 1000, 100}, {1, 1300, 130}, {2, 1600, 160}, {3, 2000, 200}, {4, 2500, 240}, {7, 1000, 100}};
    for (const Row &row : rows) {
        SCOPED_TRACE(row.difficulty);
        // Set before the spawn, because the stats are computed while the enemy loads and do not
        // follow a later change.
        LevelManager::difficulty = row.difficulty;
        EnemyEntity *e = kb.Enemy({2, 0, 0}, Kind(StrongRow()));
        kb.b().Frame(2);
        ASSERT_NE(e, nullptr);
        ASSERT_TRUE(e->IsLoadFinish);
        EXPECT_EQ(e->fightData.hp, row.hp);
        EXPECT_EQ(e->fightData.maxHP, row.hp);
        EXPECT_EQ(e->fightData.getAttr(AttributeType::PHYSICS_AP), row.attack);
        EXPECT_EQ(e->fightData.getAttr(AttributeType::MAGIC_AP), row.attack);
    }
}

// The odds are static functions of rank and difficulty, so no battle is needed. Doubling and
// tripling apply to the amounts of gold: the elite's 4 to 14 at difficulty 2 stand for 2 to 7, the
// boss's 12 to 36 at 4 for 4 to 12. Where nothing can drop, chance and range are all zero.
TEST(EnemyKindTest, DropOddsByRankAndDifficulty) {
    struct Row {
        const char *name;
        EnemyEntity::DropOdds odds;
        float chance;
        int min, max;
    } rows[] = {
        {"normal gold at 0", EnemyEntity::GoldOdds(EnemyType::Normal, 0), 0.2f, 1, 4},
        {"elite gold at 2 doubles", EnemyEntity::GoldOdds(EnemyType::Jingying, 2), 0.3f, 4, 14},
        {"boss gold at 4 triples", EnemyEntity::GoldOdds(EnemyType::Boss, 4), 0.4f, 12, 36},
        {"no gold at difficulty 5", EnemyEntity::GoldOdds(EnemyType::Boss, 5), 0.0f, 0, 0},
        {"no diamonds from a normal enemy", EnemyEntity::DiamondOdds(EnemyType::Normal, 2), 0.0f, 0, 0},
        {"elite diamonds at 2", EnemyEntity::DiamondOdds(EnemyType::Jingying, 2), 0.2f, 2, 6},
        {"boss diamonds at 4 are not scaled", EnemyEntity::DiamondOdds(EnemyType::Boss, 4), 0.2f, 3, 9},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_FLOAT_EQ(row.odds.chance, row.chance);
        EXPECT_EQ(row.odds.min, row.min);
        EXPECT_EQ(row.odds.max, row.max);
    }
}

// Bosses always find the one medal of the battle; the unattackable pay spar but no gold or
// diamonds.
TEST(EnemyKindTest, DeathsPaySparOneMedalPerBattleAndNothingFromTheUnattackable) {
    KindBattle kb(4);
    // Created before the first death so that no drop notification is missed.
    test::BusRecorder bus({std::string(G::DropXunzhang), std::string(G::DropJinbi), std::string(G::DropZuanshi),
                           std::string(G::DropTianfushi)});
    TestFighter *hero =
        kb.b().Spawn<TestFighter>("Character/Own/pc", {-3, 0, 0}, [](TestFighter &t) { t.attack = 5000; });
    std::vector<EnemyEntity *> bosses;
    // Six enemies in a row at x -2 to 3. Several are needed to show that the medal is limited per
    // battle and the spar is not.
    for (int i = 0; i < 6; ++i)
        bosses.push_back(kb.Enemy({static_cast<float>(i) - 2.0f, 1, 0}, Kind(kGoblin)));
    kb.b().Frame(2);
    // The coin manager is a singleton and may already hold spar, so the payment is checked as a
    // difference.
    int spar = CoinManager::GetInstance().GetCoin(CoinType::jingshi);
    const EnemyLevelPropertyConfig *row = EnemyLevelPropertyConfig::GetConfig(kGoblin);
    ASSERT_NE(row, nullptr);
    ASSERT_GT(row->cost, 0);
    for (EnemyEntity *boss : bosses) {
        ASSERT_NE(boss, nullptr);
        // Rank and flag are changed after the load and before the hits, in time for the death to
        // read them. An enemy with canBeAttack off can still be hit and killed here; the flag
        // decides what it pays.
        boss->characterInfo.enemyType = EnemyType::Boss;
        boss->characterInfo.canBeAttack = false;
        kb.HitUntilDead(*hero, *boss);
    }
    // Gives the drops time to be paid out before the balance is read.
    kb.b().Seconds(0.5f);
    // Each of the six deaths pays the cost of the enemy's row.
    EXPECT_EQ(CoinManager::GetInstance().GetCoin(CoinType::jingshi), spar + 6 * row->cost);
    // Each boss would find a medal, so a count of 1 shows that the limit holds, and dropXunzhang
    // agrees with it.
    EXPECT_EQ(bus.Count(std::string(G::DropXunzhang)), 1u);
    EXPECT_EQ(MyGameManager::dropXunzhang, 1);
    EXPECT_LE(bus.Count(std::string(G::DropTianfushi)), 1u);
    EXPECT_EQ(bus.Count(std::string(G::DropJinbi)) + bus.Count(std::string(G::DropZuanshi)), 0u);
    EXPECT_EQ(MyGameManager::dropJinbi + MyGameManager::dropZuanshi, 0);
}

// The rows trace the order of the checks. The refusal of the back line comes first: the first
// enemy is a flier, yet it gets neither flash nor buff. Immunity comes later, so the third enemy
// loses no hit points but still flashes and receives the buff.
TEST(EnemyKindTest, TheHitOrderRefusesTheBackLineAndFeedsTheHooksWithoutDamage) {
    KindBattle kb;
    struct Row {
        const char *name;
        bool immuneBack, attackerFront, immuneDamage, fly;
        bool damaged, flashed, flyBuff;
    } rows[] = {
        {"the back line on an immuneBack enemy", true, false, false, true, false, false, false},
        {"the front line on an immuneBack enemy", true, true, false, false, true, true, false},
        {"a damage-immune flier still gets the sniper's buff", false, false, true, true, false, true, true},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        TestFighter *attacker = kb.b().Spawn<TestFighter>("Character/Own/sniper", {-2, 0, 0}, [](TestFighter &t) {
            // The kind goes in through the hook so that it is known when the cached or loading
            // body is set up.
            t.type = 201;
            t.attack = 50;
        });
        EnemyEntity *e = kb.Enemy({0, 0, 0}, Kind(kGoblin));
        kb.b().Frame(2);
        ASSERT_TRUE(e && e->IsLoadFinish && attacker->IsLoadFinish);
        // These flags are set once both are loaded, so the load cannot overwrite them.
        attacker->characterInfo.isFront = row.attackerFront;
        e->characterInfo.immuneBack = row.immuneBack;
        e->characterInfo.immuneDamageIndex = row.immuneDamage ? 1 : 0;
        e->characterInfo.characterType = row.fly ? CharacterType::fly : CharacterType::normal;
        int64_t before = e->fightData.hp;
        int dealt = e->BeatenBackClient(attacker->fightData, attacker, nullptr, nullptr, 1.0f);
        EXPECT_EQ(dealt > 0, row.damaged);
        EXPECT_EQ(e->fightData.hp < before, row.damaged);
        // The flash colour is 3 and the normal one is 1, so 1.5 separates them without depending
        // on the exact values.
        bool flashed = e->spriteRenderer->material().GetColor("_Color").r > 1.5f;
        EXPECT_EQ(flashed, row.flashed);
        EXPECT_EQ(e->buffController->FindRunning(TalentManager::kDefaultControlFlyBuffId) != nullptr, row.flyBuff);
        // Both are removed so that the next row starts with a fresh pair and no buff left over.
        e->Clear();
        attacker->Clear();
        kb.b().Frame();
    }
}

// The false passed to the fixture leaves the battle not running. The body is cached, so the load
// and the clear it triggers both happen before Spawn returns.
TEST(EnemyKindTest, AnEnemyLoadedOutsideABattleClearsItselfAndIsNotAdded) {
    KindBattle kb(0, false);
    kb.b().Cache("Character/Enemy/goblin_scout");
    EntityModel model;
    model.id = kb.b().entities().CreateID();
    model.path = "Character/Enemy/goblin_scout";
    EnemyEntity *e = EnemyEntity::Spawn(std::move(model), Kind(kGoblin));
    ASSERT_NE(e, nullptr);
    // The returned pointer can still be read after the clear, but the enemy is marked dead, which
    // AddEnemy refuses.
    EXPECT_TRUE(e->characterInfo.isDead) << "cleared inside the spawn";
    EXPECT_FALSE(kb.b().enemies().AddEnemy(e));
    EXPECT_TRUE(kb.b().enemies().enemyList.empty());
}

TEST(EnemyKindTest, AnEnemyTypeWithoutARowIsLoggedAndCleared) {
    KindBattle kb;
    engine::LogCapture log;
    EnemyEntity *e = kb.Enemy({0, 0, 0}, Kind(424242));
    ASSERT_NE(e, nullptr);
    // Saved before the frames run, because the enemy may be destroyed by the time the registry is
    // asked.
    int64_t id = e->id();
    kb.b().Frame(2);
    EXPECT_TRUE(log.Contains("No enemy row for type 424242")) << log.Dump();
    EXPECT_EQ(kb.b().entities().Find(id), nullptr);
    EXPECT_TRUE(kb.b().enemies().enemyList.empty());
}

// The middle is x 0 and does not count as left of it: an attacker at -0.1 becomes the crystal's
// target, one at 0 does not. A boss is never countered, even from the left.
TEST(CrystalKindTest, CountersAttackersLeftOfTheMiddleExceptBosses) {
    KindBattle kb;
    CrystalEntity *crystal = kb.Crystal();
    struct Row {
        const char *name;
        float x;
        bool boss, counters;
    } rows[] = {
        {"at x -0.1", -0.1f, false, true}, {"at x 0", 0.0f, false, false}, {"a boss at -0.1", -0.1f, true, false}};
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        TestFighter *enemy = kb.b().Spawn<TestFighter>("Character/Enemy/goblin_scout", {row.x, 0, 0},
                                                       [](TestFighter &t) { t.enemySide = true; });
        kb.b().Frame(2);
        ASSERT_TRUE(enemy->IsLoadFinish && crystal->IsLoadFinish);
        enemy->characterInfo.enemyType = row.boss ? EnemyType::Boss : EnemyType::Normal;
        // Emptied for each row, or the target from an earlier counter could pass for a new one.
        crystal->target = {};
        crystal->BeatenBackClient(enemy->fightData, enemy, nullptr, nullptr, 1.0f);
        EXPECT_EQ(crystal->target.Get() == enemy, row.counters);
        enemy->Clear();
    }
    // Three hits at 1 each leave 17 of the crystal's 20, whatever the attack of the enemy.
    EXPECT_EQ(crystal->fightData.hp, 17) << "every hit costs 1";
}

// Follows one defeat from the deadly hit to the single notification that opens the view, once
// undisturbed and once with a freeze over the moment it is due.
TEST(CrystalKindTest, ACritFromOneToMinusOneDiesOnceAndTheDefeatOpensFiveUnfrozenSecondsLater) {
    for (bool frozen : {false, true}) {
        SCOPED_TRACE(frozen ? "frozen from 4.5 s to 5.5 s" : "never frozen");
        KindBattle kb;
        test::BusRecorder bus({std::string(G::OpenLoseView)});
        CrystalEntity *crystal = kb.Crystal();
        TestFighter *enemy = kb.b().Spawn<TestFighter>("Character/Enemy/goblin_scout", {3, 0, 0}, [](TestFighter &t) {
            t.enemySide = true;
            // A crit value of 100 makes every hit critical, which costs the crystal 2 instead of
            // 1: from 1 to -1.
            t.crit = 100;
        });
        kb.b().Frame(2);
        crystal->fightData.hp = 1;
        crystal->BeatenBackClient(enemy->fightData, enemy, nullptr, nullptr, 1.0f);
        EXPECT_EQ(crystal->fightData.hp, -1);
        // The battle ends with the hit itself; only the defeat view waits for the five seconds.
        EXPECT_FALSE(Main::isFighting);
        crystal->BeatenBackClient(enemy->fightData, enemy, nullptr, nullptr, 1.0f);
        EXPECT_EQ(crystal->fightData.hp, -1) << "a dead crystal takes no more";
        // Both runs reach 4.5 s here. The unfrozen one is checked at 4.9 s and again at 5.1 s, on
        // either side of the due time.
        kb.b().Seconds(4.5f);
        if (frozen) {
            // Frozen over the end of the five seconds: the defeat waits until it thaws.
            crystal->Freeze(FreezeReason::Spotlight());
            kb.b().Seconds(1.0f);
            EXPECT_EQ(bus.Count(std::string(G::OpenLoseView)), 0u);
            // Thawed at 5.5 s, past the due time. The view opens within the next 0.2 s, so the
            // delay is not prolonged by the second spent frozen.
            crystal->Thaw(FreezeReason::Spotlight());
        } else {
            kb.b().Seconds(0.4f);
            EXPECT_EQ(bus.Count(std::string(G::OpenLoseView)), 0u);
        }
        kb.b().Seconds(0.2f);
        EXPECT_EQ(bus.Count(std::string(G::OpenLoseView)), 1u);
        // Longer than the whole delay, so a second defeat started by the hit on the dead crystal
        // would show up here.
        kb.b().Seconds(6.0f);
        EXPECT_EQ(bus.Count(std::string(G::OpenLoseView)), 1u) << "once";
    }
}

// Kills the hero and waits for its clear (the start of the free countdown).
void KillHero(KindBattle &kb, PlayerEntity &hero) {
    // With a single hit point left the hero falls to the first hit that deals damage, whatever its
    // level gives it.
    hero.fightData.hp = 1;
    TestFighter *enemy = kb.b().Spawn<TestFighter>("Character/Enemy/goblin_scout", {5, 0, 0},
                                                   [](TestFighter &t) { t.enemySide = true; });
    kb.b().Frame(2);
    kb.HitUntilDead(*enemy, hero);
    // The clear is due 5 s after the death, so 0.1 s more makes sure that it has happened when
    // this returns.
    kb.b().Seconds(5.1f);
}

// The price is 100 spar. It is taken only when the revival happens: 100 becomes 0, while a refusal
// leaves 99 or 100 untouched.
TEST(HeroKindTest, ThePaidRevivalNeedsADeadHeroAndAHundredSpar) {
    struct Row {
        const char *name;
        bool dead;
        int spar;
        bool revives;
        int left;
    } rows[] = {{"a living hero is refused", false, 100, false, 100},
                {"99 spar are not enough", true, 99, false, 99},
                {"100 spar revive at once", true, 100, true, 0}};
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        KindBattle kb;
        PlayerEntity *hero = kb.Hero();
        kb.b().Frame(2);
        ASSERT_TRUE(hero->IsLoadFinish);
        if (row.dead)
            KillHero(kb, *hero);
        // Set after the death, so the balance is exactly the row's, whatever was held or paid
        // before.
        CoinManager::GetInstance().SetCoin(CoinType::jingshi, row.spar);
        EXPECT_EQ(hero->Relive(), row.revives);
        EXPECT_EQ(CoinManager::GetInstance().GetCoin(CoinType::jingshi), row.left);
        kb.b().Seconds(1.1f);
        // Only the row with 99 spar leaves the hero dead; the living hero never was, and the paid
        // one is back.
        EXPECT_EQ(hero->characterInfo.isDead, row.dead && !row.revives);
        EXPECT_EQ(hero->fightData.hp > 0, !row.dead || row.revives);
    }
}

TEST(HeroKindTest, TheEndOfTheBattleCancelsTheFreeRevival) {
    KindBattle kb;
    PlayerEntity *hero = kb.Hero();
    kb.b().Frame(2);
    KillHero(kb, *hero);
    ASSERT_TRUE(hero->characterInfo.isDead);
    // The battle ends after the clear, when the countdown is already running, so the countdown
    // itself has to notice it.
    Main::isFighting = false;
    kb.b().Seconds(16.0f);
    EXPECT_TRUE(hero->characterInfo.isDead);
    EXPECT_LE(hero->fightData.hp, 0);
}

// The slot of the fixture with its first guard (career 200) standing.
SlotEntity *SlotWithGuard(KindBattle &kb) {
    SlotEntity *slot = kb.Slot();
    // An ASSERT cannot be used in a function that returns a value, so a missing slot is handed on
    // as null and each caller asserts it.
    if (!slot)
        return nullptr;
    // Turning takes time; after the second that follows the guard stands and currentGuard is set.
    slot->TurnTo(200);
    kb.b().Seconds(1.0f);
    return slot;
}

// The death has to take the guard out of the slot at once, with no frame in between, while the
// list of careers on offer stays complete.
TEST(SlotKindTest, AGuardDyingWithoutRebirthLeavesBothCareersOffered) {
    KindBattle kb;
    test::BusRecorder bus({std::string(G::OpenSwitchCareerViewAction)});
    SlotEntity *slot = SlotWithGuard(kb);
    ASSERT_NE(slot, nullptr);
    CharacterEntity *guard = slot->currentGuard.Get();
    ASSERT_NE(guard, nullptr);
    // Dead is called directly, so no attacker and no damage rules take part in this death.
    guard->fightData.hp = 0;
    guard->Dead();
    EXPECT_EQ(slot->currentGuard.Get(), nullptr);
    EXPECT_EQ(slot->currentGuardIndex, -1);
    EXPECT_TRUE(slot->guardEntityList.empty());
    EXPECT_EQ(slot->guardTypeList, (std::vector<int>{200, 201}));
    slot->ShowSwitchPanel();
    const NotificationData *panel = bus.Last(std::string(G::OpenSwitchCareerViewAction));
    ASSERT_NE(panel, nullptr);
    // Arg yields a null pointer when it cannot supply the value, so the first one is checked
    // before it is read. Arguments 1 and 2 are the two careers offered.
    ASSERT_NE(panel->Arg<int>(1), nullptr);
    EXPECT_EQ(*panel->Arg<int>(1), 200);
    EXPECT_EQ(*panel->Arg<int>(2), 201);
    // Career 200 was held before, but its guard is dead and removed, so this counts as a new guard
    // and not as a switch back.
    EXPECT_EQ(slot->TurnTo(200), SlotTurn::NewGuard) << "a new guard is created";
    kb.b().Seconds(1.0f);
    ASSERT_NE(slot->currentGuard.Get(), nullptr);
    EXPECT_NE(slot->currentGuard.Get(), guard);
    EXPECT_GT(slot->currentGuard->fightData.hp, 0);
}

// The guard of career 201 stands and dies 0.3 s into a switch. If the switch goes to 200, the
// first guard must appear as it was left; if it goes to 201 itself, nobody is left and the slot
// shows its original object.
TEST(SlotKindTest, AGuardKilledDuringTheSwitchNeverComesBackAndTheChosenKeepsItsHitPoints) {
    struct Row {
        const char *name;
        int to;
        bool someoneStands;
    } rows[] = {{"switching to the other career", 200, true}, {"switching to the dying career", 201, false}};
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        KindBattle kb;
        SlotEntity *slot = SlotWithGuard(kb);
        ASSERT_NE(slot, nullptr);
        CharacterEntity *first = slot->currentGuard.Get();
        EXPECT_EQ(slot->TurnTo(201), SlotTurn::NewGuard);
        kb.b().Seconds(1.0f);
        CharacterEntity *second = slot->currentGuard.Get();
        ASSERT_TRUE(first && second && first != second);
        // An odd value that would not come from a level row, so finding 37 again proves that the
        // guard kept its own hit points.
        first->fightData.hp = 37;
        // Both rows report a switch back: the slot holds a living guard for either career at this
        // moment.
        EXPECT_EQ(slot->TurnTo(row.to), SlotTurn::SwitchedBack);
        // Lands in the middle of the turn; together with the 0.7 s after the death it makes up the
        // usual second.
        kb.b().Seconds(0.3f);
        second->fightData.hp = 0;
        second->Dead();
        kb.b().Seconds(0.7f);
        CharacterEntity *now = slot->currentGuard.Get();
        EXPECT_EQ(now != nullptr, row.someoneStands);
        if (row.someoneStands) {
            EXPECT_EQ(now, first);
            EXPECT_EQ(now->fightData.hp, 37) << "its own hit points, not the slot's";
            EXPECT_GT(now->fightData.maxHP, 0);
            EXPECT_TRUE(now->gameObject()->activeSelf());
        } else {
            EXPECT_TRUE(slot->originalObject->activeSelf());
        }
    }
}

// Walks through the three results of TurnTo in one slot: a career that is not on offer, one
// without a guard yet, and one whose guard is waiting.
TEST(SlotKindTest, ASwitchTellsAnUnofferedCareerAReturnAndANewGuardApart) {
    KindBattle kb;
    SlotEntity *slot = SlotWithGuard(kb);
    ASSERT_NE(slot, nullptr);
    EXPECT_TRUE(slot->HoldsLivingGuard(200));
    EXPECT_FALSE(slot->HoldsLivingGuard(201));
    EXPECT_EQ(slot->TurnTo(999), SlotTurn::NotOffered);
    // Index 0 is career 200, the first in the list of careers, which still has its guard standing.
    EXPECT_EQ(slot->currentGuardIndex, 0) << "an unoffered career changes nothing";
    EXPECT_EQ(slot->TurnTo(201), SlotTurn::NewGuard);
    kb.b().Seconds(1.0f);
    EXPECT_EQ(slot->TurnTo(200), SlotTurn::SwitchedBack);
    kb.b().Seconds(1.0f);
    // The list is keyed by career, so 201 is the guard that was just switched out.
    CharacterEntity *sniper = slot->guardEntityList[201].Get();
    ASSERT_NE(sniper, nullptr);
    // Only the hit points are changed and Dead is not called, so the answer below must come from
    // looking at the hit points and not just at the entry.
    sniper->fightData.hp = 0;
    EXPECT_FALSE(slot->HoldsLivingGuard(201)) << "a dead guard switched out is no longer held";
}

TEST(SlotKindTest, IdleGuardsHealAShareOfTheirCurrentHitPointsEachSecond) {
    KindBattle kb;
    SlotEntity *slot = SlotWithGuard(kb);
    ASSERT_NE(slot, nullptr);
    // The guard that the next turn switches out; it is the one that heals.
    CharacterEntity *idle = slot->currentGuard.Get();
    slot->TurnTo(201);
    kb.b().Seconds(1.0f);
    ASSERT_NE(slot->currentGuard.Get(), idle);
    // The share is a static of the game manager, set after the switch so that the healing is
    // measured with a known 2 %.
    MyGameManager::selfCurvePercent = 0.02f;
    idle->fightData.hp = 50;
    idle->fightData.maxHP = 100;
    // To the first heal after the change, then one more second.
    for (int frame = 0; frame < 62 && idle->fightData.hp == 50; ++frame)
        kb.b().Frame();
    EXPECT_EQ(idle->fightData.hp, 51) << "2 % of 50, truncated";
    // A second is 60 frames. One frame more covers the rounding of the frame times and is far too
    // short for two heals. This heal is 2 % of 51, or 1.02, cut to 1.
    kb.b().Frame(61);
    EXPECT_EQ(idle->fightData.hp, 52);
    idle->fightData.hp = 99;
    kb.b().Frame(61);
    EXPECT_EQ(idle->fightData.hp, 100) << "limited to the maximum";
}

// Every spawner's kind fields are in place when a cached body completes the load in the spawn.
TEST(KindSpawnersTest, ACachedBodyReadsItsRowInsideTheSpawn) {
    KindBattle kb;
    kb.b().Cache("Character/Own/shooter");
    kb.b().Cache("Character/Enemy/goblin_scout");
    SlotEntity *slot = kb.Slot();
    ASSERT_NE(slot, nullptr);
    // CreateGuard builds the guard for the career at this index, so it is set by hand; TurnTo
    // would need time to pass, and this test must not step a frame before its checks.
    slot->currentGuardIndex = 0;
    slot->CreateGuard();
    auto *guard = dynamic_cast<GuardEntity *>(slot->currentGuard.Get());
    ASSERT_NE(guard, nullptr);
    // No frame has run since the spawn, so the row and the link to the slot were already there
    // when the load read them.
    EXPECT_TRUE(guard->IsLoadFinish);
    EXPECT_EQ(guard->fightData.maxHP, 420) << "the level row of career 200";
    EXPECT_EQ(guard->slotEntity.Get(), slot);
    // A summoned enemy with a lifetime of 3 s. All fields travel together in one value, so none
    // can arrive after the load.
    EnemyEntity::KindFields summoned = Kind(kGoblin);
    summoned.isCall = true;
    summoned.duration = 3.0f;
    summoned.round = 2;
    EnemyEntity *enemy = kb.Enemy({1, 0, 0}, summoned);
    ASSERT_NE(enemy, nullptr);
    EXPECT_TRUE(enemy->IsLoadFinish);
    EXPECT_EQ(enemy->fightData.maxHP, 120);
    EXPECT_EQ(enemy->round, 2);
    // 0.1 s past the lifetime, which started with the load inside the spawn.
    kb.b().Seconds(3.1f);
    EXPECT_LE(enemy->fightData.hp, 0) << "a summoned enemy dies when its time is up";
}

// The task waits for an enemy id that happens to equal the number of tamed enemies after this
// taming. The task must stay open, which shows that the count is not taken for the id of a killed
// enemy.
TEST(TamedKindTest, ATamingLeavesAKillTaskWhoseIdIsTheTamedCountOpen) {
    KindBattle kb;
    // The count is static and may not start at zero, so both the task and the check build on its
    // current value.
    int count = KillEnemyCountManager::xunhuaEnemyCount;
    auto task = std::make_unique<KillEnemyTaskModel>();
    task->id = 77;
    task->enemyId = count + 1;
    std::vector<std::unique_ptr<BaseTaskModel>> tasks;
    tasks.push_back(std::move(task));
    Main::GetTaskManager()->Load(std::move(tasks));
    auto model = std::make_shared<EntityModel>();
    model->id = kb.b().entities().CreateID();
    model->path = "Character/Enemy/goblin_scout";
    // The lifetime is set in the hook so that it is in place before the load can read it.
    XunhuaEntity *tamed = kb.b().entities().OnSpawn<XunhuaEntity>(model, [](XunhuaEntity &x) { x.duration = 1.0f; });
    kb.b().Frame(2);
    ASSERT_TRUE(tamed && tamed->IsLoadFinish);
    // The taming is counted once the load is done, not when its time is up.
    EXPECT_EQ(KillEnemyCountManager::xunhuaEnemyCount, count + 1);
    BaseTaskItem *item = Main::GetTaskManager()->Find(77);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->taskFinishType, TaskFinishType::UnFinish);
    // Kept as a number, because the entity is expected to be gone after the wait and must not be
    // read through its pointer.
    int64_t id = tamed->id();
    kb.b().Seconds(1.1f);
    EXPECT_EQ(kb.b().entities().Find(id), nullptr) << "cleared when its time is up";
}

} // namespace
