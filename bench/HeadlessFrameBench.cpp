// One frame of an empty scene (a main camera with a solid background) offscreen at 1280x720:
// as a headless run steps it (nothing captured, so nothing drawn; goal at most 20 us), and drawn,
// as a window or a test that reads pixels has it.
#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Presentation.h"

namespace {

void EmptyFrame(benchmark::State &state, bool drawEveryFrame) {
    engine::EngineOptions options;
    options.inMemorySettings = true;
    engine::Engine engine(options);
    engine::PresentationOptions presentation;
    presentation.drawEveryFrame = drawEveryFrame;
    engine::InstallPresentation(engine, presentation);
    engine::GameObject *camera = engine.scene().CreateObject("Main Camera");
    camera->SetTag("MainCamera");
    camera->transform()->SetPosition({0, 0, -10});
    camera->AddComponent<engine::Camera>();
    engine.Step(1.0f / 60.0f);
    for (auto _ : state)
        engine.Step(1.0f / 60.0f);
}

void BM_HeadlessEmptyFrame(benchmark::State &state) {
    EmptyFrame(state, false);
}
BENCHMARK(BM_HeadlessEmptyFrame)->Unit(benchmark::kMicrosecond);

void BM_DrawnEmptyFrame(benchmark::State &state) {
    EmptyFrame(state, true);
}
BENCHMARK(BM_DrawnEmptyFrame)->Unit(benchmark::kMicrosecond);

} // namespace
