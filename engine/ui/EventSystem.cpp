/*
 * Turns touches or mouse state into UI events once per UIEvents call. Each pointer is raycast,
 * then goes through press and release, or through hover and drag when it was not released. What
 * has to last between frames, such as the pressed, dragged and hovered objects, sits in that
 * pointer's PointerEventData in _pointers, keyed by pointer id. Objects are held there as handles
 * and read again after callbacks, because a handler may destroy the object it was called on.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/assets/EngineContext.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasCollector.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"

namespace engine {

namespace {

EventSystem *g_current = nullptr;

// Calls f on every enabled component of go implementing H; true when there was one.
template <class H, class F> bool Execute(GameObject *go, F &&f) {
    if (!go || !go->activeInHierarchy())
        return false;
    // Targets are gathered as handles before any call, since a handler may add, remove or disable
    // components while the list is walked.
    std::vector<Handle<Component>> targets;
    for (const auto &c : go->components())
        if (dynamic_cast<H *>(c.get()) && c->enabled() && !c->isDestroying())
            targets.emplace_back(c.get());
    for (const Handle<Component> &h : targets)
        if (Component *c = h.Get(); c && c->isActiveAndEnabled())
            f(*dynamic_cast<H *>(c));
    // True means a matching component was found, even if an earlier handler disabled it before its
    // turn.
    return !targets.empty();
}

// Finds the nearest object from go upward with a usable H component, without calling it. Null when
// there is none.
template <class H> GameObject *GetEventHandler(GameObject *go) {
    for (; go; go = go->parent()) {
        if (!go->activeInHierarchy())
            continue;
        for (const auto &c : go->components())
            if (dynamic_cast<H *>(c.get()) && c->isActiveAndEnabled() && !c->isDestroying())
                return go;
    }
    return nullptr;
}

template <class H, class F> GameObject *ExecuteHierarchy(GameObject *go, F &&f) {
    GameObject *target = GetEventHandler<H>(go);
    if (target)
        Execute<H>(target, f);
    return target;
}

bool IsAncestorOrSelf(const GameObject *ancestor, const GameObject *go) {
    for (; go; go = go->parent())
        if (go == ancestor)
            return true;
    return false;
}

} // namespace

EventSystem::EventSystem(EngineContext &engine, InputSystem &input) : _engine(engine), _input(input) {
    g_current = this;
}

EventSystem::~EventSystem() {
    // A newer system may have taken over as current, and destroying an older one must leave it in
    // place.
    if (g_current == this)
        g_current = nullptr;
}

EventSystem *EventSystem::Current() {
    return g_current;
}

// For callers outside the event step: it refreshes the layouts first, which Raycast leaves to its
// caller.
std::vector<GameObject *> EventSystem::RaycastAll(const Vector2 &p) const {
    CanvasCollector::UpdateLayouts();
    return Raycast(p);
}

std::vector<GameObject *> EventSystem::Raycast(const Vector2 &p) const {
    std::vector<GameObject *> hits;
    std::vector<Canvas *> canvases = CanvasCollector::RootCanvases();
    std::vector<CanvasItem> items;
    // Canvases and items are both walked backwards from drawing order, so the topmost hit comes
    // first. An object with two graphics under the point is listed twice.
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        items.clear();
        CanvasCollector::Collect(**it, items);
        for (auto item = items.rbegin(); item != items.rend(); ++item) {
            if (!item->graphic->raycastTarget || !item->blocksRaycasts)
                continue;
            if (item->clipped && !item->clip.Contains(p))
                continue;
            if (item->graphic->ContainsScreenPoint(**it, p))
                hits.push_back(item->graphic->gameObject());
        }
    }
    return hits;
}

GameObject *EventSystem::RaycastTop(const Vector2 &p) const {
    std::vector<GameObject *> hits = RaycastAll(p);
    return hits.empty() ? nullptr : hits.front();
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    auto it = _pointers.find(pointerId);
    // Answers from the last processed raycast without casting again; an unknown pointer id gives
    // false.
    return it != _pointers.end() && it->second.pointerCurrentRaycast.Get() != nullptr;
}

void EventSystem::SetSelectedGameObject(GameObject *go) {
    if (_selected.Get() == go)
        return;
    GameObject *old = _selected.Get();
    // The new selection is stored before the callbacks, so handlers that ask see it already, and
    // one that selects the same object again returns at once.
    _selected = Handle<GameObject>(go);
    Execute<IDeselectHandler>(old, [](IDeselectHandler &h) { h.OnDeselect(); });
    Execute<ISelectHandler>(go, [](ISelectHandler &h) { h.OnSelect(); });
}

void EventSystem::UIEvents() {
    // Once for all pointers, as ProcessPointer uses the plain Raycast.
    CanvasCollector::UpdateLayouts();
    const std::vector<Touch> &fingers = _input.fingerTouches();
    if (!fingers.empty()) {
        for (const Touch &t : fingers) {
            PointerEventData &data = _pointers[t.fingerId];
            data.pointerId = t.fingerId;
            data.button = PointerButton::Left;
            bool pressed = t.phase == TouchPhase::Began;
            bool released = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
            ProcessPointer(data, pressed, released, t.position, true);
            // Erased only after the release is handled, which still needs the press, drag and
            // hover state.
            if (released)
                _pointers.erase(t.fingerId);
        }
    } else if (_input.mouseSeen()) {
        static const PointerButton kButtons[3] = {PointerButton::Left, PointerButton::Right, PointerButton::Middle};
        for (int b = 0; b < 3; ++b) {
            bool pressed = _input.GetMouseButtonDown(b), released = _input.GetMouseButtonUp(b);
            // Left, right and middle become pointer ids -1, -2 and -3.
            int id = -1 - b;
            // Right and middle pointers only exist while their button is in use.
            if (b > 0 && !pressed && !released && !_input.GetMouseButton(b) && !_pointers.count(id))
                continue;
            PointerEventData &data = _pointers[id];
            data.pointerId = id;
            data.button = kButtons[b];
            ProcessPointer(data, pressed, released, _input.mousePosition(), false);
        }
    }
    // Submit goes to the selected object alone and does not climb to its parents.
    if (GameObject *sel = _selected.Get();
        sel && (_input.GetKeyDown(KeyCode::Return) || _input.GetKeyDown(KeyCode::Space)))
        Execute<ISubmitHandler>(sel, [](ISubmitHandler &h) { h.OnSubmit(); });
}

void EventSystem::ProcessPointer(PointerEventData &data, bool pressed, bool released, const Vector2 &position,
                                 bool isTouch) {
    // A press starts with no movement, since the stored position may come from wherever this
    // pointer was last.
    data.delta = pressed ? Vector2() : position - data.position;
    data.position = position;
    data.used = false;
    std::vector<GameObject *> hits = Raycast(position);
    GameObject *over = hits.empty() ? nullptr : hits.front();
    data.pointerCurrentRaycast = Handle<GameObject>(over);
    // Press and release may both be set in one frame; handling the press first still yields a full
    // down, up and click.
    if (pressed)
        ProcessPress(data, over, isTouch);
    if (released) {
        ProcessRelease(data, over, isTouch);
        // A release has already settled hover and ended the drag, so neither may run again here.
        return;
    }
    // Hover belongs to the left pointer (and fingers); other mouse buttons do not enter or exit.
    if (data.button == PointerButton::Left)
        HandleEnterExit(data, over);
    ProcessDrag(data);
}

void EventSystem::ProcessPress(PointerEventData &data, GameObject *over, bool isTouch) {
    data.eligibleForClick = true;
    data.delta = {};
    data.dragging = false;
    // Set before the potential-drag handlers run, so that one of them can clear it to start
    // dragging without the threshold.
    data.useDragThreshold = true;
    data.pressPosition = data.position;
    // A finger has no hover before it lands, so its enter events are sent here, ahead of the down.
    if (isTouch)
        HandleEnterExit(data, over);
    GameObject *pressed =
        ExecuteHierarchy<IPointerDownHandler>(over, [&](IPointerDownHandler &h) { h.OnPointerDown(data); });
    // With nobody taking the down, the nearest click handler becomes the pressed object, so
    // components that only handle clicks work too.
    if (!pressed)
        pressed = GetEventHandler<IPointerClickHandler>(over);
    float now = _engine.time().unscaledTime();
    // Presses on the same object less than 0.3 seconds apart add up: at 1.0 and 1.2 the count
    // reaches 2, and a next one at 1.6 starts again at 1. Unscaled time keeps this independent of
    // the game's time scale.
    if (pressed && data.lastPress.Get() == pressed && now - data.clickTime < 0.3f)
        ++data.clickCount;
    else
        data.clickCount = 1;
    data.clickTime = now;
    data.pointerPress = Handle<GameObject>(pressed);
    data.rawPointerPress = Handle<GameObject>(over);
    data.lastPress = Handle<GameObject>(pressed);
    GameObject *drag = GetEventHandler<IDragHandler>(over);
    data.pointerDrag = Handle<GameObject>(drag);
    if (drag)
        Execute<IInitializePotentialDragHandler>(
            drag, [&](IInitializePotentialDragHandler &h) { h.OnInitializePotentialDrag(data); });
}

void EventSystem::ProcessRelease(PointerEventData &data, GameObject *over, bool isTouch) {
    // Up goes to the object that took the press, wherever the pointer is now.
    Execute<IPointerUpHandler>(data.pointerPress.Get(), [&](IPointerUpHandler &h) { h.OnPointerUp(data); });
    GameObject *clickHandler = GetEventHandler<IPointerClickHandler>(over);
    GameObject *press = data.pointerPress.Get();
    // A click needs the release over the same handler that was pressed, so pressing A and
    // releasing over B clicks neither. The flag is read after the up handlers, which can still
    // clear it.
    if (press && press == clickHandler && data.eligibleForClick)
        Execute<IPointerClickHandler>(press, [&](IPointerClickHandler &h) { h.OnPointerClick(data); });
    data.eligibleForClick = false;
    data.pointerPress = {};
    data.rawPointerPress = {};
    // The end of the drag comes after up and click, and only if a begin was sent.
    if (data.dragging)
        Execute<IEndDragHandler>(data.pointerDrag.Get(), [&](IEndDragHandler &h) { h.OnEndDrag(data); });
    data.dragging = false;
    data.pointerDrag = {};
    if (data.button != PointerButton::Left)
        return;
    if (isTouch) {
        // A lifted finger hovers over nothing, so everything it entered gets an exit.
        HandleEnterExit(data, nullptr);
    } else if (over != data.pointerEnter.Get()) {
        // Going through null first empties the hover list, so parents shared by the old and new
        // object also get an exit and a new enter.
        HandleEnterExit(data, nullptr);
        HandleEnterExit(data, over);
    }
}

void EventSystem::ProcessDrag(PointerEventData &data) {
    GameObject *drag = data.pointerDrag.Get();
    if (!drag || !data.IsPointerMoving())
        return;
    if (!data.dragging) {
        Vector2 moved = data.position - data.pressPosition;
        // Squared lengths are compared to avoid a root: were the threshold 10, a move of (6, 8)
        // gives 100 and starts the drag.
        if (!data.useDragThreshold || moved.SqrMagnitude() >= kDragThreshold * kDragThreshold) {
            Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler &h) { h.OnBeginDrag(data); });
            data.dragging = true;
        }
    }
    if (!data.dragging)
        return;
    // A drag taken over by another object ends the press: its up comes now, and no click.
    if (GameObject *press = data.pointerPress.Get(); press && press != drag) {
        Execute<IPointerUpHandler>(press, [&](IPointerUpHandler &h) { h.OnPointerUp(data); });
        // With the flag and the press cleared, the later release sends no second up and no click.
        data.eligibleForClick = false;
        data.pointerPress = {};
        data.rawPointerPress = {};
    }
    // Fetched again because the begin and up handlers may have destroyed it. The frame that begins
    // a drag also sends its first OnDrag.
    if (GameObject *d = data.pointerDrag.Get())
        Execute<IDragHandler>(d, [&](IDragHandler &h) { h.OnDrag(data); });
}

// Moves the pointer's hover to newEnter, or ends it when that is null. Enter and exit go to the
// object and its parents, so data.hovered holds the whole chain.
void EventSystem::HandleEnterExit(PointerEventData &data, GameObject *newEnter) {
    // Without a live old object there is no parent chain to climb, so the exits come from the
    // recorded list; destroyed entries are passed over.
    if (!newEnter || !data.pointerEnter.Get()) {
        std::vector<Handle<GameObject>> hovered = std::move(data.hovered);
        data.hovered.clear();
        for (const Handle<GameObject> &h : hovered)
            Execute<IPointerExitHandler>(h.Get(), [&](IPointerExitHandler &x) { x.OnPointerExit(data); });
        if (!newEnter) {
            data.pointerEnter = {};
            return;
        }
    }
    GameObject *old = data.pointerEnter.Get();
    if (old == newEnter)
        return;
    // The nearest shared parent stays hovered and gets no event: moving from an icon to a label in
    // one panel exits the icon and enters the label. It stays null when the trees share nothing,
    // and both walks then run to the root.
    GameObject *common = nullptr;
    for (GameObject *a = old; a && !common; a = a->parent())
        if (IsAncestorOrSelf(a, newEnter))
            common = a;
    for (GameObject *t = old; t && t != common; t = t->parent()) {
        Execute<IPointerExitHandler>(t, [&](IPointerExitHandler &x) { x.OnPointerExit(data); });
        // Removes the exited object, along with handles whose objects are gone.
        std::erase_if(data.hovered, [t](const Handle<GameObject> &h) { return h.Get() == t || !h.Get(); });
    }
    data.pointerEnter = Handle<GameObject>(newEnter);
    for (GameObject *t = newEnter; t && t != common; t = t->parent()) {
        Execute<IPointerEnterHandler>(t, [&](IPointerEnterHandler &x) { x.OnPointerEnter(data); });
        // Recorded whether or not it had an enter handler, so a component added later can still
        // receive the exit.
        data.hovered.emplace_back(t);
    }
}

} // namespace engine
