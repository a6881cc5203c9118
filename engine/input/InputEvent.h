#pragma once

#include "engine/core/Vector2.h"
#include "engine/input/KeyCode.h"

namespace engine {

// One raw input event as a source reports it. Positions are logical screen pixels with the
// origin at the bottom-left.
struct InputEvent {
    enum class Type { MouseMove, MouseDown, MouseUp, KeyDown, KeyUp, TouchDown, TouchMove, TouchUp, Quit, FocusLost };
    Type type = Type::MouseMove;
    Vector2 position;
    // Mouse button (0 left, 1 right, 2 middle) or finger id.
    int id = 0;
    KeyCode key = KeyCode::None;
};

} // namespace engine
