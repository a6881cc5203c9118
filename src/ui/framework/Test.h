#pragma once

#include "engine/core/Component.h"
#include "engine/core/Sequence.h"

// Debug: floats "123456" over its object every 2.3 s through the view manager.
class Test : public engine::Component {
public:
    void Start() override;

private:
    engine::Sequence ShowLabels();
};
