// The buff ticks of one busy battle frame: 200 characters (100 a side), each carrying a periodic
// attribute buff, a state, an immunity and a shield, and 20 of them a halo that searches its area
// every half second.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "app/GameApplication.h"
#include "app/Main.h"
#include "battle/buff/BaseBuff.h"
#include "battle/buff/BuffController.h"
#include "battle/buff/BuffPool.h"
#include "battle/entity/CharacterEntity.h"
#include "battle/manager/EnemyTeamManager.h"
#include "battle/manager/EntityManager.h"
#include "battle/manager/SelfTeamManager.h"
#include "core/ResourceManager.h"
#include "data/AttributeBuffModel.h"
#include "data/HaloBuffModel.h"
#include "data/ImmuneBuffModel.h"
#include "data/RoundShape.h"
#include "data/ShieldBuffModel.h"
#include "data/StateBuffModel.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/runtime/Engine.h"

namespace {

constexpr const char *kBody = "Character/Enemy/goblin_scout";
constexpr int kPerSide = 100;
constexpr int kHalos = 20;
constexpr float kFrame = 1.0f / 60.0f;
constexpr float kForever = 1.0e6f;
// A shipped buff the halos hand out (a shield break, which does nothing to these bodies).
constexpr int kHaloGift = 10025;

class BenchFighter : public CharacterEntity {
public:
    void LoadFinish() override {
        CharacterEntity::LoadFinish();
        isEnemy = enemySide;
        shapeData = std::make_unique<BaseShapeInfo>();
        fightData.SetHitPoints(100, 100);
    }
    bool enemySide = false;
};

template <class Record> std::shared_ptr<Record> Make(int id) {
    auto record = std::make_shared<Record>();
    record->id = id;
    record->duration = kForever;
    return record;
}

void Give(CharacterEntity &carrier, const std::shared_ptr<const BaseBuffModel> &record) {
    std::unique_ptr<BaseBuff> buff = BuffPool::GetInstance().Pop(record->buffType);
    buff->model = record;
    buff->buffController = carrier.buffController.get();
    buff->target = &carrier;
    carrier.buffController->AddBuff(std::move(buff));
}

class Field {
public:
    Field() {
        engine::Log::SetStderrEnabled(false);
        engine::EngineOptions options;
        options.assetRoot = QUILLON_DEFAULT_ASSET_DIR;
        options.inMemorySettings = true;
        options.seed = 7;
        _engine = std::make_unique<engine::Engine>(options);
        GameApplication::RegisterComponents(*_engine);
        Main::CreateManagers(*_engine);
        Main::GetResourceManager()->AddAsset(kBody, _engine->assets().Load<engine::Template>(kBody));
        auto regen = Make<AttributeBuffModel>(9001);
        regen->positive = true;
        regen->interval = 0.5f;
        regen->buffItemList.front().attributeType = AttributeType::HP;
        regen->buffItemList.front().isAdd = true;
        regen->buffItemList.front().value = 1;
        auto silence = Make<StateBuffModel>(9002);
        silence->stateBuffType = StateBuffType::Silence;
        auto steady = Make<ImmuneBuffModel>(9003);
        steady->immuneType = ImmuneType::Beaten;
        auto ward = Make<ShieldBuffModel>(9004);
        ward->hp = 30;
        auto halo = Make<HaloBuffModel>(9005);
        halo->interval = 0.5f;
        auto round = std::make_unique<RoundShape>();
        round->radius = 3;
        halo->areaShapeInfo = std::move(round);
        halo->haloBuffItemList.push_back({TargetType::enemy, 0, kHaloGift});
        engine::Random random(11);
        EntityManager &entities = *Main::GetEntityManager();
        for (int i = 0; i < 2 * kPerSide; ++i) {
            bool enemy = i >= kPerSide;
            EntityModel model;
            model.id = entities.CreateID();
            model.path = kBody;
            model.position = {enemy ? random.Range(0.0f, 8.5f) : random.Range(-8.5f, 0.0f), random.Range(-4.5f, 4.5f),
                              0};
            auto *f =
                entities.OnSpawn<BenchFighter>(std::move(model), [enemy](BenchFighter &b) { b.enemySide = enemy; });
            fighters.push_back(f);
            if (enemy)
                Main::GetEnemyTeamManager()->enemyList.emplace_back(f);
            else
                Main::GetSelfTeamManager()->AddItem(f);
            for (const std::shared_ptr<const BaseBuffModel> &record :
                 std::vector<std::shared_ptr<const BaseBuffModel>>{regen, silence, steady, ward})
                Give(*f, record);
        }
        for (int i = 0; i < kHalos; ++i)
            Give(*fighters[static_cast<size_t>(i) * 10], halo);
    }
    ~Field() {
        _engine->scene().Clear();
        Main::DestroyManagers();
        _engine.reset();
        engine::Log::SetStderrEnabled(true);
    }

    std::vector<BenchFighter *> fighters;

private:
    std::unique_ptr<engine::Engine> _engine;
};

void BM_BuffTick200(benchmark::State &state) {
    Field field;
    for (auto _ : state)
        for (BenchFighter *f : field.fighters)
            f->buffController->OnUpdate(kFrame);
    int buffs = 0;
    for (BenchFighter *f : field.fighters)
        buffs += f->buffController->BuffCount();
    state.counters["buffs"] = buffs;
}
BENCHMARK(BM_BuffTick200)->Unit(benchmark::kMicrosecond);

} // namespace
