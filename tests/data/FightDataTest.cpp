/*
 * Exercises the damage formula and the attribute store of FightData with small stand-alone
 * characters placed in a test scene. Calculate takes attack and crit chance from the attacker's
 * data and defence from the defender, draws from a random source passed in, and reports crits
 * through the static service functions. The test class replaces those services with recorders, so
 * talents and effects can be counted. Other tests cover derived attribute slots, cloning, and data
 * without an owner.
 */
#include <gtest/gtest.h>

#include "data/FightData.h"
#include "data/FightParty.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "support/TestEngine.h"

namespace {

// A character as the formula sees it.
class Fighter : public engine::Component, public FightParty {
public:
    bool IsMagic() const override { return magic; }
    bool IsEnemy() const override { return enemy; }
    FightData *GetFightData() override { return &data; }
    int SocketCount() const override { return sockets; }
    // This name appears in the error about missing sockets, which is how that test recognises the
    // defender.
    std::string PartyName() const override { return name(); }

    FightData data;
    bool magic = false;
    bool enemy = false;
    // More than the three sockets a crit effect needs, so effects appear unless a test lowers the
    // number.
    int sockets = 4;
};

class FightDataTest : public testing::Test {
protected:
    void SetUp() override {
        // Both functions capture this test object, while the services are static and outlive it.
        FightData::services.dealTalent = [this](int talent, FightParty &) { talents.push_back(talent); };
        FightData::services.showCritEffect = [this](FightParty &) { ++effects; };
    }
    // Clearing the services is required: after the test, their captured pointer would refer to a
    // destroyed object.
    void TearDown() override { FightData::services = {}; }

    // Gives the physical and the magic slots the same numbers, so that switching the magic flag
    // must not change a result. The scene owns the object, and the reference is valid only as long
    // as the test engine lives.
    Fighter &Make(const char *name, int attack, int defence, int crit) {
        Fighter *f = t.scene().CreateObject(name)->AddComponent<Fighter>();
        f->data.OnInit(f);
        f->data.setAttr(AttributeType::PHYSICS_AP, attack);
        f->data.setAttr(AttributeType::MAGIC_AP, attack);
        f->data.setAttr(AttributeType::PHYSICS_DEF, defence);
        f->data.setAttr(AttributeType::MAGIC_DEF, defence);
        f->data.setAttr(AttributeType::CRIT, crit);
        return *f;
    }

