// One headless battle frame: a round of 30 enemies against a full team (the crystal, the hero
// and four guards on their slots), the whole game loop stepped at 1/60 s as `quillon --headless`
// steps it (nothing drawn). Goal: at most 55 us per frame on one core.
//   BM_FightingCharacters200: 200 characters of the shipped content fighting at once (100 enemies
//     of every chapter's common kinds against the team and 95 tamed enemies), each with its skills,
//     buffs, bar and tree. Goal: at most 1 ms of logic per frame on one core.
#include <benchmark/benchmark.h>

#include "app/BattleLauncher.h"
#include "app/GameApplication.h"
#include "app/GlobalUIVariables.h"
#include "app/Main.h"
#include "app/NotificationData.h"
#include "app/NotificationManager.h"
#include "battle/buff/BuffController.h"
#include "battle/entity/CharacterEntity.h"
#include "battle/entity/SlotEntity.h"
#include "battle/entity/XunhuaEntity.h"
#include "battle/manager/EnemyTeamManager.h"
#include "battle/manager/EntityManager.h"
#include "battle/manager/SelfTeamManager.h"
#include "data/EnemyLevelPropertyConfig.h"
#include "data/EnemyModel.h"
#include "effects/JinbiCom.h"
#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Presentation.h"
#include "progress/LevelManager.h"
#include "ui/framework/UIManager.h"
#include "ui/screens/battle/ArmsControlView.h"

