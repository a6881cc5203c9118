/*
 * Runs the image's alpha up and down in a sequence started on enable, which advances one step per
 * frame for as long as the component can be found.
 */
#include "effects/TransparentCom.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Graphic.h"

void TransparentCom::OnEnable() {
    _image = GetComponent<engine::Graphic>();
    StartSequence(Fade(engine::Handle<TransparentCom>(this)));
}

// Static and given a handle: the component is looked up again after each wait, so the loop ends
// once the handle yields null instead of using a dead object.
engine::Sequence TransparentCom::Fade(engine::Handle<TransparentCom> self) {
    float counter = 0.0f;
    bool rising = true;
    while (TransparentCom *fade = self.Get()) {
        float dt = engine::Engine::Current().time().deltaTime();
        float length = fade->duration;
        if (rising) {
            counter += dt;
            // Clamped at the turn: with duration 2, a step of 0.2 from 1.9 gives 2, so alpha peaks
            // at exactly 1.
            if (counter > length) {
                counter = length;
                rising = false;
            }
        } else {
            counter -= dt;
            if (counter < 0.0f) {
                counter = 0.0f;
                rising = true;
            }
        }
        // The alpha divides by duration: one that is not above 0 is bad template data.
        float alpha = 1.0f;
        if (length > 0.0f) {
            alpha = counter / length;
        } else if (!fade->_reportedDuration) {
            fade->_reportedDuration = true;
            engine::Log::Error("TransparentCom on " + fade->gameObject()->name() +
                               ": duration must be above 0; alpha stays 1");
        }
        if (engine::Graphic *image = fade->_image.Get())
            image->SetAlpha(alpha);
        co_await engine::NextFrame{};
    }
}