    test::TestEngine t;
    std::vector<int> talents;
    int effects = 0;
};

// The balance's own numbers: trunc((attack - defence) x coefficient), at least 1, doubled on a crit.
TEST_F(FightDataTest, DamageMatchesTheBalanceNumbers) {
    // Worked through: (100 - 20) x 0.5 is 40, and 80 on a crit; (10 - 3) x 1.3 is 9.1, cut to 9.
    // With 50 against 80 the product is negative and raised to 1 before the crit doubles it, which
    // is why that row gives 2 and not 1.
    struct Row {
        const char *name;
        int attack, defence;
        float cof;
        int crit;
        int damage;
    } rows[] = {
        {"defence above attack", 50, 80, 1.5f, 0, 1},
        {"defence above attack, crit", 50, 80, 1.5f, 100, 2},
        {"half coefficient", 100, 20, 0.5f, 0, 40},
        {"half coefficient, crit", 100, 20, 0.5f, 100, 80},
        {"exactly one", 21, 20, 1.0f, 0, 1},
        {"truncated", 10, 3, 1.3f, 0, 9},
        {"crystal defence", 100, 10000000, 1.0f, 0, 1},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        Fighter &attacker = Make("attacker", row.attack, 0, row.crit);
        Fighter &defender = Make("defender", 0, row.defence, 0);
        for (bool magic : {false, true}) {
            attacker.magic = magic;
            // The crit chance is 0 or 100 in these rows, so the seed has no influence on the
            // damage.
            engine::Random random(7);
            EXPECT_EQ(attacker.data.Calculate(defender, row.cof, random), row.damage);
        }
    }
}

TEST_F(FightDataTest, AttributesFollowTheSinglePrecisionGroupRule) {
    FightData data;
    data.OnInit(nullptr);
    data.setAttr(AttributeType::PHYSICS_AP, 3);
    data.setAttr(AttributeType::PHYSICS_AP_PER, 50);
    // Half of 3 on top of 3 is 4.5, cut to 4. At minus 100 percent nothing is left.
    EXPECT_EQ(data.getAttr(AttributeType::PHYSICS_AP_FINAL), 4);
    data.setAttr(AttributeType::PHYSICS_AP_PER, -100);
    EXPECT_EQ(data.getAttr(AttributeType::PHYSICS_AP_FINAL), 0);
    // A final slot set directly stays until its base or percent changes.
    data.setAttr(AttributeType::PHYSICS_AP_FINAL, 77);
    EXPECT_EQ(data.getAttr(AttributeType::PHYSICS_AP_FINAL), 77);
    // The percent is still -100 at this point, so changing the base from 3 to 4 recomputes the
    // slot to 0 and discards the 77 set by hand.
    data.addAttr(AttributeType::PHYSICS_AP, 1);
    EXPECT_EQ(data.getAttr(AttributeType::PHYSICS_AP_FINAL), 0);

    // (1.05 as a float) x 100 is 104.99999: truncated to 104, not 105.
    data.setAttr(AttributeType::MAGIC_AP, 100);
    // Written straight to the field, with no setAttr call after it, and the final value has to
    // reflect it at the next read.
    data.rootParam = 0.05f;
    EXPECT_EQ(data.getAttr(AttributeType::MAGIC_AP_FINAL), 104);
    data.rootParam = 0.0f;

    data.setAttr(AttributeType::SPEED, 390);
    EXPECT_EQ(data.speed, 3.9f);
    // Attribute speed is held in hundredths: 390 becomes 3.9. Writing to the array goes around
    // setAttr, so the derived speed is only brought up to date by the refresh call that follows.
    data.fightData[static_cast<int>(AttributeType::SPEED)] = 150;
    data.refreshFightPerData();
    EXPECT_EQ(data.speed, 1.5f);

    engine::LogCapture log;
    // Hit points have no slot in the attribute array. The request must yield 0 and an error
    // instead of indexing with a negative number.
    EXPECT_EQ(data.getAttr(AttributeType::HP), 0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "FightData has no attribute slot -2"));
}

TEST_F(FightDataTest, CritChanceZeroNeverAndHundredAlways) {
    Fighter &never = Make("never", 100, 0, 0);
    Fighter &always = Make("always", 100, 0, 100);
    Fighter &defender = Make("defender", 0, 0, 0);
    engine::Random random(1);
    // Many draws are made so that the lowest rolls are likely to occur: a roll of 0 must not count
    // as a crit at chance 0.
    for (int i = 0; i < 200; ++i) {
        EXPECT_EQ(never.data.Calculate(defender, 1.0f, random), 100);
        EXPECT_EQ(always.data.Calculate(defender, 1.0f, random), 200);
    }
}

TEST_F(FightDataTest, EachCalculationDrawsOnceFromTheSource) {
    Fighter &attacker = Make("attacker", 100, 0, 50);
    Fighter &defender = Make("defender", 0, 0, 0);
    // Two sources with the same seed give the same sequence. If Calculate drew twice, or skipped a
    // draw, the two would drift apart and the predicted crits would soon stop matching. Replays
    // with a fixed seed depend on this count.
    engine::Random used(99);
    engine::Random expected(99);
    for (int i = 0; i < 50; ++i) {
        // A crit needs a roll strictly below the chance, so at 50 a roll of 49 doubles the damage
        // and a roll of 50 does not.
        int roll = expected.Range(0, 100);
        EXPECT_EQ(attacker.data.Calculate(defender, 1.0f, used), roll < 50 ? 200 : 100);
    }
}

