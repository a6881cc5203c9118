/*
 * Builds a repeatable crowd for benchmarks: one body template is loaded and cached, then fighters
 * are spawned from it at seeded random spots and entered in their side's list. The spawn callback
 * marks the side, and LoadFinish turns that mark into the fighter's real state.
 */
#include "BenchField.h"

#include "app/Main.h"
#include "battle/manager/EnemyTeamManager.h"
#include "battle/manager/EntityManager.h"
#include "battle/manager/SelfTeamManager.h"
#include "core/ResourceManager.h"
#include "data/BaseShapeInfo.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/Template.h"
#include "engine/core/Random.h"
#include "engine/runtime/Engine.h"

namespace bench {

namespace {

constexpr const char *kBody = "Character/Enemy/goblin_scout";

} // namespace

void BenchFighter::LoadFinish() {
    CharacterEntity::LoadFinish();
    isEnemy = enemySide;
    shapeData = std::make_unique<BaseShapeInfo>();
    fightData.SetHitPoints(100, 100);
}

BenchField::BenchField() {
    // Cached under the path every model below names.
    Main::GetResourceManager()->AddAsset(kBody, _game.engine().assets().Load<engine::Template>(kBody));
    engine::Random random(11);
    EntityManager &entities = *Main::GetEntityManager();
    for (int i = 0; i < 2 * kPerSide; ++i) {
        bool enemy = i >= kPerSide;
        EntityModel model;
        model.id = entities.CreateID();
        model.path = kBody;
        // Braces evaluate left to right, so each fighter draws x, then y. An extra draw would
        // shift every later position.
        model.position = {enemy ? random.Range(0.0f, 8.5f) : random.Range(-8.5f, 0.0f), random.Range(-4.5f, 4.5f), 0};
        auto *f = entities.OnSpawn<BenchFighter>(std::move(model), [enemy](BenchFighter &b) { b.enemySide = enemy; });
        fighters.push_back(f);
        if (enemy)
            Main::GetEnemyTeamManager()->enemyList.emplace_back(f);
        else
            Main::GetSelfTeamManager()->AddItem(f);
    }
}

} // namespace bench
