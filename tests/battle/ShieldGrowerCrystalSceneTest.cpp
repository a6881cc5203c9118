// The shipped shield units, growers and crystals in a battle: a shield stops what strikes it from
// the front and the unit still falls to hits from behind; a badly hurt grower swells once, with
// its clip, its bigger body and its buff; the crystal strikes back at a near enemy, and a second
// hit in the same frame logs nothing at error level.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Main.h"
#include "battle/ai/AIController.h"
#include "battle/buff/BuffController.h"
#include "battle/entity/CrystalEntity.h"
#include "battle/entity/EnemyEntity.h"
#include "battle/entity/PlayerEntity.h"
#include "battle/skill/SkillController.h"
#include "battle/skill/SkillObject.h"
#include "core/ResourceManager.h"
#include "data/EnemyLevelPropertyConfig.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "support/KindFixture.h"

namespace {

constexpr int kHeroAttack = 1000;
constexpr int kGrownBuff = 40008;
constexpr int kCrystalCounter = 9000;

int SkillOf(int type, int slot) {
    return 60000 + type * 100 + slot;
}

bool ErrorFree(const engine::LogCapture &log) {
    for (const engine::LogEntry &entry : log.Entries())
        if (entry.level == engine::LogLevel::Error)
            return false;
    return true;
}

// A hero that swings only when told; made strong, it fells a unit of any chapter in a few swings.
PlayerEntity *StillHero(test::KindBattle &kb, const engine::Vector3 &at) {
    PlayerEntity *hero = kb.Hero(at);
    if (!hero)
        return nullptr;
    if (hero->aiController)
        hero->aiController->StopAI();
    return hero;
}

void Strong(PlayerEntity &hero) {
    hero.fightData.setAttr(AttributeType::PHYSICS_AP, 5000);
    hero.fightData.refreshFightPerData();
}

// The hero's swing from where it stands; 1 s lets its cooldown run out.
void Swing(test::KindBattle &kb, PlayerEntity &hero, CharacterEntity &target) {
    hero.target = engine::Handle<CharacterEntity>(&target);
    hero.PlaySkill(kHeroAttack, false);
    kb.b().Seconds(1.0f);
}

TEST(ShieldGrowerCrystalSceneTest, AShieldStopsFrontalHitsAndItsUnitFallsToHitsFromBehind) {
    for (int type : {5, 19, 30, 40}) {
        SCOPED_TRACE("shield unit " + std::to_string(type));
        test::KindBattle kb;
        EnemyEntity::KindFields fields;
        fields.type = type;
        engine::Handle<CharacterEntity> unit(kb.Enemy({0.0f, 0.0f, 0}, fields));
        ASSERT_NE(unit.Get(), nullptr);
        PlayerEntity *hero = StillHero(kb, {-1.2f, 0.0f, 0});
        ASSERT_NE(hero, nullptr);
        kb.b().Frame(2);
        Strong(*hero);
        ASSERT_TRUE(unit.Get()->characterInfo.isBlockFront);
        const int64_t full = unit.Get()->fightData.hp;

        engine::LogCapture log;
        Swing(kb, *hero, *unit.Get());
        EXPECT_EQ(unit.Get()->fightData.hp, full) << "struck from the front";

        // Behind it the shield does not help.
        hero->body()->transform()->SetPosition({1.2f, 0.0f, 0});
        int swings = 0;
        for (; swings < 40 && unit.Get() && unit.Get()->fightData.hp > 0; ++swings)
            Swing(kb, *hero, *unit.Get());
        EXPECT_TRUE(!unit.Get() || unit.Get()->fightData.hp <= 0) << "still standing after " << swings << " swings";
        EXPECT_TRUE(ErrorFree(log)) << log.Dump();
    }
}

// The block skill is what a blocked hit casts: a hit from the front starts it, one from behind not.
TEST(ShieldGrowerCrystalSceneTest, ABlockedHitCastsTheBlockSkill) {
    struct Row {
        const char *name;
        float heroX;
        bool blocked;
    } rows[] = {{"from the front", -1.2f, true}, {"from behind", 1.2f, false}};
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        test::KindBattle kb;
        EnemyEntity::KindFields fields;
        fields.type = 5;
        EnemyEntity *unit = kb.Enemy({0.0f, 0.0f, 0}, fields);
        ASSERT_NE(unit, nullptr);
        PlayerEntity *hero = StillHero(kb, {row.heroX, 0.0f, 0});
        ASSERT_NE(hero, nullptr);
        kb.b().Frame(2);
        const int64_t full = unit->fightData.hp;
        hero->target = engine::Handle<CharacterEntity>(unit);
        hero->PlaySkill(kHeroAttack, false);
        bool cast = false;
        for (int frame = 0; frame < 60 && !cast; ++frame) {
            kb.b().Frame();
            SkillObject *block = unit->skillController->Find(SkillOf(5, 6));
            ASSERT_NE(block, nullptr);
            cast = block->isInCD;
        }
        kb.b().Seconds(0.5f);
        EXPECT_EQ(cast, row.blocked);
        EXPECT_EQ(unit->fightData.hp == full, row.blocked);
    }
}

