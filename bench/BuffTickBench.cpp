// The buff ticks of one busy battle frame: 200 characters (100 a side), each carrying a periodic
// attribute buff, a state, an immunity and a shield, and 20 of them a halo that searches its area
// every half second.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "BenchField.h"
#include "battle/buff/BaseBuff.h"
#include "battle/buff/BuffController.h"
#include "battle/buff/BuffPool.h"
#include "data/AttributeBuffModel.h"
#include "data/HaloBuffModel.h"
#include "data/ImmuneBuffModel.h"
#include "data/RoundShape.h"
#include "data/ShieldBuffModel.h"
#include "data/StateBuffModel.h"

namespace {

constexpr int kHalos = 20;
constexpr float kFrame = 1.0f / 60.0f;
constexpr float kForever = 1.0e6f;
// A shipped buff the halos hand out (a shield break, which does nothing to these bodies).
constexpr int kHaloGift = 10025;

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

// The bench field with four buffs on every fighter and a halo on every tenth of the first 200.
class Field : public bench::BenchField {
public:
    Field() {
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
        for (bench::BenchFighter *f : fighters)
            for (const std::shared_ptr<const BaseBuffModel> &record :
                 std::vector<std::shared_ptr<const BaseBuffModel>>{regen, silence, steady, ward})
                Give(*f, record);
        for (int i = 0; i < kHalos; ++i)
            Give(*fighters[static_cast<size_t>(i) * 10], halo);
    }
};

void BM_BuffTick200(benchmark::State &state) {
    Field field;
    for (auto _ : state)
        for (bench::BenchFighter *f : field.fighters)
            f->buffController->OnUpdate(kFrame);
    int buffs = 0;
    for (bench::BenchFighter *f : field.fighters)
        buffs += f->buffController->BuffCount();
    state.counters["buffs"] = buffs;
}
BENCHMARK(BM_BuffTick200)->Unit(benchmark::kMicrosecond);

} // namespace
