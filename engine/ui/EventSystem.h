#pragma once

#include <map>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector2.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class EngineContext;
class GameObject;
class InputSystem;

// Turns pointers into UI events in the frame's UIEvents step, before any component update.
// Each frame it lays the canvases out, raycasts every active pointer against the graphics
// (front to back, raycastTarget only) and sends enter, exit, down, up, click, begin-drag, drag
// and end-drag. Down bubbles to the nearest object with a down handler (or, without one, the
// nearest click handler), which becomes the press target. On release, up goes to the press
// target wherever the pointer is, then click when it is released over the same click handler;
// up always comes before click. When a drag begins on another object than the press target,
// the press target gets its up at that moment and no click follows. Fingers are pointers
// 0, 1, ...; without fingers the mouse buttons are pointers -1 (left), -2 (right), -3 (middle).
class EventSystem : public EngineSystem {
public:
    static constexpr float kDragThreshold = 10.0f;

    EventSystem(EngineContext &engine, InputSystem &input);
    ~EventSystem() override;
    static EventSystem *Current();

    void UIEvents() override;

    // The front-most UI object under a screen point (null when none), with the canvases laid
    // out as they stand now.
    GameObject *RaycastTop(const Vector2 &screenPoint) const;
    // All raycast hits, front to back.
    std::vector<GameObject *> RaycastAll(const Vector2 &screenPoint) const;
    // Whether the pointer (finger id, or -1 for the mouse) is over a UI object this frame.
    bool IsPointerOverGameObject(int pointerId = -1) const;

    GameObject *currentSelectedGameObject() const { return _selected.Get(); }
    void SetSelectedGameObject(GameObject *go);

private:
    std::vector<GameObject *> Raycast(const Vector2 &screenPoint) const;
    void ProcessPointer(PointerEventData &data, bool pressed, bool released, const Vector2 &position, bool isTouch);
    void ProcessPress(PointerEventData &data, GameObject *over, bool isTouch);
    void ProcessRelease(PointerEventData &data, GameObject *over, bool isTouch);
    void ProcessDrag(PointerEventData &data);
    void HandleEnterExit(PointerEventData &data, GameObject *newEnter);

    EngineContext &_engine;
    InputSystem &_input;
    std::map<int, PointerEventData> _pointers;
    Handle<GameObject> _selected;
};

} // namespace engine
