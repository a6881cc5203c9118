#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Sequence.h"

namespace engine {
class Graphic;
}

// Fades the image on its object in over duration seconds and out again, without end, from each
// time it is enabled. A duration of 0 or less keeps the image opaque.
class TransparentCom : public engine::Component {
public:
    float duration = 2.0f;

    void OnEnable() override;

private:
    static engine::Sequence Fade(engine::Handle<TransparentCom> self);

    engine::Handle<engine::Graphic> _image;
    bool _reportedDuration = false;
};
