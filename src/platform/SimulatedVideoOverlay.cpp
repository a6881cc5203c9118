/*
 * Builds a panel of UI objects, counts it down by frames and reports the outcome to the listener.
 * Open creates the objects and keeps handles to those that change; each Update takes off one frame
 * and redraws. Running out and closing early both end in Finish, which reports, restores the
 * canvas and destroys the panel.
 */
#include "platform/SimulatedVideoOverlay.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/RewardedVideoListener.h"

namespace {

constexpr const char *kCanvasName = "FrontCanvas";
constexpr int kFramesPerSecond = 60;

engine::RectTransform *AddRect(engine::Scene &scene, const char *name, engine::Transform *parent, int layer) {
    engine::GameObject *obj = scene.CreateObjectWithTransform<engine::RectTransform>(name, parent);
    obj->SetLayer(layer);
    return static_cast<engine::RectTransform *>(obj->transform());
}

engine::Text *AddText(engine::Scene &scene, const char *name, engine::Transform *parent, int layer,
                      const std::string &text, int size, engine::Vector2 position) {
    engine::RectTransform *rect = AddRect(scene, name, parent, layer);
    rect->sizeDelta = {900, 120};
    rect->SetAnchoredPosition(position);
    auto *label = rect->gameObject()->AddComponent<engine::Text>();
    label->text = text;
    label->fontSize = size;
    label->alignment = engine::TextAnchor::MiddleCenter;
    label->color = engine::Color::White();
    return label;
}

} // namespace

SimulatedVideoOverlay *SimulatedVideoOverlay::Open(std::shared_ptr<RewardedVideoListener> listener, int frames,
                                                   bool offerCloseEarly) {
    engine::Scene &scene = engine::Engine::Current().scene();
    // The canvas may be switched off at this point; it is switched on only after the panel is
    // complete.
    engine::GameObject *canvas = scene.FindIncludingInactive(kCanvasName);
    if (!canvas) {
        engine::Log::Error(std::string("The simulated video has no \"") + kCanvasName + "\" to show on");
        return nullptr;
    }
    const int layer = canvas->layer();
    engine::RectTransform *root = AddRect(scene, kObjectName, canvas->transform(), layer);
    root->StretchToParent();
    auto *backdrop = root->gameObject()->AddComponent<engine::Image>();
    backdrop->color = engine::Color(0.05f, 0.05f, 0.08f, 0.92f);

    auto *overlay = root->gameObject()->AddComponent<SimulatedVideoOverlay>();
    overlay->_listener = std::move(listener);
    // A length of zero or less becomes one frame, so ShowCountdown never divides by zero and the
    // first Update completes the video.
    overlay->_frames = frames > 0 ? frames : 1;
    overlay->_framesLeft = overlay->_frames;
    overlay->_canvas = canvas;
    // Read before SetActive below, or Finish could not tell a canvas that was off from one already
    // in use.
    overlay->_canvasWasActive = canvas->activeSelf();
    AddText(scene, "Title", root, layer, "simulated video", 64, {0, 80});
    overlay->_countdown = AddText(scene, "Countdown", root, layer, "", 48, {0, -40});
    // The time played, as a bar filling from the left.
    engine::RectTransform *track = AddRect(scene, "Track", root, layer);
    track->sizeDelta = {800, 16};
    track->SetAnchoredPosition({0, -110});
    track->gameObject()->AddComponent<engine::Image>()->color = engine::Color(0.25f, 0.25f, 0.3f, 1.0f);
    engine::RectTransform *bar = AddRect(scene, "Progress", track, layer);
    bar->StretchToParent();
    auto *progress = bar->gameObject()->AddComponent<engine::Image>();
    progress->type = engine::ImageType::Filled;
    progress->fillMethod = engine::FillMethod::Horizontal;
    progress->color = engine::Color(0.95f, 0.75f, 0.2f, 1.0f);
    overlay->_progress = progress;
    if (offerCloseEarly) {
        engine::RectTransform *button = AddRect(scene, "CloseEarly", root, layer);
        button->sizeDelta = {320, 80};
        button->SetAnchoredPosition({0, -220});
        auto *image = button->gameObject()->AddComponent<engine::Image>();
        image->color = engine::Color(0.3f, 0.3f, 0.35f, 1.0f);
        auto *click = button->gameObject()->AddComponent<engine::Button>();
        // The button keeps a handle instead of a pointer, so a click that arrives after the
        // overlay is gone does nothing.
        engine::Handle<SimulatedVideoOverlay> self(overlay);
        click->onClick.AddListener([self] {
            if (SimulatedVideoOverlay *o = self.Get())
                o->CloseEarly();
        });
        AddText(scene, "Text", button, layer, "close early", 32, {0, 0});
    }
    // The countdown text was created empty, so it is filled here, before the first Update.
    overlay->ShowCountdown();
    canvas->SetActive(true);
    return overlay;
}

void SimulatedVideoOverlay::ShowCountdown() {
    // The share already played: with 45 of 180 frames left, 1 - 0.25 fills 0.75 of the bar.
    if (engine::Image *progress = _progress.Get())
        progress->SetFillAmount(1.0f - static_cast<float>(_framesLeft) / static_cast<float>(_frames));
    // Rounds up to whole seconds: 121 frames left show 3 s, 120 show 2 s, and the last frame still
    // shows 1 s.
    if (engine::Text *text = _countdown.Get())
        text->text = "reward in " + std::to_string((_framesLeft + kFramesPerSecond - 1) / kFramesPerSecond) + " s";
}

void SimulatedVideoOverlay::Update() {
    if (_finished)
        return;
    // Decremented before the test, so a video of 180 frames completes in the 180th Update.
    if (--_framesLeft <= 0) {
        Finish(true);
        return;
    }
    ShowCountdown();
}

void SimulatedVideoOverlay::CloseEarly() {
    if (!_finished)
        Finish(false);
}

void SimulatedVideoOverlay::Finish(bool completed) {
    // Set before the listener is called, so a CloseEarly made from a callback cannot report a
    // second time.
    _finished = true;
    if (_listener) {
        // Completion is reported before the close, so the listener knows of the reward by the time
        // OnAdClose arrives.
        if (completed)
            _listener->OnVideoComplete();
        _listener->OnAdClose();
    }
    if (engine::GameObject *canvas = _canvas.Get(); canvas && !_canvasWasActive)
        canvas->SetActive(false);
    // Destroyed last, because the steps above still use the members.
    scene().Destroy(gameObject());
}
