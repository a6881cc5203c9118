// Behaviour-tree runtime: 500 trees of 15 nodes ticked per frame (the goal is under 1 ms). Each tree
// mixes conditions on a shared float, a decorator, a repeater and actions that run for a few ticks,
// so a tick walks a typical branch rather than a single node.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/ai/BehaviorTree.h"
#include "engine/ai/BehaviorTreeSystem.h"
#include "engine/core/GameObject.h"
#include "engine/runtime/Engine.h"

namespace {

class Above : public engine::Task {
public:
    engine::SharedFloat value;
    float threshold = 0.0f;
    engine::TaskStatus OnUpdate() override {
        return value.Value() > threshold ? engine::TaskStatus::Success : engine::TaskStatus::Failure;
    }
};

// Runs for `frames` ticks, then succeeds and moves the shared value on.
class Work : public engine::Task {
public:
    engine::SharedFloat value;
    int frames = 1;
    float step = 1.0f;
    void OnStart() override { _left = frames; }
    engine::TaskStatus OnUpdate() override {
        if (--_left > 0)
            return engine::TaskStatus::Running;
        float next = value.Value() + step;
        value.SetValue(next > 10.0f ? 0.0f : next);
        return engine::TaskStatus::Success;
    }

private:
    int _left = 0;
};

constexpr const char *kTree = R"({
  "variables": {"energy": {"type": "float", "value": 0}},
  "root": {"type": "Selector", "children": [
    {"type": "Sequence", "children": [
      {"task": "Above", "fields": {"value": {"var": "energy"}, "threshold": 8}},
      {"type": "Inverter", "children": [{"task": "Above", "fields": {"value": {"var": "energy"}, "threshold": 9}}]},
      {"task": "Work", "fields": {"value": {"var": "energy"}, "frames": 2}}]},
    {"type": "Sequence", "children": [
      {"task": "Above", "fields": {"value": {"var": "energy"}, "threshold": 4}},
      {"task": "Work", "fields": {"value": {"var": "energy"}, "step": 0.5}},
      {"task": "Work", "fields": {"value": {"var": "energy"}, "frames": 3, "step": 0.5}}]},
    {"type": "Sequence", "children": [
      {"type": "Repeater", "mode": "times", "count": 2, "children": [
        {"task": "Work", "fields": {"value": {"var": "energy"}, "step": 0.25}}]},
      {"task": "Work", "fields": {"value": {"var": "energy"}, "step": 0.25}}]},
    {"task": "Work", "fields": {"value": {"var": "energy"}}}]}
})";

struct Forest {
    std::unique_ptr<engine::Engine> engine;
    std::vector<engine::BehaviorTree *> trees;
};

Forest MakeForest(int count) {
    engine::EngineOptions options;
    options.inMemorySettings = true;
    Forest forest{std::make_unique<engine::Engine>(options), {}};
    auto *system = forest.engine->GetSystem<engine::BehaviorTreeSystem>();
    system->tasks().Register<Above>("Above").Field("value", &Above::value).Field("threshold", &Above::threshold);
    system->tasks()
        .Register<Work>("Work")
        .Field("value", &Work::value)
        .Field("frames", &Work::frames)
        .Field("step", &Work::step);
    std::shared_ptr<engine::BehaviorTreeAsset> asset =
        engine::BehaviorTreeAsset::Parse(nlohmann::json::parse(kTree), "bench/tree", system->tasks());
    for (int i = 0; i < count; ++i) {
        engine::BehaviorTree *tree = engine::BehaviorTree::Instantiate(forest.engine->scene(), asset);
        tree->SetEnabled(true);
        forest.trees.push_back(tree);
    }
    forest.engine->Step(1.0f / 60.0f);
    return forest;
}

// The runtime alone: every tree ticked once per iteration.
void BM_Tick500TreesOf15Nodes(benchmark::State &state) {
    Forest forest = MakeForest(500);
    if (forest.trees[0]->asset()->nodes().size() != 15)
        state.SkipWithError("the benchmark tree should have 15 nodes");
    for (auto _ : state)
        for (engine::BehaviorTree *tree : forest.trees)
            tree->Tick();
    state.counters["passes"] = forest.trees[0]->completedPasses();
}
BENCHMARK(BM_Tick500TreesOf15Nodes)->Unit(benchmark::kMicrosecond);

// A whole engine frame with the 500 trees as scene objects (ticked from their Update).
void BM_Frame500TreesOf15Nodes(benchmark::State &state) {
    Forest forest = MakeForest(500);
    for (auto _ : state)
        forest.engine->Step(1.0f / 60.0f);
}
BENCHMARK(BM_Frame500TreesOf15Nodes)->Unit(benchmark::kMicrosecond);

}  // namespace