TEST_F(FightDataTest, CritsFireTalentsForThePlayerSideOnly) {
    Fighter &hero = Make("hero", 100, 0, 100);
    Fighter &enemy = Make("enemy", 100, 0, 100);
    enemy.enemy = true;
    Fighter &target = Make("target", 0, 0, 0);
    engine::Random random(3);
    hero.data.Calculate(target, 1.0f, random);
    // The order of the two talents is part of the expectation.
    EXPECT_EQ(talents, (std::vector<int>{FightData::kCritSlowTalent, FightData::kAddCritTalent}));
    EXPECT_EQ(effects, 1);
    talents.clear();
    // An enemy's crit still doubles the damage and shows the effect; only the talents are left
    // out.
    EXPECT_EQ(enemy.data.Calculate(target, 1.0f, random), 200);
    EXPECT_TRUE(talents.empty());
    EXPECT_EQ(effects, 2);
}

// The effect needs the head socket (index 2); with fewer sockets it is skipped, the damage stays.
TEST_F(FightDataTest, CritEffectNeedsThreeSockets) {
    Fighter &hero = Make("hero", 100, 0, 100);
    Fighter &target = Make("Target body", 0, 0, 0);
    target.sockets = 2;
    engine::Random random(3);
    engine::LogCapture log;
    EXPECT_EQ(hero.data.Calculate(target, 1.0f, random), 200);
    EXPECT_EQ(effects, 0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "defender socketlist < 2 : Target body"));
    target.sockets = 3;
    EXPECT_EQ(hero.data.Calculate(target, 1.0f, random), 200);
    EXPECT_EQ(effects, 1);
}

// The copy is independent: raising the hero's attack to 500 afterwards leaves 100 in the clone.
// Hit points and the filled mark are carried over, but the owner is not.
TEST_F(FightDataTest, ClonesKeepTheStatsOfTheMomentAndNoOwner) {
    Fighter &hero = Make("hero", 100, 5, 0);
    hero.data.SetHitPoints(640, 800);
    FightData copy = hero.data.Clone();
    hero.data.setAttr(AttributeType::PHYSICS_AP, 500);
    EXPECT_EQ(copy.getAttr(AttributeType::PHYSICS_AP_FINAL), 100);
    EXPECT_EQ(copy.hp, 640);
    EXPECT_EQ(copy.maxHP, 800);
    EXPECT_EQ(copy.speed, 0.0f);
    EXPECT_EQ(copy.owner(), nullptr);
    EXPECT_TRUE(copy.isHpFilled());
}

// 100 hit points are the initial value, but no longer the mark of "not filled".
TEST_F(FightDataTest, HitPointsAreMarkedFilledExplicitly) {
    FightData fresh;
    EXPECT_EQ(fresh.hp, 100);
    EXPECT_FALSE(fresh.isHpFilled());
    FightData filled;
    // Sets the same 100 that a fresh object starts with, so only the separate mark can tell the
    // two apart.
    filled.SetHitPoints(100, 100);
    EXPECT_TRUE(filled.isHpFilled());
}

TEST_F(FightDataTest, AnOwnerThatIsGoneFightsPhysicallyWithoutTalents) {
    Fighter &hero = Make("hero", 100, 0, 100);
    // Magic attack is set to 500 to expose a wrong choice: the magic branch would give 1000 on a
    // crit, the physical one gives 200. Without an owner the crit still doubles the damage, but no
    // talent is triggered.
    hero.data.setAttr(AttributeType::MAGIC_AP, 500);
    Fighter &target = Make("target", 0, 0, 0);
    FightData copy = hero.data.Clone();
    engine::Random random(5);
    EXPECT_EQ(copy.Calculate(target, 1.0f, random), 200);
    EXPECT_TRUE(talents.empty());
}

}  // namespace