namespace {

constexpr int64_t kUnbreakable = 1'000'000'000;
constexpr float kStep = 1.0f / 60.0f;

void HoldOut(CharacterEntity *c) {
    if (c && c->fightData.hp < kUnbreakable)
        c->fightData.SetHitPoints(kUnbreakable, kUnbreakable);
}

// The battle of level 3 with one round of `enemies` (all at once, their kinds taken in turn from
// `kinds`) against the full team, run for two seconds.
void StartBattle(engine::Engine &engine, int enemies, const std::vector<int> &kinds = {1, 2, 3}) {
    GameApplication::RegisterComponents(engine);
    Main::CreateManagers(engine);
    engine::GameObject *scene = GameApplication::LoadScene(engine, "English");
    // As in a launched battle, the splash never starts: it would open the home map and the title
    // over the field.
    if (engine::Transform *splash = scene ? scene->transform()->Find("UIMainRoot/MainCanvas/MainView") : nullptr)
        splash->gameObject()->SetActive(false);
    engine.Step(1.0f / 60.0f);
    BattleLauncher::SetUpBattle(3, 0);
    LevelModel level;
    level.levelID = 3;
    RoundModel round;
    for (int i = 0; i < enemies; ++i) {
        EnemyModel enemy;
        enemy.enemyType = kinds[static_cast<size_t>(i) % kinds.size()];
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
    // The team kills a round within seconds, so the enemies and the crystal are made too strong to
    // fall: the timed frames see the whole round fighting.
    for (int i = 0; i < 120; ++i) {
        HoldOut(Main::GetSelfTeamManager()->shuijingEntity.Get());
        for (const auto &enemy : Main::GetEnemyTeamManager()->enemyList)
            HoldOut(enemy.Get());
        engine.Step(kStep);
    }
}

engine::EngineOptions BenchOptions() {
    engine::EngineOptions options;
    options.assetRoot = QUILLON_DEFAULT_ASSET_DIR;
    options.inMemorySettings = true;
    options.headless = true;
    options.seed = 7;
    return options;
}

void BM_BattleFrame(benchmark::State &state) {
    engine::Log::SetStderrEnabled(false);
    {
        engine::Engine engine(BenchOptions());
        engine::InstallPresentation(engine, engine::PresentationOptions{});
        StartBattle(engine, static_cast<int>(state.range(0)));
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

// Every chapter's common kinds (melee, ranged, shield, caster, burrower, elite), for both sides.
const std::vector<int> kCommonKinds = {1, 4, 5, 6, 7, 16, 18, 19, 20, 21, 27, 29, 30, 31, 32, 37, 38, 39, 41, 42};

// The tamed units of the own side, spread between the crystal and the enemies, kept alive.
void AddTamed(int count) {
    EntityManager &entities = *Main::GetEntityManager();
    engine::Vector3 crystal;
    if (CharacterEntity *c = Main::GetSelfTeamManager()->shuijingEntity.Get())
        crystal = c->GetPosition();
    for (int i = 0; i < count; ++i) {
        const EnemyLevelPropertyConfig *row =
            EnemyLevelPropertyConfig::GetConfig(kCommonKinds[static_cast<size_t>(i) % kCommonKinds.size()]);
        if (!row)
            continue;
        EntityModel model;
        model.id = entities.CreateID();
        model.path = row->path;
        model.position = crystal + engine::Vector3{2.0f + 0.6f * static_cast<float>(i % 8),
                                                   -2.5f + 0.5f * static_cast<float>(i / 8 % 11), 0.0f};
        entities.OnSpawn<XunhuaEntity>(std::move(model), [](XunhuaEntity &x) { x.duration = XunhuaEntity::kEndless; });
    }
}

void BM_FightingCharacters200(benchmark::State &state) {
    engine::Log::SetStderrEnabled(false);
    {
        engine::Engine engine(BenchOptions());
        engine::InstallPresentation(engine, engine::PresentationOptions{});
        StartBattle(engine, 100, kCommonKinds);
        AddTamed(95);
        // Every character is held alive (a few thousand frames take nowhere near its hit points),
        // and both sides meet before the timed frames, so those see the whole crowd fighting.
        auto fighters = [] {
            std::vector<CharacterEntity *> all;
            CharacterEntity *hero = Main::GetEntityManager()->playerEntity.Get();
            if (hero)
                all.push_back(hero);
            for (const auto *list : {&Main::GetSelfTeamManager()->teamList, &Main::GetEnemyTeamManager()->enemyList})
                for (const auto &h : *list)
                    if (CharacterEntity *c = h.Get(); c && c != hero)
                        all.push_back(c);
            return all;
        };
        HoldOut(Main::GetSelfTeamManager()->shuijingEntity.Get());
        for (int i = 0; i < 600; ++i) {
            for (CharacterEntity *c : fighters())
                HoldOut(c);
            engine.Step(kStep);
        }
        const size_t characters = fighters().size();
        int64_t casting = 0, buffs = 0;
        for (auto _ : state) {
            engine.Step(kStep);
            for (CharacterEntity *c : fighters()) {
                casting += c->state == StateType::SkillState ? 1 : 0;
                buffs += c->buffController ? c->buffController->BuffCount() : 0;
            }
        }
        state.counters["characters"] = static_cast<double>(characters);
        state.counters["casting"] =
            benchmark::Counter(static_cast<double>(casting), benchmark::Counter::kAvgIterations);
        state.counters["buffs"] = benchmark::Counter(static_cast<double>(buffs), benchmark::Counter::kAvgIterations);
        state.counters["entities"] = static_cast<double>(Main::GetEntityManager()->count());
        engine.scene().Clear();
        Main::DestroyManagers();
    }
    engine::Log::SetStderrEnabled(true);
}
BENCHMARK(BM_FightingCharacters200)->Unit(benchmark::kMicrosecond);

// The same battle drawn offscreen at 1280x720 every frame with the skill bar and the top bar:
// five cooldown sweeps running and 20 drop pop-ups alive. Goal: at most 12 ms a frame on one core
// (taskset -c 0), 8 ms with the renderer's threads.
void BM_BattleFrameWithHud(benchmark::State &state) {
    engine::Log::SetStderrEnabled(false);
    {
        engine::Engine engine(BenchOptions());
        engine::PresentationOptions p;
        p.renderer.width = 1280;
        p.renderer.height = 720;
        p.drawEveryFrame = true;
        engine::InstallPresentation(engine, p);
        StartBattle(engine, 30);
        NotificationManager *bus = Main::GetNotificationManager();
        bus->SendNotification(GlobalUIVariables::OpenArmControlView);
        bus->SendNotification(GlobalUIVariables::OpenJingshiViewAction);
        // Five buttons with a skill each, all cooling for longer than the run.
        std::vector<CharacterEntity *> casters{Main::GetEntityManager()->playerEntity.Get()};
        for (const auto &slot : Main::GetSelfTeamManager()->slotList)
            if (SlotEntity *s = slot.Get())
                for (const auto &[type, guard] : s->guardEntityList)
                    if (CharacterEntity *g = guard.Get(); g && casters.size() < 5) {
                        casters.push_back(g);
                        break;
                    }
        for (size_t i = 0; i < casters.size(); ++i)
            if (CharacterEntity *c = casters[i]) {
                const int skill = 9001 + static_cast<int>(i);
                c->skillList = {skill};
                const int button = i == 0 ? ArmsControlView::kHeroButton : static_cast<int>(i) - 1;
                bus->SendNotification(GlobalUIVariables::ResetSkillBtn,
                                      NotificationArgs{button, static_cast<engine::Component *>(c)});
            }
        engine.Step(1.0f / 60.0f);
        for (size_t i = 0; i < casters.size(); ++i)
            bus->SendNotification(GlobalUIVariables::SetArmBtnCDState,
                                  NotificationArgs{9001 + static_cast<int>(i), 1.0e6f});
        for (int i = 0; i < 20; ++i)
            bus->SendNotification(
                GlobalUIVariables::DropJinbi,
                NotificationArgs{10 + i, engine::Vector3{-4.0f + 0.45f * i, -1.0f + 0.1f * (i % 5), 0}});
        // The pop-ups stay for the run.
        engine::GameObject *top = Main::GetUIManager()->GetPersistentView("JingshiView");
        std::vector<JinbiCom *> pops;
        if (top)
            pops = top->GetComponentsInChildren<JinbiCom>(false);
        for (JinbiCom *pop : pops)
            pop->duration = 1.0e6f;
        for (int i = 0; i < 60; ++i)
            engine.Step(1.0f / 60.0f);
        for (auto _ : state)
            engine.Step(1.0f / 60.0f);
        state.counters["pop-ups"] = static_cast<double>(top ? top->GetComponentsInChildren<JinbiCom>(false).size() : 0);
        engine.scene().Clear();
        Main::DestroyManagers();
    }
    engine::Log::SetStderrEnabled(true);
}
BENCHMARK(BM_BattleFrameWithHud)->Unit(benchmark::kMillisecond);

} // namespace
