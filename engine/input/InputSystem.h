#pragma once

#include <array>
#include <memory>
#include <set>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Vector2.h"
#include "engine/input/InputSource.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

namespace engine {

class EngineContext;

// Polls the input source in the frame's Input step and keeps this frame's state: touches with
// phases, mouse buttons and position, keys held, pressed and released. The mouse's left button
// also appears as touch 0 when no real finger is down. Game code reads it through Input.
class InputSystem : public EngineSystem {
public:
    explicit InputSystem(EngineContext &engine);
    ~InputSystem() override;

    void SetSource(std::unique_ptr<InputSource> source) { _source = std::move(source); }
    InputSource *source() const { return _source.get(); }
    static InputSystem *Current();

    void Input() override;

    int touchCount() const { return static_cast<int>(_touches.size()); }
    const Touch &GetTouch(int index) const;
    const std::vector<Touch> &touches() const { return _touches; }
    // Fingers only (without the mouse's touch), for the event system.
    const std::vector<Touch> &fingerTouches() const { return _fingers; }
    bool GetMouseButton(int button) const;
    bool GetMouseButtonDown(int button) const;
    bool GetMouseButtonUp(int button) const;
    Vector2 mousePosition() const { return _mousePosition; }
    bool mouseMovedThisFrame() const { return _mouseMoved; }
    // False until the source reported any mouse event (a headless run without input has none).
    bool mouseSeen() const { return _mouseSeen; }
    bool GetKey(KeyCode key) const { return _held.count(key) != 0; }
    bool GetKeyDown(KeyCode key) const { return _down.count(key) != 0; }
    bool GetKeyUp(KeyCode key) const { return _up.count(key) != 0; }

    // Applies one event now (the source's events go through here).
    void Apply(const InputEvent &event);

private:
    struct Finger {
        Vector2 position;
        Vector2 previous;
        bool began = false;
        bool ended = false;
    };
    void BuildTouches();

    EngineContext &_engine;
    std::unique_ptr<InputSource> _source;
    std::vector<InputEvent> _events;
    std::vector<Touch> _touches;
    std::vector<Touch> _fingers;
    std::vector<std::pair<int, Finger>> _fingerState;
    std::array<bool, 3> _buttons{};
    std::array<bool, 3> _buttonsDown{};
    std::array<bool, 3> _buttonsUp{};
    Vector2 _mousePosition;
    Vector2 _mouseTouchPrevious;
    bool _mouseMoved = false;
    bool _mouseSeen = false;
    std::set<KeyCode> _held;
    std::set<KeyCode> _down;
    std::set<KeyCode> _up;
};

// Static access to the installed input system for game code; reads as no input when none is.
class Input {
public:
    static int touchCount();
    static Touch GetTouch(int index);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector2 mousePosition();
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
};

} // namespace engine
