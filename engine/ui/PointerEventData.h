#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector2.h"

namespace engine {

enum class PointerButton { Left, Right, Middle };

// One pointer (a finger, or a mouse button) as the event system tracks it between frames.
// Objects are held as handles; resolve them at each use.
class PointerEventData {
public:
    // The finger id, or -1, -2, -3 for the left, right and middle mouse buttons.
    int pointerId = -1;
    PointerButton button = PointerButton::Left;
    Vector2 position;
    Vector2 delta;
    Vector2 pressPosition;
    // The object under the pointer (front-most raycast hit), and the one that got enter.
    Handle<GameObject> pointerCurrentRaycast;
    Handle<GameObject> pointerEnter;
    // The object that handled pointer down (or, without one, the click handler under it).
    Handle<GameObject> pointerPress;
    Handle<GameObject> rawPointerPress;
    Handle<GameObject> lastPress;
    Handle<GameObject> pointerDrag;
    std::vector<Handle<GameObject>> hovered;
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;
    int clickCount = 0;
    float clickTime = 0.0f;
    bool used = false;

    void Use() { used = true; }
    bool IsPointerMoving() const { return delta.x != 0.0f || delta.y != 0.0f; }
};

} // namespace engine
