#pragma once

#include "engine/core/Component.h"

// Debug: logs one line when it starts.
class Testfff : public engine::Component {
public:
    void Start() override;
};
