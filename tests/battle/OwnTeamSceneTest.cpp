// The shipped own careers on their shipped trees and skills against enemy dummies: every career
// casts its normal attack, its special skill and both skill-bar skills on its own and hurts the
// enemies, with no error; the whole team mid-fight is the committed battle screenshot.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "app/Main.h"
#include "battle/entity/CrystalEntity.h"
#include "battle/entity/EnemyEntity.h"
#include "battle/entity/GuardEntity.h"
#include "battle/entity/MissileEntity.h"
#include "battle/entity/PlayerEntity.h"
#include "battle/manager/SelfTeamManager.h"
#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/RenderSystem.h"
#include "engine/runtime/Engine.h"
#include "support/KindFixture.h"
#include "support/SkillFixture.h"

namespace {

constexpr const char *kEnemyBody = "Character/Enemy/goblin_spearman";

struct Career {
    const char *slug;
    int type;
    // Another skill the career's casts bring in (the summoned wolf's bite).
    int alsoCast = 0;
};

const Career kCareers[] = {
    {"pc", 100},        {"pc_dilong", 101},    {"pc_tianlong", 102},       {"shooter", 200},
    {"sniper", 201},    {"master", 300},       {"zhaohuanshi", 301, 3019}, {"lieren", 400},
    {"longqishi", 401}, {"yuanguwuling", 500}, {"qilongfashi", 501},
};

std::string BodyOf(const Career &c) {
    return std::string("Character/Own/") + c.slug;
}

// One defender of the career, spawned as its kind does it: a hero, or a guard on the back line.
CharacterEntity *Defender(test::KindBattle &kb, const Career &c, const engine::Vector3 &at) {
    test::BattleFixture &b = kb.b();
    if (c.type < 200)
        return b.Spawn<PlayerEntity>(BodyOf(c), at, [&c](PlayerEntity &p) { p.type = c.type; });
    auto *guard = b.Spawn<GuardEntity>(BodyOf(c), at, [&c](GuardEntity &g) { g.type = c.type; });
    if (guard)
        b.team().AddBack(guard);
    return guard;
}

// Sturdy goblins standing in the field; their body is cached without tree or skills.
// Held by handle: a career may kill and clear one before the test looks.
std::vector<engine::Handle<EnemyEntity>> Dummies(test::KindBattle &kb, int count, float x) {
    kb.b().Cache(kEnemyBody);
    std::vector<engine::Handle<EnemyEntity>> enemies;
    for (int i = 0; i < count; ++i) {
        EnemyEntity::KindFields fields;
        fields.type = 2;
        float row = static_cast<float>(i % 4);
        if (EnemyEntity *e = kb.Enemy({x + 0.7f * static_cast<float>(i / 4), -2.1f + 1.4f * row, 0}, fields))
            enemies.emplace_back(e);
    }
    return enemies;
}

// A dummy already cleared away died, and counts as hurt.
int64_t HitPointsLost(const std::vector<engine::Handle<EnemyEntity>> &enemies) {
    int64_t lost = 0;
    for (const engine::Handle<EnemyEntity> &handle : enemies) {
        if (EnemyEntity *e = handle.Get())
            lost += e->fightData.maxHP - std::max<int64_t>(e->fightData.hp, 0);
        else
            lost += 1;
    }
    return lost;
}

TEST(OwnTeamSceneTest, EveryCareerCastsAllItsSkillsOnItsOwnTreeAndHurtsTheEnemies) {
    for (const Career &c : kCareers) {
        SCOPED_TRACE(c.slug);
        test::KindBattle kb(4, true, 5);
        test::CooldownRecorder casts;
        engine::LogCapture log;
        CrystalEntity *crystal = kb.Crystal({-7.0f, 0, 0});
        ASSERT_NE(crystal, nullptr);
        CharacterEntity *defender =
            Defender(kb, c, c.type < 200 ? engine::Vector3{-1.0f, 0, 0} : engine::Vector3{-4.5f, 0, 0});
        ASSERT_NE(defender, nullptr);
        std::vector<engine::Handle<EnemyEntity>> enemies = Dummies(kb, 8, 3.0f);
        ASSERT_EQ(enemies.size(), 8u);
        kb.b().Seconds(16.0f);

        std::set<int> cast;
        for (const auto &[id, cd] : casts.sent)
            cast.insert(id);
        for (int id : {c.type * 10, c.type * 10 + 1, c.type * 10 + 2, c.type * 10 + 3})
            EXPECT_TRUE(cast.count(id)) << "skill " << id << " was never cast";
        if (c.alsoCast) {
            EXPECT_TRUE(cast.count(c.alsoCast)) << "skill " << c.alsoCast << " was never cast";
        }
        EXPECT_GT(HitPointsLost(enemies), 0);
        for (const engine::LogEntry &entry : log.Entries())
            // Kept by the hero kind: its normal-skill finish writes this line.
            if (entry.level == engine::LogLevel::Error && entry.message != "111111" && entry.message != "English")
                ADD_FAILURE() << entry.message;
    }
}

// The hero and one guard of each slot against a wave of goblins, 6 s in: missiles in flight.
TEST(OwnTeamSceneTest, TheWholeTeamMidFight) {
    test::KindBattle kb(4, true, 9);
    test::BattleFixture &b = kb.b();
    ASSERT_NE(b.engine().Instantiate("Scene/Feng/background"), nullptr);
    ASSERT_NE(kb.Crystal({-7.0f, 0, 0}), nullptr);
    ASSERT_NE(Defender(kb, kCareers[0], {-1.5f, -0.4f, 0}), nullptr);
    const engine::Vector3 slots[] = {{-5.2f, -2.2f, 0}, {-3.8f, -1.0f, 0}, {-3.8f, 1.0f, 0}, {-5.2f, 2.2f, 0}};
    const int guards[] = {3, 5, 7, 10}; // shooter, master, lieren, qilongfashi
    for (int i = 0; i < 4; ++i)
        ASSERT_NE(Defender(kb, kCareers[guards[i]], slots[i]), nullptr);
    std::vector<engine::Handle<EnemyEntity>> enemies = Dummies(kb, 8, 2.5f);
    b.Seconds(6.0f);
    b.SetRendering(true);
    b.game().main()->CloseBloom();
    int flying = 0;
    for (int frame = 0; frame < 30 && flying == 0; ++frame) {
        b.Frame();
        for (BaseEntity *e : b.entities().Entities())
            flying += dynamic_cast<MissileEntity *>(e) ? 1 : 0;
    }
    engine::PixelBuffer shot = b.game().presentation().render->CaptureFrame();
    if (const char *dir = std::getenv("QUILLON_SCREENSHOT_DIR"))
        shot.SavePng(std::filesystem::path(dir) / "own_team.png");
    EXPECT_GT(flying, 0) << "no missile in flight";
    EXPECT_GT(HitPointsLost(enemies), 0);
}

} // namespace
