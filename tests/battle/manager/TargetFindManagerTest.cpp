/*
 * Checks how the shape finders turn a shape, a holder and a centre into a list of characters, and
 * how SelectTargets then cuts such a list down. Each finder takes its candidates from the side
 * named by a flag, within the holder's field of view, and tests them against the shape; no match
 * gives an empty optional instead of an empty list. The fixture places one hero and five enemies
 * whose indices, 0 to 4, are used in the expected lists.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <vector>

#include "battle/manager/TargetFindManager.h"
#include "data/HalfHalfRectangleShape.h"
#include "data/HalfRectangleShape.h"
#include "data/HitAmountsInfo.h"
#include "data/RectangleShape.h"
#include "data/RoundShape.h"
#include "data/SectorShape.h"
#include "engine/render/SpriteRenderer.h"
#include "support/AttackFixture.h"

namespace {

using test::AttackBattle;
using test::TestFighter;
using List = TargetFindManager::CharacterList;

template <class Shape> Shape Rect(float width, float length) {
    Shape s;
    s.width = width;
    s.length = length;
    return s;
}

RoundShape Round(float radius) {
    RoundShape s;
    s.radius = radius;
    return s;
}

SectorShape Sector(float halfAngle, float radius) {
    SectorShape s;
    s.halfAngle = halfAngle;
    s.radius = radius;
    return s;
}

// A hero with its bosom at the origin; enemies around it measured at their bosom sockets.
class TargetFindTest : public testing::Test {
protected:
    void SetUp() override {
        hero = a.Own({0, 0, 0});
        ASSERT_NE(hero, nullptr);
        const engine::Vector3 points[] = {{0, 0, 0}, {1, 0.5f, 0}, {-1, 0.5f, 0}, {0, 3, 0}, {3.5f, 0, 0}};
        // The order of the points fixes the indices used by Enemies. A failed assertion here ends
        // SetUp, and the test body is then not run.
        for (const engine::Vector3 &p : points) {
            enemies.push_back(a.Enemy(p));
            ASSERT_NE(enemies.back(), nullptr);
        }
    }
    // Builds an expected list from indices; finders return enemies in spawn order, so indices are
    // given rising.
    List Enemies(std::initializer_list<int> indices) {
        List out;
        for (int i : indices)
            out.push_back(enemies[i]);
        return out;
    }

    AttackBattle a;
    TestFighter *hero = nullptr;
    // At the centre, ahead and up, behind and up, 3 above, far ahead.
    std::vector<TestFighter *> enemies;
    // Left at its defaults, with which the finders return everyone they found.
    HitAmountsInfo all;
};

TEST_F(TargetFindTest, FindersMeasurePointCandidatesInTheBattlefieldPlane) {
    // The centre is passed in by the caller. It equals the hero's bosom here, so enemy 0 lies
    // exactly on it: the round shape keeps that enemy, the other shapes leave it out.
    const engine::Vector3 c = AttackBattle::Bosom(*hero);
    using Finder = std::function<std::optional<List>()>;
    // Find is stored as a function and runs in the loop, after flipX has been set for its case.
    // Enemies 1 and 2 lie about 26.6 degrees off the x axis, since 0.5 / 1 is the tangent, so they
    // fit half angles of both 45 and 30. An angle of 270 points the sector along -x without a
    // flip. Enemy 4, at 3.5, fits the sector radius of 4 but not the length of 2.
    struct Case {
        const char *name;
        bool flipped;
        Finder find;
        List expected;
    } cases[] = {
        {"round: the centre and the two beside it, not the one 3 above", false,
         [&] { return TargetFindManager::FindTargetInRound(Round(2), hero, true, c, all); }, Enemies({0, 1, 2})},
        {"half-half rectangle: ahead and off the axis only", false,
         [&] {
             return TargetFindManager::FindTargetInHalfHalfRectangle(Rect<HalfHalfRectangleShape>(1, 2), hero, true, c,
                                                                     0, all);
         },
         Enemies({1})},
        {"half rectangle: both ways, off the axis", false,
         [&] {
             return TargetFindManager::FindTargetInHalfRectangle(Rect<HalfRectangleShape>(1, 2), hero, true, c, 0, all);
         },
         Enemies({1, 2})},
        {"rectangle: the centre's value 0 is not kept", false,
         [&] { return TargetFindManager::FindTargetInRectangle(Rect<RectangleShape>(1, 2), hero, true, c, 0, all); },
         Enemies({1, 2})},
        {"sector: along +x", false,
         [&] { return TargetFindManager::FindTargetInSector(Sector(45, 4), hero, true, c, 0, all); }, Enemies({1, 4})},
        {"sector of a flipped holder: along -x", true,
         [&] { return TargetFindManager::FindTargetInSector(Sector(45, 4), hero, true, c, 0, all); }, Enemies({2})},
        {"half-half rectangle of a flipped holder", true,
         [&] {
             return TargetFindManager::FindTargetInHalfHalfRectangle(Rect<HalfHalfRectangleShape>(1, 2), hero, true, c,
                                                                     0, all);
         },
         Enemies({2})},
        {"a turned holder keeps its angle", false,
         [&] { return TargetFindManager::FindTargetInSector(Sector(30, 4), hero, true, c, 270.0f, all); },
         Enemies({2})},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        // Set for each case, also to false, so that a flip does not carry over into the next one.
        hero->spriteRenderer->flipX = k.flipped;
        std::optional<List> found = k.find();
        ASSERT_TRUE(found.has_value());
        EXPECT_EQ(*found, k.expected);
    }
}

TEST_F(TargetFindTest, NothingQualifyingGivesNoListAndTheFieldOfViewBoundsTheCandidates) {
    RectangleShape far = Rect<RectangleShape>(1, 1);
    // The centre is far from everyone, so candidates exist but none lies in the shape.
    EXPECT_FALSE(TargetFindManager::FindTargetInRectangle(far, hero, true, {50, 50, 0}, 0, all).has_value());
    hero->fieldOfView = 2;
    // A radius of 10 covers all five enemies, so what removes 3 and 4 is the field of view and not
    // the shape.
    std::optional<List> found = TargetFindManager::FindTargetInRound(Round(10), hero, true, {0, 0, 0}, all);
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(*found, Enemies({0, 1, 2})) << "3 above and 3.5 ahead lie outside the square of 2";
    // A record of another shape finds nothing.
    EXPECT_FALSE(TargetFindManager::FindTargetInRound(Sector(10, 4), hero, true, {0, 0, 0}, all).has_value());
}

TEST_F(TargetFindTest, AFriendHalfRectangleHaloFindsTheGuardBesideTheHeroNotTheOneAbove) {
    TestFighter *beside = a.Own({1, 0.3f, 0});
    TestFighter *above = a.Own({0, 3, 0});
    ASSERT_NE(beside, nullptr);
    ASSERT_NE(above, nullptr);
    HalfRectangleShape halo = Rect<HalfRectangleShape>(1, 2);
    // The plain pass has to come first, because the shapes given in the second pass stay on the
    // guards.
    for (bool round : {false, true}) {
        SCOPED_TRACE(round ? "round candidates" : "point candidates");
        if (round)
            for (TestFighter *guard : {beside, above}) {
                auto shape = std::make_unique<RoundShape>();
                // Even with this radius the guard above reaches down only to 3 - 0.3 = 2.7, still
                // clear of a rectangle of width 1.
                shape->radius = 0.3f;
                guard->shapeData = std::move(shape);
            }
        std::optional<List> found =
            TargetFindManager::FindTargetInHalfRectangle(halo, hero, false, AttackBattle::Bosom(*hero), 0, all);
        ASSERT_TRUE(found.has_value());
        // The hero belongs to the searched side as well but is not in his own result.
        EXPECT_EQ(*found, List{beside});
    }
}

TEST_F(TargetFindTest, SelectionRules) {
    std::vector<TargetItem> items = {{enemies[0], 3}, {enemies[1], 1}, {enemies[2], 2}};
    HitAmountsInfo random;
    random.attackAmountsType = AttackAmountsType::random;
    // Asking for more than there are gives each character once: 5 out of 3 yields 3, and the set
    // below would be smaller if one were drawn twice.
    random.numbers = 5;
    List drawn = TargetFindManager::SelectTargets(items, random);
    EXPECT_EQ(drawn.size(), 3u);
    EXPECT_EQ(std::set<CharacterEntity *>(drawn.begin(), drawn.end()).size(), 3u) << "no character twice";
    HitAmountsInfo nearest;
    nearest.attackAmountsType = AttackAmountsType::nearest;
    nearest.numbers = 2;
    List two = TargetFindManager::SelectTargets(items, nearest);
    // Distances 1 and 2 win over 3. Comparing sets leaves the order of the two open.
    EXPECT_EQ(std::set<CharacterEntity *>(two.begin(), two.end()),
              (std::set<CharacterEntity *>{enemies[1], enemies[2]}));
    nearest.numbers = 0;
    EXPECT_TRUE(TargetFindManager::SelectTargets(items, nearest).empty());
}

} // namespace
