/*
 * Drives a slider that Init sets to 0, and ends by running a sequence that fades the graphics
 * under the object and then destroys it.
 */
#include "ui/framework/Progress2D.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Slider.h"

void Progress2D::Init() {
    _silder = GetComponent<engine::Slider>();
    if (engine::Slider *slider = _silder.Get())
        slider->SetValue(0.0f);
}

void Progress2D::SetContentAutoProgress(float time) {
    (void)time;
    Init();
}

void Progress2D::UpdatePathValue(float value) {
    if (engine::Slider *slider = _silder.Get())
        slider->SetValue(value);
}

void Progress2D::FinishUpdate() {
    StartSequence(DelayDestroy(kFadeSeconds));
}

engine::Sequence Progress2D::DelayDestroy(float time) {
    for (engine::Graphic *graphic : gameObject()->GetComponentsInChildren<engine::Graphic>(true)) {
        // Each fade starts from full alpha, whatever the graphic had before.
        graphic->SetAlpha(1.0f);
        engine::Tweens::FadeTo(graphic, 0.0f, time);
    }
    // The fades are not awaited; the wait takes the same time, so the object is not destroyed at
    // their start.
    co_await engine::WaitSeconds(time);
    gameObject()->scene().Destroy(gameObject());
}
