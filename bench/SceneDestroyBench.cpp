// Destroying a scene's objects: spawn N objects with two components (one updating, one running a
// timed sequence) and run a frame (not timed), then destroy them all: the flush and the next
// frame, which forgets their sequences. The goal is linear growth and at most 1 us per object.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "benchComponents.h"
#include "engine/core/GameObject.h"
#include "engine/runtime/Engine.h"

namespace {

void BM_DestroyObjects(benchmark::State &state) {
    engine::EngineOptions options;
    options.inMemorySettings = true;
    engine::Engine engine(options);
    const int count = static_cast<int>(state.range(0));
    std::vector<engine::GameObject *> objects;
    objects.reserve(static_cast<size_t>(count));
    for (auto _ : state) {
        state.PauseTiming();
        objects.clear();
        for (int i = 0; i < count; ++i) {
            engine::GameObject *go = engine.scene().CreateObject("effect");
            go->AddComponent<bench::Spinner>();
            go->AddComponent<bench::Ticker>();
            objects.push_back(go);
        }
        engine.Step(1.0f / 60.0f);
        state.ResumeTiming();
        for (engine::GameObject *go : objects)
            engine.scene().Destroy(go);
        engine.scene().FlushDestroyed();
        engine.Step(1.0f / 60.0f);
    }
    // Seconds per object destroyed.
    state.counters["per_object"] = benchmark::Counter(static_cast<double>(state.iterations()) * count,
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.SetComplexityN(count);
}
BENCHMARK(BM_DestroyObjects)
    ->RangeMultiplier(10)
    ->Range(1000, 100000)
    ->Arg(8000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

} // namespace
