/*
 * Enabling collapses the whole object to scale 0 and starts one independent sequence per part;
 * each sequence hides its part a frame later, waits its own random time, then shows it and
 * restores the scale.
 */
#include "battle/skill/DelayController.h"

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/runtime/Engine.h"

void DelayController::OnEnable() {
    transform()->SetLocalScale(engine::Vector3::Zero());
    for (const auto &part : effects)
        StartSequence(RevealCor(engine::Handle<DelayController>(this), part));
}

engine::Sequence DelayController::RevealCor(engine::Handle<DelayController> controller,
                                            engine::Handle<engine::GameObject> part) {
    co_await engine::NextFrame{};
    if (engine::GameObject *object = part.Get())
        object->SetActive(false);
    co_await engine::WaitSeconds(engine::Engine::Current().random().Range(0.0f, kMaxDelay));
    if (engine::GameObject *object = part.Get())
        object->SetActive(true);
    // Whichever sequence finishes first makes the object visible; later ones write the same scale
    // again. Handles are resolved anew after each wait because the objects may be gone by then.
    if (DelayController *self = controller.Get())
        self->transform()->SetLocalScale(engine::Vector3::One());
}
