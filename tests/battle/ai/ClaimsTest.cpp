/*
 * Checks how units divide opponents among themselves. A claim is the attacker field on an enemy,
 * set by the unit that takes it as target, so the tests arrange attacker and target by hand,
 * evaluate one condition and read both fields back. The last test covers the enemies' side: a
 * drawn number picks a guard slot or the crystal, and empty places pass the choice on.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/Main.h"
#include "battle/ai/claimConditions.h"
#include "battle/entity/EnemyEntity.h"
#include "battle/entity/SlotEntity.h"
#include "battle/manager/EnemyTeamManager.h"
#include "battle/manager/SelfTeamManager.h"
#include "engine/ai/BehaviorTree.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "support/AIFixture.h"

namespace {

using engine::TaskStatus;
using test::AIBattle;
using test::TestFighter;

// The game's enemy kind, type 1 of the enemy table, in the enemy list; Main says a battle runs
// while it lives.
struct Fighting {
    // Initialised before the constructor's body runs, so it holds the value from before the
    // change.
    bool saved = Main::isFighting;
    Fighting() { Main::isFighting = true; }
    ~Fighting() { Main::isFighting = saved; }
};

EnemyEntity *SpawnEnemy(AIBattle &ai, const engine::Vector3 &at) {
    EntityModel model;
    model.id = ai.b().entities().CreateID();
    model.path = "Character/Enemy/goblin_scout";
    model.position = at;
    EnemyEntity::KindFields fields;
    fields.type = 1;
    EnemyEntity *e = EnemyEntity::Spawn(std::move(model), fields);
    // An enemy that is already dead after its spawn is returned but kept off the list.
    if (e && !e->characterInfo.isDead) {
        // Puts the body's bosom point on the given place, so that the distances in the tests hold
        // for this body too.
        test::AttackBattle::PlaceBosom(*e, at);
        ai.b().enemies().enemyList.emplace_back(e);
    }
    return e;
}

TEST(ClaimsTest, UnitsShareOutTheTwoNearestEnemiesAndTakeOverTheFartherWhenBothAreClaimed) {
    // Declared before the battle and therefore destroyed after it: the flag stays set until the
    // battle is gone.
    Fighting fighting;
    AIBattle ai;
    TestFighter *self = ai.a().Own({0, 0, 0});
    TestFighter *other = ai.a().Own({0, 1, 0});
    TestFighter *third = ai.a().Own({0, -1, 0});
    EnemyEntity *near = SpawnEnemy(ai, {1, 0, 0});
    EnemyEntity *far = SpawnEnemy(ai, {2, 0, 0});
    for (CharacterEntity *c : std::vector<CharacterEntity *>{self, other, third, near, far})
        ASSERT_NE(c, nullptr);
    engine::BehaviorTree *mine = ai.Task(*self, "HasMonsterInRange", {{"range", 5.0}});
    ASSERT_NE(mine, nullptr);
    // With both enemies claimed by others, self takes the farther one from third and leaves the
    // nearer one to other.
    near->attacker = other;
    far->attacker = third;
    EXPECT_EQ(AIBattle::Run(*mine), TaskStatus::Success);
    EXPECT_EQ(self->target.Get(), far);
    EXPECT_EQ(far->attacker.Get(), self);
    EXPECT_EQ(near->attacker.Get(), other);
    // Its own claim stands on the next evaluation.
    EXPECT_EQ(AIBattle::Run(*mine), TaskStatus::Success);
    EXPECT_EQ(self->target.Get(), far);
    // A free one is taken first.
    near->attacker = {};
    // far goes back to third and self's target is emptied, as its standing claim would otherwise
    // be kept and the free enemy not looked for.
    far->attacker = third;
    self->target = {};
    EXPECT_EQ(AIBattle::Run(*mine), TaskStatus::Success);
    EXPECT_EQ(self->target.Get(), near);
}

TEST(ClaimsTest, WithNothingInRangeOnlyTheOwnClaimIsLetGo) {
    struct Case {
        const char *name;
        bool targetIsFriend;
        // Whether the enemy's attacker is the searching unit itself.
        bool claimIsOwn;
    };
    const Case cases[] = {
        {"a friend as the current target", true, false},
        {"an enemy claimed by another unit", false, false},
        {"an enemy claimed by itself", false, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Fighting fighting;
        AIBattle ai;
        TestFighter *self = ai.a().Own({0, 0, 0});
        TestFighter *other = ai.a().Own({0, 1, 0});
        // 6 units away against a range of 3, so the search finds nothing in any of the cases.
        EnemyEntity *enemy = SpawnEnemy(ai, {6, 0, 0});
        ASSERT_NE(self, nullptr);
        ASSERT_NE(other, nullptr);
        ASSERT_NE(enemy, nullptr);
        enemy->attacker = c.claimIsOwn ? static_cast<CharacterEntity *>(self) : other;
        self->target = c.targetIsFriend ? static_cast<CharacterEntity *>(other) : enemy;
        engine::BehaviorTree *tree = ai.Task(*self, "HasMonsterInMoveToRange", {{"range", 3.0}});
        ASSERT_NE(tree, nullptr);
        EXPECT_EQ(AIBattle::Run(*tree), TaskStatus::Failure);
        // The old target is dropped in all three cases, whoever it was.
        EXPECT_EQ(self->target.Get(), nullptr);
        // Clearing another unit's claim here would free an enemy that is still being fought.
        EXPECT_EQ(enemy->attacker.Get(), c.claimIsOwn ? nullptr : other);
    }
}

TEST(ClaimsTest, TheRandomBackPickWalksTheBandsAndEndsAfterTheCrystal) {
    struct Case {
        const char *name;
        int draw;
        std::vector<bool> guards;
        bool crystalAlive;
        // Index of the guard taken, 4 the crystal, -1 none.
        int expected;
    };
    // The draw names a starting place and the walk goes forward from there. Draw 50 starts at slot
    // 2; if that is empty slot 3 is tried, then the crystal. Slots 0 and 1 are not revisited,
    // though they hold guards in that case. With the crystal dead too, the walk ends without a
    // target instead of starting over.
    const Case cases[] = {
        {"no guards, crystal dead, draw 0", 0, {false, false, false, false}, false, -1},
        {"no guards, crystal dead, draw 85", 85, {false, false, false, false}, false, -1},
        {"draw 50, no guard in slot 2: slot 3", 50, {true, true, false, true}, true, 3},
        {"draw 50, none in slots 2 and 3: the crystal", 50, {true, true, false, false}, true, 4},
        {"draw 10: slot 0", 10, {true, true, true, true}, true, 0},
        {"draw 90: the crystal", 90, {true, true, true, true}, true, 4},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        AIBattle ai;
        TestFighter *enemy = ai.a().Enemy({5, 0, 0});
        TestFighter *crystal = ai.a().Own({-6, 0, 0});
        ASSERT_NE(enemy, nullptr);
        ASSERT_NE(crystal, nullptr);
        if (!c.crystalAlive)
            crystal->fightData.hp = 0;
        SelfTeamManager &team = ai.b().team();
        team.shuijingEntity = crystal;
        std::vector<TestFighter *> guards;
        for (size_t i = 0; i < c.guards.size(); ++i) {
            engine::GameObject *holder = ai.b().engine().scene().CreateObject("slot" + std::to_string(i));
            auto *slot = holder->AddComponent<SlotEntity>();
            // A guard is made for each slot, but it is posted there only if the case says so; the
            // list index therefore equals the slot number.
            TestFighter *guard = ai.a().Own({-3, static_cast<float>(i), 0});
            ASSERT_NE(guard, nullptr);
            if (c.guards[i])
                slot->currentGuard = guard;
            // The slot may already have entered itself when it was added; a second entry would
            // shift the slots behind it.
            if (std::find(team.slotList.begin(), team.slotList.end(), slot) == team.slotList.end())
                team.slotList.emplace_back(slot);
            guards.push_back(guard);
        }
        // A target to begin with, so that the cases ending in none prove that it is cleared.
        enemy->target = guards[0];
        // The draw is passed in, so no random seed is needed.
        EXPECT_EQ(aitasks::GetBackTargetInRandom::ChooseByDraw(*enemy, c.draw), c.expected >= 0);
        CharacterEntity *want = c.expected < 0    ? nullptr
                                : c.expected == 4 ? static_cast<CharacterEntity *>(crystal)
                                                  : guards[static_cast<size_t>(c.expected)];
        EXPECT_EQ(enemy->target.Get(), want);
    }
}

} // namespace
