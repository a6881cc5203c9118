#pragma once

#include "engine/core/Component.h"
#include "engine/core/Sequence.h"

namespace bench {

// One updating component.
class Spinner : public engine::Component {
public:
    void Update() override { angle += 1.0f; }
    float angle = 0.0f;
};

// One component running a timed sequence that wakes every frame.
class Ticker : public engine::Component {
public:
    void Start() override { StartSequence(Tick()); }
    engine::Sequence Tick() {
        while (true) {
            ++ticks;
            co_await engine::NextFrame{};
        }
    }
    int ticks = 0;
};

} // namespace bench
