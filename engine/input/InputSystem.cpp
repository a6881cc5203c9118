/*
 * Turns the raw events of a source into per-frame input state that game code can query at any time
 * during the frame. Input clears what belongs to the last frame, polls the source, passes each
 * event to Apply and finally has BuildTouches derive the touch lists. Held keys, held buttons and
 * live fingers carry over between frames, while pressed and released flags last until the next
 * Input. The static Input class forwards to the most recently constructed system and answers with
 * defaults when there is none.
 */
#include "engine/input/InputSystem.h"

#include <algorithm>

#include "engine/assets/EngineContext.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
InputSystem *g_current = nullptr;
// Events past this limit are dropped for good, not kept for the next frame.
constexpr size_t kMaxEventsPerFrame = 4096;
constexpr size_t kMaxFingers = 16;
} // namespace

InputSystem::InputSystem(EngineContext &engine) : _engine(engine) {
    g_current = this;
}

InputSystem::~InputSystem() {
    // A newer system may have taken over already, and destroying the older one must not unset it.
    if (g_current == this)
        g_current = nullptr;
}

InputSystem *InputSystem::Current() {
    return g_current;
}

void InputSystem::Input() {
    _buttonsDown = {};
    _buttonsUp = {};
    _down.clear();
    _up.clear();
    _mouseMoved = false;
    // Fingers that ended last frame are gone; the rest start the frame stationary.
    std::erase_if(_fingerState, [](const auto &f) { return f.second.ended; });
    for (auto &[id, f] : _fingerState) {
        // Positions are saved before polling, so the deltas in BuildTouches cover the whole frame
        // however many moves arrive.
        f.previous = f.position;
        f.began = false;
    }
    _mouseTouchPrevious = _mousePosition;
    // Poll appends, so last frame's events would be applied again without this.
    _events.clear();
    if (_source)
        _source->Poll(_engine.time().frameCount(), _events);
    if (_events.size() > kMaxEventsPerFrame)
        _events.resize(kMaxEventsPerFrame);
    for (const InputEvent &e : _events)
        Apply(e);
    BuildTouches();
}

void InputSystem::Apply(const InputEvent &e) {
    auto finger = [&](int id) -> Finger * {
        // Ended fingers are skipped, so an id that is lifted and pressed again within a frame gets
        // a new entry beside the old one.
        for (auto &[fid, f] : _fingerState)
            if (fid == id && !f.ended)
                return &f;
        return nullptr;
    };
    if (e.type == InputEvent::Type::MouseMove || e.type == InputEvent::Type::MouseDown ||
        e.type == InputEvent::Type::MouseUp)
        _mouseSeen = true;
    switch (e.type) {
    case InputEvent::Type::MouseMove:
        // Accumulates over the frame, so moving away and back still counts as movement. Button
        // events update the position without setting this flag.
        _mouseMoved = _mouseMoved || e.position.x != _mousePosition.x || e.position.y != _mousePosition.y;
        _mousePosition = e.position;
        break;
    case InputEvent::Type::MouseDown:
        if (e.id >= 0 && e.id < 3) {
            _buttons[static_cast<size_t>(e.id)] = true;
            _buttonsDown[static_cast<size_t>(e.id)] = true;
        }
        _mousePosition = e.position;
        break;
    case InputEvent::Type::MouseUp:
        if (e.id >= 0 && e.id < 3) {
            _buttons[static_cast<size_t>(e.id)] = false;
            _buttonsUp[static_cast<size_t>(e.id)] = true;
        }
        _mousePosition = e.position;
        break;
    case InputEvent::Type::KeyDown:
        // insert succeeds only for a key not yet held, so repeated KeyDown events do not count as
        // new presses.
        if (_held.insert(e.key).second)
            _down.insert(e.key);
        break;
    case InputEvent::Type::KeyUp:
        // A release without a recorded press is ignored.
        if (_held.erase(e.key))
            _up.insert(e.key);
        break;
    case InputEvent::Type::TouchDown:
        // A second TouchDown for a live finger is ignored. Entries that ended this frame still
        // count towards the limit.
        if (!finger(e.id) && _fingerState.size() < kMaxFingers)
            _fingerState.push_back({e.id, Finger{e.position, e.position, true, false}});
        break;
    case InputEvent::Type::TouchMove:
        if (Finger *f = finger(e.id))
            f->position = e.position;
        break;
    case InputEvent::Type::TouchUp:
        if (Finger *f = finger(e.id)) {
            f->position = e.position;
            f->ended = true;
        }
        break;
    case InputEvent::Type::Quit:
        _engine.RequestQuit();
        break;
    case InputEvent::Type::FocusLost:
        _engine.ReportFocusLost();
        break;
    }
}

