#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/Main.h"
#include "battle/entity/CrystalEntity.h"
#include "battle/entity/EnemyEntity.h"
#include "battle/entity/PlayerEntity.h"
#include "core/ResourceManager.h"
#include "data/EnemyLevelPropertyConfig.h"
#include "engine/core/Handle.h"
#include "support/KindFixture.h"

namespace {

std::vector<std::pair<int, std::string>> ShippedKinds() {
    // The tables load with the game.
    test::KindBattle boot;
    std::vector<std::pair<int, std::string>> kinds;
    for (const auto &[type, row] : EnemyLevelPropertyConfig::propertyDic)
        kinds.emplace_back(type, row->path);
    return kinds;
}

// The battle fixture keeps enemies still; this one thinks with its shipped tree.
EnemyEntity *ThinkingEnemy(test::KindBattle &kb, int type, const std::string &path, const engine::Vector3 &at) {
    Main::GetResourceManager()->RemoveAsset("AI/enemy/" + path.substr(path.rfind('/') + 1));
    EnemyEntity::KindFields fields;
    fields.type = type;
    return kb.Enemy(at, fields);
}

// Every shipped enemy kind, on its own tree and its own skills, walks in from the right edge and
// strikes an undefended crystal: each kind's trees, skills and effect bodies work together.
TEST(EnemyKindsSceneTest, EveryKindWalksInAndStrikesTheCrystal) {
    std::vector<std::pair<int, std::string>> kinds = ShippedKinds();
    ASSERT_EQ(kinds.size(), 30u);
    for (const auto &[type, path] : kinds) {
        SCOPED_TRACE("enemy type " + std::to_string(type) + " (" + path + ")");
        test::KindBattle kb;
        CrystalEntity *crystal = kb.Crystal({-6.0f, 0.0f, 0});
        ASSERT_NE(crystal, nullptr);
        kb.b().Frame(2);
        const int64_t full = crystal->fightData.hp;
        ASSERT_NE(ThinkingEnemy(kb, type, path, {8.0f, 0.0f, 0}), nullptr);
        for (int second = 0; second < 60 && crystal->fightData.hp == full; ++second)
            kb.b().Seconds(1.0f);
        EXPECT_LT(crystal->fightData.hp, full);
    }
}

// Right of the line where it can be struck, a kind with a defender and the crystal already in its
// reach still walks in: one that stood there fighting could never be hit back, and its battle
// would never end.
TEST(EnemyKindsSceneTest, NoKindStopsToFightWhereItCannotBeStruck) {
    std::vector<std::pair<int, std::string>> kinds = ShippedKinds();
    ASSERT_EQ(kinds.size(), 30u);
    for (const auto &[type, path] : kinds) {
        SCOPED_TRACE("enemy type " + std::to_string(type) + " (" + path + ")");
        test::KindBattle kb;
        ASSERT_NE(kb.Crystal({3.5f, 0.0f, 0}), nullptr);
        ASSERT_NE(kb.Hero({8.4f, 0.0f, 0}), nullptr);
        kb.b().Frame(2);
        engine::Handle<CharacterEntity> enemy(ThinkingEnemy(kb, type, path, {9.6f, 0.0f, 0}));
        ASSERT_NE(enemy.Get(), nullptr);
        for (int frame = 0; frame < 8 * 60 && enemy.Get() && !enemy.Get()->CanBeAttack(); ++frame)
            kb.b().Frame();
        ASSERT_NE(enemy.Get(), nullptr);
        EXPECT_TRUE(enemy.Get()->CanBeAttack()) << "stopped at x " << enemy.Get()->GetPosition().x;
    }
}

} // namespace
