// One presentation frame offscreen at 1280x720: 2,000 sprites and 300 UI elements (images and
// texts on an overlay canvas), the goal being a steady 60 frames per second (16.7 ms).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Presentation.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

// Returns the folder that serves as asset root; the scene names its pictures relative to it and
// without the extension, as in "Tex/unit0". The folder name is fixed, so a later call writes over
// the same files.
std::filesystem::path MakeAssets() {
    std::filesystem::path dir = std::filesystem::temp_directory_path() / "quillon-bench-assets";
    std::filesystem::create_directories(dir / "Tex");
    const uint32_t colors[4] = {0xffd04040u, 0xff40d040u, 0xff4040d0u, 0xffd0d040u};
    for (int i = 0; i < 4; ++i) {
        // 64x64 characters with a transparent border, like cut-out sprites.
        engine::PixelBuffer p(64, 64, 0);
        // Fills 48 x 56 pixels and leaves 8 clear at the left and right and 4 at the top and
        // bottom.
        for (int y = 4; y < 60; ++y)
            for (int x = 8; x < 56; ++x)
                p.SetPixel(x, y, colors[i]);
        p.SavePng(dir / "Tex" / ("unit" + std::to_string(i) + ".png"));
    }
    engine::PixelBuffer icon(48, 48, 0xffffffffu);
    icon.SavePng(dir / "Tex" / "icon.png");
    return dir;
}

void BuildScene(engine::Engine &engine, int sprites, int uiElements) {
    engine::Scene &scene = engine.scene();
    engine::GameObject *camera = scene.CreateObject("Main Camera");
    camera->SetTag("MainCamera");
    camera->transform()->SetPosition({0, 0, -10});
    camera->AddComponent<engine::Camera>()->orthographicSize = 5.0f;
    // The fixed seed gives the same layout on each call, so runs with equal counts draw the same
    // scene.
    std::mt19937 rng(7);
    // With 5 as half the view's height, half the width at 1280x720 is 5 * 1280 / 720 = 8.9, so
    // these ranges keep the sprites' centres on screen.
    std::uniform_real_distribution<float> x(-8.5f, 8.5f), y(-4.8f, 4.8f);
    for (int i = 0; i < sprites; ++i) {
        engine::GameObject *go = scene.CreateObject("Unit");
        go->transform()->SetPosition({x(rng), y(rng), 0});
        auto *sr = go->AddComponent<engine::SpriteRenderer>();
        sr->sprite = "Tex/unit" + std::to_string(i % 4);
        // The steps of 4 and 7 share no factor, so each sorting order mixes all four textures:
        // order 0 holds sprites 0, 7, 14 and 21, with textures 0, 3, 2 and 1.
        sr->sortingOrder = i % 7;
        sr->flipX = (i % 3) == 0;
    }
    engine::GameObject *canvasObject = scene.CreateObjectWithTransform<engine::RectTransform>("MainCanvas");
    canvasObject->AddComponent<engine::Canvas>();
    canvasObject->AddComponent<engine::CanvasScaler>();
    // Measured from the middle of a 1280x720 canvas, a 60 x 30 element reaches at most 630 across
    // and 345 up or down, inside the 640 and 360 of the edges.
    std::uniform_real_distribution<float> ux(-600, 600), uy(-330, 330);
    for (int i = 0; i < uiElements; ++i) {
        engine::GameObject *go =
            scene.CreateObjectWithTransform<engine::RectTransform>("Ui", canvasObject->transform());
        // The cast holds because the object was created with a RectTransform as its transform.
        auto *rt = static_cast<engine::RectTransform *>(go->transform());
        rt->sizeDelta = {60, 30};
        rt->SetAnchoredPosition({ux(rng), uy(rng)});
        // Of 300 elements, 100 become texts, half Latin and half Chinese, and 200 become images,
        // 20 of them partly filled.
        if (i % 3 == 2) {
            auto *t = go->AddComponent<engine::Text>();
            t->text = i % 2 ? "Score 1234" : "技能";
            t->fontSize = 18;
        } else {
            auto *img = go->AddComponent<engine::Image>();
            img->sprite = "Tex/icon";
            img->color = engine::Color(0.3f, 0.5f, 0.9f, 0.8f);
            if (i % 10 == 0) {
                img->type = engine::ImageType::Filled;
                img->fillAmount = 0.6f;
            }
        }
    }
}

void BM_PresentationFrame(benchmark::State &state) {
    engine::EngineOptions options;
    options.inMemorySettings = true;
    options.assetRoot = MakeAssets();
    engine::Engine engine(options);
    engine::PresentationOptions p;
    p.renderer.width = 1280;
    p.renderer.height = 720;
    p.drawEveryFrame = true;
    engine::InstallPresentation(engine, p);
    BuildScene(engine, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    // One frame runs before timing, so first-use work such as loading the pictures stays out of
    // the measurement.
    engine.Step(1.0f / 60.0f);
    for (auto _ : state)
        engine.Step(1.0f / 60.0f);
}
// The full scene comes first, then sprites alone and UI alone, to show which part a change in the
// total comes from.
BENCHMARK(BM_PresentationFrame)->Args({2000, 300})->Args({2000, 0})->Args({0, 300})->Unit(benchmark::kMillisecond);

} // namespace
