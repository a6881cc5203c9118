#pragma once

#include "battle/manager/NewTeachType.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Sequence.h"
#include "engine/core/Vector3.h"

namespace engine {
class Image;
}

// The pulsing highlight of one tutorial step on the home map and the level panel. Shown while
// its step is not passed, its image's scale pulses between 0.9 and 1.1 times the scale it had
// when the pulse started, about one second each way.
class BlinkCom : public engine::Component {
public:
    // Kept: the pulse turns at 1, not at _duration, so templates keep the default of 1.
    float _duration = 1.0f;

    // Shows the highlight and starts a pulse, or hides it when the step is passed.
    void OnStart(NewTeachType teachId);
    // Marks the step passed and hides the highlight.
    void SetClick();
    void OnClose();
    void OnStop();

    NewTeachType teachType() const { return _teachType; }
    const engine::Vector3 &originalScale() const { return _originalScale; }

private:
    static engine::Sequence Pulse(engine::Handle<BlinkCom> self);

    NewTeachType _teachType = NewTeachType::teach_1;
    engine::Handle<engine::Image> _image;
    engine::Vector3 _originalScale;
    engine::SequenceHandle _cor;
};
