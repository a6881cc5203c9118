// The post-render hook of one 1280x720 camera on one core, for each image operation the effects
// use: taking the picture from the frame, the operation, and the result standing in the frame.
// The goal is 4 ms each (the grade runs every frame on the meta screens). "copy" is the hook with
// an effect that writes nothing, that is the cost of taking the picture; "sdl_round_trip" is what
// the same picture costs through SDL_RenderReadPixels and an upload, the way around the in-place
// pass.
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/PostEffect.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Shader.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Presentation.h"

namespace {

// Draws the camera's picture through a material, as the game's effects do.
class ShaderPass : public engine::PostEffect {
public:
    std::unique_ptr<engine::Material> material;
    void OnRenderImage(const engine::ImageView &source, const engine::ImageView &destination) override {
        if (material)
            material->Blit(source, destination);
    }
};

struct Case {
    const char *name;
    const char *shader;
    std::function<void(engine::Material &)> values;
};

void RunHook(benchmark::State &state, const Case &c) {
    engine::EngineOptions options;
    options.inMemorySettings = true;
    engine::Engine engine(options);
    engine::PresentationOptions presentation;
    presentation.renderer.width = 1280;
    presentation.renderer.height = 720;
    engine::Presentation p = engine::InstallPresentation(engine, presentation);
    engine::GameObject *cameraObject = engine.scene().CreateObject("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->transform()->SetPosition({0, 0, -10});
    auto *camera = cameraObject->AddComponent<engine::Camera>();
    camera->backgroundColor = engine::Color(0.2f, 0.4f, 0.6f, 1.0f);
    auto *pass = cameraObject->AddComponent<ShaderPass>();
    pass->SetEnabled(false);
    engine.RunFrames(1);
    if (c.shader) {
        pass->material = std::make_unique<engine::Material>(*engine::Shader::Find(c.shader));
        c.values(*pass->material);
    }
    pass->SetEnabled(true);
    engine::Renderer &renderer = p.render->renderer();
    engine::Rect view = camera->pixelRect();
    // A picture with some variety in it: a diagonal colour ramp.
    engine::ImageView frame = renderer.FrameView(view);
    for (int y = 0; y < frame.height; ++y)
        for (int x = 0; x < frame.width; ++x)
            frame.At(x, y) = engine::PixelBuffer::Pack(static_cast<uint8_t>(x * 255 / frame.width),
                                                       static_cast<uint8_t>(y * 255 / frame.height),
                                                       static_cast<uint8_t>((x + y) & 255));
    for (auto _ : state) {
        if (std::string(c.name) == "sdl_round_trip") {
            engine::PixelBuffer pixels = renderer.ReadPixels(&view);
            renderer.WritePixels(pixels, view);
            renderer.FrameView(view);
        } else {
            p.render->RunPostEffects(*camera);
        }
        benchmark::ClobberMemory();
    }
}

const std::vector<Case> &Cases() {
    static const std::vector<Case> cases = {
        {"copy", nullptr, {}},
        {"sdl_round_trip", nullptr, {}},
        {"grade", engine::Shader::kBloom,
         [](engine::Material &m) {
             m.SetFloat("_Brightness", 1.0f);
             m.SetFloat("_Saturation", 1.15f);
             m.SetFloat("_Contrast", 1.08f);
         }},
        {"grey", engine::Shader::kGrey, [](engine::Material &m) { m.SetFloat("_LuminosityAmount", 0.5f); }},
        {"speedlines", engine::Shader::kSpeedLine,
         [](engine::Material &m) {
             m.SetFloat("_IterationNumber", 8.0f);
             m.SetFloat("_Value", 0.125f);
             m.SetFloat("_Value2", 0.4f);
             m.SetFloat("_Value3", 0.55f);
         }},
        {"ripple", engine::Shader::kWaterWave,
         [](engine::Material &m) {
             m.SetFloat("_distanceFactor", 60.0f);
             m.SetFloat("_timeFactor", -30.0f);
             m.SetFloat("_totalFactor", 1.0f);
             m.SetFloat("_waveWidth", 0.3f);
             m.SetFloat("_curWaveDis", 0.4f);
             m.SetVector("_startPos", {0.5f, 0.5f, 0.0f});
         }},
        {"swirl", engine::Shader::kSwirl,
         [](engine::Material &m) {
             m.SetFloat("_Angle", 5.0f);
             m.SetFloat("_Radius", 0.5f);
         }},
        {"twist", engine::Shader::kTwist, [](engine::Material &m) { m.SetFloat("_Twist", 0.3f); }},
    };
    return cases;
}

const bool kRegistered = [] {
    for (const Case &c : Cases())
        benchmark::RegisterBenchmark((std::string("BM_PostEffect/") + c.name).c_str(), [&c](benchmark::State &state) {
            RunHook(state, c);
        })->Unit(benchmark::kMillisecond);
    return true;
}();

} // namespace
