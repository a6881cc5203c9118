/*
 * Answers pointer questions from the engine's input state and keeps no state itself. The three
 * button tests share one guard against multi-touch, while the position is reported regardless of
 * it.
 */
#include "battle/manager/GameInput.h"

#include "engine/input/InputSystem.h"

namespace {

// A second finger blocks every test, on either kind of platform.
bool Blocked() {
    return engine::Input::touchCount() > 1;
}

} // namespace

engine::Vector3 GameInput::mousePosition() {
    engine::Vector2 p = engine::Input::mousePosition();
    return engine::Vector3(p.x, p.y, 0.0f);
}

bool GameInput::GetMouseButtonDown(int button) {
    return !Blocked() && engine::Input::GetMouseButtonDown(button);
}

bool GameInput::GetMouseButtonMove(int button) {
    return !Blocked() && engine::Input::GetMouseButton(button);
}

// A release in a frame with two touches reports false, so a press is not sure to be followed by a
// release.
bool GameInput::GetMouseButtonUp(int button) {
    return !Blocked() && engine::Input::GetMouseButtonUp(button);
}
