// Baseline of the engine frame: 10,000 objects, each with one updating component and one
// component running a timed sequence.
#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "engine/runtime/Engine.h"

namespace {

class Spinner : public engine::Component {
public:
    void Update() override { angle += 1.0f; }
    float angle = 0.0f;
};

class Ticker : public engine::Component {
public:
    void Start() override { StartSequence(Tick()); }
    engine::Sequence Tick() {
        while (true) {
            ++ticks;
            co_await engine::NextFrame{};
        }
    }
    int ticks = 0;
};

void BM_Frame10kObjects(benchmark::State &state) {
    engine::EngineOptions options;
    options.inMemorySettings = true;
    engine::Engine engine(options);
    for (int i = 0; i < 10000; ++i) {
        engine::GameObject *go = engine.scene().CreateObject("obj" + std::to_string(i));
        go->AddComponent<Spinner>();
        go->AddComponent<Ticker>();
    }
    engine.Step(1.0f / 60.0f);
    for (auto _ : state)
        engine.Step(1.0f / 60.0f);
}
BENCHMARK(BM_Frame10kObjects)->Unit(benchmark::kMillisecond);

}  // namespace