TEST(ShieldGrowerCrystalSceneTest, ABadlyHurtGrowerSwellsOnce) {
    struct Row {
        const char *name;
        int type;
        float health; // share of its hit points
        bool grows;
    } rows[] = {{"ember imp at 40%", 16, 0.4f, true},
                {"mud golem at 40%", 37, 0.4f, true},
                {"ember imp at 70%", 16, 0.7f, false}};
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        test::KindBattle kb;
        const EnemyLevelPropertyConfig *kind = EnemyEntity::RowFor(row.type, "the test");
        ASSERT_NE(kind, nullptr);
        // It thinks with its shipped tree.
        Main::GetResourceManager()->RemoveAsset("AI/enemy/" + kind->path.substr(kind->path.rfind('/') + 1));
        EnemyEntity::KindFields fields;
        fields.type = row.type;
        EnemyEntity *grower = kb.Enemy({6.0f, 0.0f, 0}, fields);
        ASSERT_NE(grower, nullptr);
        kb.b().Frame(2);
        ASSERT_NE(grower->body(), nullptr);
        engine::Transform *figure =
            grower->body()->transform()->childCount() > 0 ? grower->body()->transform()->GetChild(0) : nullptr;
        ASSERT_NE(figure, nullptr);
        const engine::Vector3 before = figure->localScale();
        grower->fightData.hp = static_cast<int64_t>(static_cast<float>(grower->fightData.maxHP) * row.health);

        engine::LogCapture log;
        engine::Animator *animator = grower->body()->GetComponentInChildren<engine::Animator>(true);
        ASSERT_NE(animator, nullptr);
        bool swelling = false;
        for (int frame = 0; frame < 3 * 60 && !swelling; ++frame) {
            kb.b().Frame();
            swelling = animator->currentClipName() == "skill2";
        }
        EXPECT_EQ(swelling, row.grows);
        kb.b().Seconds(1.5f);
        const engine::Vector3 after = figure->localScale();
        EXPECT_NEAR(after.x, before.x * (row.grows ? 1.35f : 1.0f), 1e-4f);
        EXPECT_NEAR(after.y, before.y * (row.grows ? 1.35f : 1.0f), 1e-4f);
        EXPECT_EQ(grower->buffController->FindRunning(kGrownBuff) != nullptr, row.grows);
        EXPECT_NE(animator->currentClipName(), "skill2") << "back to its own clips";
        // Once a life: it stays at its grown size.
        kb.b().Seconds(2.0f);
        EXPECT_NEAR(figure->localScale().x, after.x, 1e-4f);
        EXPECT_TRUE(ErrorFree(log)) << log.Dump();
    }
}

TEST(ShieldGrowerCrystalSceneTest, TheCrystalStrikesBackAtANearEnemyEvenWithTwoHitsInAFrame) {
    struct Row {
        const char *name;
        float enemyX;
        int hitsInTheFrame;
        bool counter;
    } rows[] = {{"one hit from near", -4.8f, 1, true},
                {"two hits from near in one frame", -4.8f, 2, true},
                {"a hit from the right half", 0.5f, 1, false}};
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        test::KindBattle kb;
        CrystalEntity *crystal = kb.Crystal({-6.0f, 0.0f, 0});
        ASSERT_NE(crystal, nullptr);
        EnemyEntity::KindFields fields;
        fields.type = 1;
        EnemyEntity *enemy = kb.Enemy({row.enemyX, 0.0f, 0}, fields);
        ASSERT_NE(enemy, nullptr);
        kb.b().Frame(2);
        ASSERT_NE(crystal->skillController, nullptr);
        ASSERT_EQ(crystal->skillController->GetSkillID(0), kCrystalCounter);
        const int64_t full = enemy->fightData.hp;

        engine::LogCapture log;
        for (int hit = 0; hit < row.hitsInTheFrame; ++hit)
            crystal->BeatenBackClient(enemy->fightData, enemy, nullptr, nullptr, 0.1f);
        kb.b().Seconds(0.5f);
        EXPECT_EQ(enemy->fightData.hp < full, row.counter);
        EXPECT_TRUE(ErrorFree(log)) << log.Dump();

        // Freed at the crystal's next frame: the next hit is struck back again.
        const int64_t now = enemy->fightData.hp;
        crystal->BeatenBackClient(enemy->fightData, enemy, nullptr, nullptr, 0.1f);
        kb.b().Seconds(0.5f);
        EXPECT_EQ(enemy->fightData.hp < now, row.counter);
    }
}

} // namespace
