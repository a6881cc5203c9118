/*
 * Tests target selection, blocking and damage of the attack base class on their own, through a
 * subclass that writes down its targets and hurts nobody. The fixture creates an owner and arms
 * one attack with it, and each test then places enemies and calls a search or Hurt directly. The
 * searches go out from the attack's own position, while the facing may come from the owner. Since
 * one attack serves several cases, its recorded beats are cleared before each search.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "battle/entity/BaseAttackEntity.h"
#include "data/HalfHalfRectangleShape.h"
#include "data/HitAmountsInfo.h"
#include "data/RoundShape.h"
#include "data/SectorShape.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "support/AttackFixture.h"

namespace {

using test::AttackBattle;
using test::TestFighter;
using List = BaseAttackEntity::CharacterList;

// A bodiless attack that records what reaches Beat.
class RecordingAttack : public BaseAttackEntity {
public:
    // TakeOwner is made callable from outside here, so that the fixture can pass it during the
    // spawn.
    void Arm(CharacterEntity *attacker) { TakeOwner(attacker); }
    // There is no body to wait for, so the attack counts as loaded straight away.
    void LoadFinish() override { IsLoadFinish = true; }
    // Each call adds one list, so a test can tell no call at all from a call with nobody in it.
    void Beat(const List &targets) override { beats.push_back(targets); }

    std::vector<List> beats;
};

class BaseAttackTest : public testing::Test {
protected:
    void SetUp() override {
        owner = a.Own({-5, 0, 0});
        ASSERT_NE(owner, nullptr);
        EntityModel model;
        model.id = a.entities().CreateID();
        // The owner is handed over in the spawn callback, so the attack has its copy of the
        // owner's values before a test can change them.
        attack = a.entities().OnSpawn<RecordingAttack>(model, [this](RecordingAttack &r) { r.Arm(owner); });
        ASSERT_NE(attack, nullptr);
    }
    TestFighter *Enemy(const engine::Vector3 &bosom) {
        TestFighter *e = a.Enemy(bosom);
        EXPECT_NE(e, nullptr);
        return e;
    }
    // Numbers matters for the rules that pick a certain amount, such as nearest, farest and
    // random. Rows for the others pass 0 or a value that has no effect.
    static HitAmountsInfo Rule(AttackAmountsType type, int numbers) {
        HitAmountsInfo h;
        h.attackAmountsType = type;
        h.numbers = numbers;
        return h;
    }
    static RoundShape Round(float radius) {
        RoundShape r;
        r.radius = radius;
        return r;
    }

    AttackBattle a;
    TestFighter *owner = nullptr;
    RecordingAttack *attack = nullptr;
};

TEST_F(BaseAttackTest, SelectionRules) {
    // Two enemies lie within the search radius of 3 around the attack, at different distances so
    // that nearest and farest have clear answers. The third lies at 6 and can only be reached as
    // the owner's target.
    TestFighter *near = Enemy({1, 0, 0});
    TestFighter *far = Enemy({0, 2.5f, 0});
    TestFighter *outside = Enemy({6, 0, 0});
    engine::LogCapture log;
    struct Case {
        const char *name;
        HitAmountsInfo rule;
        CharacterEntity *ownerTarget;
        // An empty outer list means Beat was not called, and an outer list holding one empty list
        // means it was called with no targets.
        std::vector<List> beats; // what reaches Beat, call by call
        int emptyDrawLines;
    } cases[] = {
        {"all, in found order", Rule(AttackAmountsType::all, 0), nullptr, {{near, far}}, 0},
        {"nearest with 0 still calls Beat", Rule(AttackAmountsType::nearest, 0), nullptr, {{}}, 0},
        {"nearest 1", Rule(AttackAmountsType::nearest, 1), nullptr, {{near}}, 0},
        {"farest 1", Rule(AttackAmountsType::farest, 1), nullptr, {{far}}, 0},
        {"target outside the area", Rule(AttackAmountsType::target, 0), outside, {{outside}}, 0},
        {"target without a target", Rule(AttackAmountsType::target, 0), nullptr, {}, 0},
        {"a rule outside the table", Rule(static_cast<AttackAmountsType>(7), 1), nullptr, {}, 0},
        {"random 3 of 2 beats both and logs one empty draw", Rule(AttackAmountsType::random, 3), nullptr, {}, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        attack->beats.clear();
        log.Clear();
        owner->target = c.ownerTarget;
        attack->FindTargetInRound(Round(3), c.rule);
        // The order of a random draw isn't fixed, so the characters are compared as a set. The
        // size check then rules out a repeat, which the set would hide. The third draw finds
        // nobody left and writes the log line.
        if (c.rule.attackAmountsType == AttackAmountsType::random) {
            ASSERT_EQ(attack->beats.size(), 1u);
            List got = attack->beats.front();
            EXPECT_EQ(std::set<CharacterEntity *>(got.begin(), got.end()), (std::set<CharacterEntity *>{near, far}));
            EXPECT_EQ(got.size(), 2u);
        } else {
            EXPECT_EQ(attack->beats, c.beats);
        }
        EXPECT_EQ(log.CountContaining("targetcount : 0    random : 0"), c.emptyDrawLines);
    }
    // A target with no hit points left is nobody's.
    attack->beats.clear();
    owner->target = outside;
    // The same target was accepted by the target rule above, so its hit points are the only thing
    // that changed.
    outside->fightData.hp = 0;
    attack->FindTargetInRound(Round(3), Rule(AttackAmountsType::target, 0));
    EXPECT_TRUE(attack->beats.empty());
}

TEST_F(BaseAttackTest, RandomNeverPicksACharacterTwice) {
    for (int i = 0; i < 4; ++i)
        Enemy({static_cast<float>(i) * 0.5f, 0, 0});
    // Four draws from four enemies must return each of them, so a single repeat leaves the set at
    // 3 or fewer. Repeating the search 20 times makes a lucky pass unlikely.
    for (int draw = 0; draw < 20; ++draw) {
        attack->beats.clear();
        attack->FindTargetInRound(Round(3), Rule(AttackAmountsType::random, 4));
        ASSERT_EQ(attack->beats.size(), 1u);
        const List &got = attack->beats.front();
        EXPECT_EQ(std::set<CharacterEntity *>(got.begin(), got.end()).size(), 4u);
    }
}

TEST_F(BaseAttackTest, AnUnturnedSectorFacesAsItsOwnerDoes) {
    // The points lie 3 away from the origin, inside the sector's radius of 5, so the angle alone
    // decides who is hit.
    auto at = [](float degrees) {
        float r = degrees / 180.0f * 3.1415927f;
        return engine::Vector3(3 * std::cos(r), 3 * std::sin(r), 0);
    };
    TestFighter *at20 = Enemy(at(20));
    TestFighter *at40 = Enemy(at(40));
    TestFighter *behind = Enemy(at(180));
    TestFighter *behind20 = Enemy(at(160));
    SectorShape sector;
    // Half the opening lies on each side of the facing: 20 degrees is within 30 of the right and
    // 40 is not. Facing left means 180, from which 160 is only 20 away.
    sector.halfAngle = 30;
    sector.radius = 5;
    struct Case {
        const char *name;
        bool ownerFlipped;
        float holderYaw;
        List hit;
    } cases[] = {
        {"facing right: 20 degrees in, 40 and behind out", false, 0, {at20}},
        {"a flipped owner faces left", true, 0, {behind, behind20}},
        {"a turned holder keeps its yaw", false, 270, {behind, behind20}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        owner->spriteRenderer->flipX = c.ownerFlipped;
        // Flip and yaw are both written for each case, even when they are neutral, because owner
        // and attack are reused from the case before.
        attack->transform()->SetRotation(engine::Quaternion::Euler(0, c.holderYaw, 0));
        attack->beats.clear();
        attack->FindTargetInSector(sector, Rule(AttackAmountsType::all, 0));
        ASSERT_EQ(attack->beats.size(), 1u);
        EXPECT_EQ(attack->beats.front(), c.hit);
    }
    (void)at40;
}

TEST_F(BaseAttackTest, RectanglesFaceAlongTheOwnersFlip) {
    // The two enemies mirror each other in x and share their y, so the owner's flip alone decides
    // which of them the rectangle holds.
    TestFighter *ahead = Enemy({2, 0.5f, 0});
    TestFighter *back = Enemy({-2, 0.5f, 0});
    HalfHalfRectangleShape rectangle;
    rectangle.width = 1;
    rectangle.length = 3;
    for (bool flipped : {false, true}) {
        SCOPED_TRACE(flipped ? "flipped" : "facing right");
        owner->spriteRenderer->flipX = flipped;
        attack->beats.clear();
        attack->FindTargetInHalfHalfRectangle(rectangle, Rule(AttackAmountsType::all, 0));
        ASSERT_EQ(attack->beats.size(), 1u);
        EXPECT_EQ(attack->beats.front(), List{flipped ? back : ahead});
    }
}

TEST_F(BaseAttackTest, AFrontBlockerBlocksOnlyAnAttackerOnItsLeft) {
    struct Case {
        const char *name;
        bool isBlock, isBlockFront;
        float ownerX;
        bool blocks;
    } cases[] = {
        {"a blocker blocks from anywhere", true, false, 5, true},
        {"a front blocker, attacker on the left", false, true, -1, true},
        {"a front blocker, attacker at its own x", false, true, 0, false},
        {"a front blocker, attacker on the right", false, true, 1, false},
        {"no blocker", false, false, -1, false},
    };
    TestFighter *target = Enemy({0, 0, 0});
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        target->characterInfo.isBlock = c.isBlock;
        target->characterInfo.isBlockFront = c.isBlockFront;
        // The target's x is added so that ownerX is a distance from the target. The front block
        // needs the attacker strictly to the left, since an equal x does not block.
        owner->body()->transform()->SetPosition({c.ownerX + target->GetPosition().x, 0, 0});
        EXPECT_EQ(attack->IsHitOnBlock(*target), c.blocks);
    }
}

TEST_F(BaseAttackTest, TheCopyOfTheOwnersBlockIsTakenAtLaunch) {
    TestFighter *victim = Enemy({1, 0, 0});
    // The attack was armed in SetUp, before this change. Had Hurt read the owner's current attack
    // of 99, the damage would not be 30.
    owner->fightData.setAttr(AttributeType::PHYSICS_AP, 99);
    owner->fightData.refreshFightPerData();
    int64_t before = victim->fightData.hp;
    EXPECT_EQ(attack->Hurt(*victim, nullptr, nullptr, 1.0f), 30) << "the owner's attack when the attack launched";
    EXPECT_EQ(victim->fightData.hp, before - 30);
    // Gone, the owner no longer gets credit; the attack still hits with its copy.
    a.b().engine().scene().Destroy(owner->gameObject());
    // A frame passes after the destruction, so the second Hurt runs with the owner gone and has to
    // rely on the copy.
    a.b().Frame();
    EXPECT_EQ(attack->Hurt(*victim, nullptr, nullptr, 1.0f), 30);
}

} // namespace
