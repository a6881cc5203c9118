/*
 * Runs a tutorial highlight's pulse as a sequence instead of an Update. OnStart asks the tutorial
 * manager about the step and starts the pulse only if it is not passed. SetClick reports the step
 * to that same manager before hiding, while OnClose and OnStop hide without reporting.
 */
#include "effects/BlinkCom.h"

#include "app/Main.h"
#include "battle/manager/NewTeachManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Image.h"

void BlinkCom::OnStart(NewTeachType teachId) {
    _teachType = teachId;
    NewTeachManager *teach = Main::GetNewTeachManager();
    if (teach && teach->IsPass(teachId)) {
        gameObject()->SetActive(false);
        return;
    }
    gameObject()->SetActive(true);
    _image = GetComponent<engine::Image>();
    if (engine::Image *image = _image.Get())
        _originalScale = image->transform()->localScale();
    // Kept: a pulse already running is not stopped; deactivating the object ends both.
    _cor = StartSequence(Pulse(engine::Handle<BlinkCom>(this)));
}

void BlinkCom::SetClick() {
    if (NewTeachManager *teach = Main::GetNewTeachManager())
        teach->SetPass(_teachType);
    OnClose();
}

void BlinkCom::OnClose() {
    gameObject()->SetActive(false);
}

void BlinkCom::OnStop() {
    // _cor holds the sequence of the latest OnStart, so that is the one stopped here.
    _cor.Stop();
    gameObject()->SetActive(false);
}

engine::Sequence BlinkCom::Pulse(engine::Handle<BlinkCom> self) {
    float t = 0.0f;
    bool rising = true;
    // The handle is resolved again after each wait, so the loop ends by itself once the component
    // is gone.
    while (BlinkCom *blink = self.Get()) {
        float dt = engine::Engine::Current().time().deltaTime();
        if (rising) {
            t += dt;
            if (t > blink->_duration) {
                // Kept: 1, not _duration.
                t = 1.0f;
                rising = false;
            }
        } else {
            t -= dt;
            if (t < 0.0f) {
                t = 0.0f;
                rising = true;
            }
        }
        // With t between 0 and 1 the factor runs from 0.9 to 1.1, and t = 0.5 gives the original
        // size.
        if (engine::Image *image = blink->_image.Get())
            image->transform()->SetLocalScale(blink->_originalScale * (0.9f + 0.2f * t));
        co_await engine::NextFrame{};
    }
}
