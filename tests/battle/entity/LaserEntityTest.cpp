/*
 * Checks lasers by the line they draw and by the damage and freeze they put on their victims. The
 * strike happens within the spawn, so hit points, struck list and line are read straight after it
 * with no frame run. Each freeze is held under the laser's own reason and lasts for the pause,
 * after which the laser entity goes and its victims move again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <vector>

#include "battle/skill/LaserController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"
#include "support/AttackFixture.h"

namespace {

using test::AttackBattle;
using test::TestFighter;

constexpr int kHit = 30;

// Returns a copy of the line's points, or an empty list when the body has no line renderer, so
// callers that read the first point check for emptiness before.
std::vector<engine::Vector3> Points(LaserEntity *laser) {
    engine::LineRenderer *line = laser->body()->GetComponentInChildren<engine::LineRenderer>();
    return line ? line->positions : std::vector<engine::Vector3>{};
}

// The target count is an upper limit: asking for 5 with three eligible opponents strikes three.
// The pause is in seconds and sets how long the victims stay frozen.
std::shared_ptr<LaserSkillEventModel> Chain(int targetCount, float pause) {
    auto event = std::make_shared<LaserSkillEventModel>();
    event->targetCount = targetCount;
    event->pauseDuration = pause;
    event->hitPercent = 1.0f;
    return event;
}

TEST(LaserEntityTest, TheChainRunsInAxisAlignedLegsFromTheBody) {
    AttackBattle a;
    TestFighter *owner = a.Own({-6, 0, 0});
    // Nobody to strike: the line is drawn by hand below.
    LaserEntity *laser = a.SpawnLaser(owner, Chain(0, 5), {0, 0, 0});
    ASSERT_NE(laser, nullptr);
    laser->DrawLine({{2, 1, 0}, {5, 1, 0}, {5, 4, 0}});
    // Each leg runs along x first, then y. From (0, 0) to (2, 1) that needs a corner at (2, 0);
    // the next two targets share y = 1 and then x = 5 with the point before, so they add no
    // corner. Three targets give five points.
    std::vector<engine::Vector3> expected = {{0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {5, 1, 0}, {5, 4, 0}};
    EXPECT_EQ(Points(laser), expected);
    // Drawn from the body, wherever the holder is.
    laser->body()->transform()->SetPosition({1, -1, 0});
    laser->DrawLine({{3, 2, 0}});
    // The old points are replaced, not extended: from (1, -1) to (3, 2) the corner lies at (3,
    // -1).
    expected = {{1, -1, 0}, {3, -1, 0}, {3, 2, 0}};
    EXPECT_EQ(Points(laser), expected) << "a new chain starts from two points";
}

TEST(LaserEntityTest, ItStrikesTheCastersOpponentsFreezesThemAndReleasesThemAfterThePause) {
    // Both sides run the same scene, so choosing victims must depend on the caster's side and not
    // on a fixed team.
    for (bool enemyCaster : {false, true}) {
        SCOPED_TRACE(enemyCaster ? "an enemy's laser" : "a player's laser");
        AttackBattle a;
        TestFighter *caster = enemyCaster ? a.Enemy({6, 0, 0}) : a.Own({-6, 0, 0});
        std::vector<TestFighter *> opponents, friends;
        for (int i = 0; i < 3; ++i) {
            engine::Vector3 at(static_cast<float>(i), static_cast<float>(i % 2), 0);
            opponents.push_back(enemyCaster ? a.Own(at) : a.Enemy(at));
            friends.push_back(enemyCaster ? a.Enemy(at + engine::Vector3(0, 3, 0))
                                          : a.Own(at + engine::Vector3(0, 3, 0)));
        }
        TestFighter *untouchable = enemyCaster ? a.Own({4, 0, 0}) : a.Enemy({4, 0, 0});
        // The chain still has room for this one, with a count of 5 and three others struck, so
        // only the flag can keep it out.
        untouchable->characterInfo.canBeAttack = false;
        LaserEntity *laser = a.SpawnLaser(caster, Chain(5, 1.0f), {-2, 1, 0});
        ASSERT_NE(laser, nullptr);
        int64_t id = laser->id();
        // A set ignores the order of the chain. A victim struck twice would not show here, but its
        // hit points would be 40 instead of 70.
        std::set<CharacterEntity *> struck;
        for (const auto &h : laser->struckList())
            struck.insert(h.Get());
        EXPECT_EQ(struck, std::set<CharacterEntity *>(opponents.begin(), opponents.end()));
        for (TestFighter *o : opponents) {
            EXPECT_EQ(o->fightData.hp, 100 - kHit);
            EXPECT_TRUE(o->IsFrozenBy(laser->freezeReason()));
        }
        for (TestFighter *f : friends)
            EXPECT_EQ(f->fightData.hp, 100);
        std::vector<engine::Vector3> line = Points(laser);
        ASSERT_FALSE(line.empty());
        EXPECT_EQ(line.front(), engine::Vector3(-2, 1, 0)) << "from the laser's body";
        for (TestFighter *o : opponents)
            EXPECT_NE(std::find(line.begin(), line.end(), AttackBattle::Bosom(*o)), line.end());

        // A spotlight's release during the pause leaves the laser's freeze; a victim destroyed
        // meanwhile is skipped.
        opponents[0]->SetDark();
        opponents[0]->SetBright();
        EXPECT_TRUE(opponents[0]->isStop());
        a.b().engine().scene().Destroy(opponents[2]->gameObject());
        // 0.9 s and then 0.2 s more bracket the 1.0 s pause: still frozen at 0.9, released by 1.1.
        // The laser is gone by then, so it is looked up by the id saved earlier.
        a.b().Seconds(0.9f);
        EXPECT_TRUE(opponents[1]->isStop());
        a.b().Seconds(0.2f);
        EXPECT_EQ(a.entities().Find(id), nullptr);
        EXPECT_FALSE(opponents[0]->isStop());
        EXPECT_FALSE(opponents[1]->isStop());
    }
}

TEST(LaserEntityTest, TwoLasersOnOneVictimEachLiftOnlyTheirOwnFreeze) {
    AttackBattle a;
    TestFighter *caster = a.Own({-6, 0, 0});
    TestFighter *victim = a.Enemy({0, 0, 0}, [](TestFighter &t) { t.hitPoints = 1000; });
    ASSERT_NE(a.SpawnLaser(caster, Chain(1, 0.5f), {-2, 0, 0}), nullptr);
    ASSERT_NE(a.SpawnLaser(caster, Chain(1, 1.5f), {-2, 0, 0}), nullptr);
    // At 1.0 s the 0.5 s laser has let go and the 1.5 s one has not. If a release cleared every
    // freeze, the victim would already be moving here; at 1.6 s both are over.
    a.b().Seconds(1.0f);
    EXPECT_TRUE(victim->isStop()) << "the second laser still holds it";
    a.b().Seconds(0.6f);
    EXPECT_FALSE(victim->isStop());
}

} // namespace
