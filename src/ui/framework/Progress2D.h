#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Sequence.h"

namespace engine {
class Slider;
}

// The pickup bar on the root of its template: a slider that starts empty and fades away after it
// is finished. Nothing in the game shows one yet.
class Progress2D : public engine::Component {
public:
    static constexpr float kFadeSeconds = 3.0f;

    void Init();
    // Only re-runs Init; the time is not used.
    void SetContentAutoProgress(float time);
    void SetContent() {}
    engine::Sequence DelayDestroy(float time);

    void Awake() override { Init(); }

private:
    void UpdatePathValue(float value);
    void FinishUpdate();

    engine::Handle<engine::Slider> _silder;
};
