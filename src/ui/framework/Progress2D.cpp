#include "ui/framework/Progress2D.h"

#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/Scene.h"
#include "engine/Slider.h"
#include "engine/Tweens.h"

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
        graphic->SetAlpha(1.0f);
        engine::Tweens::FadeTo(graphic, 0.0f, time);
    }
    co_await engine::WaitSeconds(time);
    gameObject()->scene().Destroy(gameObject());
}
