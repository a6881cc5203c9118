#pragma once

#include <optional>

#include "engine/core/Vector3.h"
#include "engine/input/InputSystem.h"

namespace Lattice::PathFinding {

// The demo movers' key steering: the first arrow key held (left, right, up, down) as a unit step
// on the ground (up is +z), none when no arrow key is held.
inline std::optional<engine::Vector3> ArrowKeyStep() {
    if (engine::Input::GetKey(engine::KeyCode::LeftArrow))
        return engine::Vector3(-1.0f, 0.0f, 0.0f);
    if (engine::Input::GetKey(engine::KeyCode::RightArrow))
        return engine::Vector3(1.0f, 0.0f, 0.0f);
    if (engine::Input::GetKey(engine::KeyCode::UpArrow))
        return engine::Vector3(0.0f, 0.0f, 1.0f);
    if (engine::Input::GetKey(engine::KeyCode::DownArrow))
        return engine::Vector3(0.0f, 0.0f, -1.0f);
    return std::nullopt;
}

} // namespace Lattice::PathFinding
