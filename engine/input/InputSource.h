#pragma once

#include <cstdint>
#include <vector>

#include "engine/input/InputEvent.h"

namespace engine {

// Where input comes from: the window's events, or a script in tests and headless runs.
class InputSource {
public:
    virtual ~InputSource() = default;
    // Appends the events of this frame (frame is Time::frameCount, the first frame is 1).
    virtual void Poll(int64_t frame, std::vector<InputEvent> &events) = 0;
};

} // namespace engine
