// Baseline of the engine frame: 10,000 objects, each with one updating component and one
// component running a timed sequence.
#include <benchmark/benchmark.h>

#include "benchComponents.h"
#include "engine/core/GameObject.h"
#include "engine/runtime/Engine.h"

namespace {

void BM_Frame10kObjects(benchmark::State &state) {
    engine::EngineOptions options;
    options.inMemorySettings = true;
    engine::Engine engine(options);
    for (int i = 0; i < 10000; ++i) {
        engine::GameObject *go = engine.scene().CreateObject("obj" + std::to_string(i));
        go->AddComponent<bench::Spinner>();
        go->AddComponent<bench::Ticker>();
    }
    engine.Step(1.0f / 60.0f);
    for (auto _ : state)
        engine.Step(1.0f / 60.0f);
}
BENCHMARK(BM_Frame10kObjects)->Unit(benchmark::kMillisecond);

}  // namespace
