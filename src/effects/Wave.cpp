#include "effects/Wave.h"

#include "engine/core/Time.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Graphic.h"

void Wave::Start() {
    _material = GetComponent<engine::Graphic>();
}

void Wave::Update() {
    engine::Graphic *image = _material.Get();
    if (!image || !isWave || !(magnitude > 0.0f))
        return;
    // Kept: the last value written may be slightly below 0; nothing is written after it.
    magnitude -= speed * engine::Engine::Current().time().deltaTime();
    image->material().SetFloat("_Frequency", frequency);
    image->material().SetFloat("_Magnitude", magnitude);
}
