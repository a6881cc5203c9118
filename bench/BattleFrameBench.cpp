// One headless battle frame: a round of 30 enemies against a full team (the crystal, the hero
// and four guards on their slots), the whole game loop stepped at 1/60 s as `quillon --headless`
// steps it (nothing drawn). Goal: at most 55 us per frame on one core.
#include <benchmark/benchmark.h>

#include "app/BattleLauncher.h"
#include "app/GameApplication.h"
#include "app/Main.h"
#include "battle/entity/SlotEntity.h"
#include "battle/manager/EnemyTeamManager.h"
#include "battle/manager/EntityManager.h"
#include "battle/manager/SelfTeamManager.h"
#include "data/EnemyModel.h"
#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Presentation.h"
#include "progress/LevelManager.h"

namespace {

void BM_BattleFrame(benchmark::State &state) {
    engine::Log::SetStderrEnabled(false);
    engine::EngineOptions options;
    options.assetRoot = QUILLON_DEFAULT_ASSET_DIR;
    options.inMemorySettings = true;
    options.headless = true;
    options.seed = 7;
    {
        engine::Engine engine(options);
        engine::InstallPresentation(engine, engine::PresentationOptions{});
        GameApplication::RegisterComponents(engine);
        Main::CreateManagers(engine);
        GameApplication::LoadScene(engine, "English");
        engine.Step(1.0f / 60.0f);
        BattleLauncher::SetUpBattle(3, 0);
        // One round of 30 (or none, to tell the team's share from the enemies'), all at once.
        LevelModel level;
        level.levelID = 3;
        RoundModel round;
        for (int i = 0; i < state.range(0); ++i) {
            EnemyModel enemy;
            enemy.enemyType = 1 + i % 3;
            enemy.birthPositionY = static_cast<float>(i % 10) * 10.0f;
            enemy.birthPositionDeltaX = static_cast<float>(i / 10) * 1.5f + 2.0f;
            round.enemyList.push_back(enemy);
        }
        level.roundList.push_back(round);
        EnemyTeamManager::currentLevelModel = level;
        EnemyTeamManager::hasLevelModel = true;
        for (int i = 0; i < 10 && !BattleLauncher::LoadsDone(); ++i)
            engine.Step(1.0f / 60.0f);
        Main::GetEnemyTeamManager()->StartGame();
        for (const auto &slot : std::vector(Main::GetSelfTeamManager()->slotList))
            if (SlotEntity *s = slot.Get(); s && !s->guardTypeList.empty())
                s->TurnTo(s->guardTypeList.front());
        for (int i = 0; i < 120; ++i)
            engine.Step(1.0f / 60.0f);
        for (auto _ : state)
            engine.Step(1.0f / 60.0f);
        state.counters["entities"] = static_cast<double>(Main::GetEntityManager()->count());
        state.counters["enemies"] = static_cast<double>(Main::GetEnemyTeamManager()->enemyList.size());
        engine.scene().Clear();
        Main::DestroyManagers();
    }
    engine::Log::SetStderrEnabled(true);
}
BENCHMARK(BM_BattleFrame)->Arg(30)->Arg(0)->Unit(benchmark::kMicrosecond);

} // namespace