void InputSystem::BuildTouches() {
    _fingers.clear();
    for (const auto &[id, f] : _fingerState) {
        Touch t;
        t.fingerId = id;
        t.position = f.position;
        // A new finger has no earlier frame to compare with, so its delta is zero. Going from (10,
        // 20) to (13, 20) later gives (3, 0) and the phase Moved.
        t.deltaPosition = f.began ? Vector2() : f.position - f.previous;
        t.phase = f.began                                              ? TouchPhase::Began
                  : f.ended                                            ? TouchPhase::Ended
                  : (t.deltaPosition.x != 0 || t.deltaPosition.y != 0) ? TouchPhase::Moved
                                                                       : TouchPhase::Stationary;
        _fingers.push_back(t);
    }
    _touches = _fingers;
    // The release flag is included because the button is already up in that frame, yet the touch
    // still has to appear. One real finger suppresses the mouse's touch.
    if (_fingers.empty() && (_buttons[0] || _buttonsDown[0] || _buttonsUp[0])) {
        Touch t;
        t.fingerId = 0;
        t.position = _mousePosition;
        t.deltaPosition = _buttonsDown[0] ? Vector2() : _mousePosition - _mouseTouchPrevious;
        t.phase = _buttonsDown[0]                                      ? TouchPhase::Began
                  : _buttonsUp[0]                                      ? TouchPhase::Ended
                  : (t.deltaPosition.x != 0 || t.deltaPosition.y != 0) ? TouchPhase::Moved
                                                                       : TouchPhase::Stationary;
        _touches.push_back(t);
    }
}

// An index out of range yields a shared default touch, so the reference is valid either way. A
// reference to a real touch holds only until the touches are rebuilt.
const Touch &InputSystem::GetTouch(int index) const {
    static const Touch kNone{};
    if (index < 0 || index >= touchCount())
        return kNone;
    return _touches[static_cast<size_t>(index)];
}

bool InputSystem::GetMouseButton(int b) const {
    // The range check must come first, as the array has just three entries.
    return b >= 0 && b < 3 && _buttons[static_cast<size_t>(b)];
}
bool InputSystem::GetMouseButtonDown(int b) const {
    return b >= 0 && b < 3 && _buttonsDown[static_cast<size_t>(b)];
}
bool InputSystem::GetMouseButtonUp(int b) const {
    return b >= 0 && b < 3 && _buttonsUp[static_cast<size_t>(b)];
}

// These accessors test g_current on each call, so they may be used before a system exists or after
// it is gone.
int Input::touchCount() {
    return g_current ? g_current->touchCount() : 0;
}
Touch Input::GetTouch(int index) {
    return g_current ? g_current->GetTouch(index) : Touch{};
}
bool Input::GetMouseButton(int b) {
    return g_current && g_current->GetMouseButton(b);
}
bool Input::GetMouseButtonDown(int b) {
    return g_current && g_current->GetMouseButtonDown(b);
}
bool Input::GetMouseButtonUp(int b) {
    return g_current && g_current->GetMouseButtonUp(b);
}
Vector2 Input::mousePosition() {
    return g_current ? g_current->mousePosition() : Vector2();
}
bool Input::GetKey(KeyCode k) {
    return g_current && g_current->GetKey(k);
}
bool Input::GetKeyDown(KeyCode k) {
    return g_current && g_current->GetKeyDown(k);
}
bool Input::GetKeyUp(KeyCode k) {
    return g_current && g_current->GetKeyUp(k);
}

} // namespace engine
