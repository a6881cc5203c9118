#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputSource.h"

namespace engine {

// What a script step sees of a scene object it names by path.
struct ScriptObject {
    // Active in the hierarchy; false when no object has that path.
    bool active = false;
    // Where a tap on it lands, in screen pixels; none when it has no place on screen.
    std::optional<Vector2> screenPoint;
};
using ScriptObjectLookup = std::function<ScriptObject(std::string_view path)>;

// Input for tests and headless runs: taps, drags and key presses injected at given frames
// (Time::frameCount, the first frame is 1). Pointer actions drive the left mouse button, which
// also acts as the first touch. Calls chain:
//   script.Tap(5, {640, 360}).Drag(10, {100, 100}, {300, 100}, 6).KeyPress(20, KeyCode::Escape);
// Steps may also wait for scene objects and aim at them (AddStep), through the lookup the frame
// loop supplies, so a script need not know how long a screen or a battle takes.
class ScriptedInputSource : public InputSource {
public:
    // Where a pointer step presses: a screen point, or the named object's screen point.
    struct Spot {
        Vector2 point;
        std::string path;
    };
    struct Step {
        enum class Action { Tap, Drag, Key };
        Action action = Action::Tap;
        // Not before this frame; without one, not before every earlier step has ended.
        std::optional<int64_t> frame;
        // Waits until this object is active, then wait frames more.
        std::string after;
        int64_t wait = 0;
        Spot from, to; // a tap uses from
        int frames = 1;
        KeyCode key = KeyCode::None;
    };

    // Down on frame, up on frame + 1, both at position.
    ScriptedInputSource &Tap(int64_t frame, Vector2 position);
    // Down at from on frame, moving evenly to reach to on frame + frames, up there on the frame after.
    ScriptedInputSource &Drag(int64_t frame, Vector2 from, Vector2 to, int frames);
    ScriptedInputSource &PointerDown(int64_t frame, Vector2 position, int button = 0);
    ScriptedInputSource &PointerUp(int64_t frame, Vector2 position, int button = 0);
    ScriptedInputSource &PointerMove(int64_t frame, Vector2 position);
    // A touch of its own finger (not the mouse).
    ScriptedInputSource &TouchTap(int64_t frame, int finger, Vector2 position);
    // Down on frame, up on frame + 1.
    ScriptedInputSource &KeyPress(int64_t frame, KeyCode key);
    ScriptedInputSource &KeyDown(int64_t frame, KeyCode key);
    ScriptedInputSource &KeyUp(int64_t frame, KeyCode key);
    ScriptedInputSource &Add(int64_t frame, const InputEvent &event);
    // A step in script order. A step on objects taps or drags only while they are active and on
    // screen, and waits until they are.
    ScriptedInputSource &AddStep(Step step);

    // How objects are found; a step that needs one waits for good without it (logged once).
    void SetObjectLookup(ScriptObjectLookup lookup) { _lookup = std::move(lookup); }

    // Reads [{"frame": 5, "tap": [x, y]}, {"frame": 9, "drag": [x0, y0, x1, y1], "frames": 6},
    // {"frame": 20, "key": "Escape"}]. A "tap" or "drag" may name objects instead of points
    // ("tap": "Canvas/Panel/Ok", "drag": ["Hero", "Canvas/Target"]); "after": "path" waits for an
    // object and "wait": N adds frames. An entry without "frame" (it then needs "after", "wait"
    // or an object) comes after every earlier entry has ended. nullopt (logged) when malformed.
    // At most 100000 entries, frames and waits from 0 to 100000000, drags of 1 to 100000 frames
    // and 1000000 events in all.
    static std::optional<ScriptedInputSource> FromJson(const std::string &json, const std::string &source);

    void Poll(int64_t frame, std::vector<InputEvent> &events) override;
    bool finished(int64_t frame) const;
    // The first step still waiting (its number and what it waits for), empty when none is.
    std::string waitingFor() const;

private:
    struct Pending {
        Step step;
        size_t number = 0; // 1-based, among all steps
        // The last frame of the fixed-frame steps before it.
        int64_t earlierEnd = 0;
        int64_t readyAt = -1;
        int64_t end = -1;
        bool fired = false;
    };
    // The frame of the last event of a step fired at frame.
    static int64_t EndOf(const Step &step, int64_t frame);
    bool Needs(const Step &step) const;
    std::optional<ScriptObject> Look(const std::string &path);
    // The step's pointer spots on screen, or nullopt while an object is inactive or off screen.
    std::optional<std::pair<Vector2, Vector2>> Resolve(const Step &step);
    void TryFire(Pending &pending, int64_t frame);
    void Expand(const Step &step, int64_t frame, Vector2 from, Vector2 to);

    std::multimap<int64_t, InputEvent> _events;
    std::vector<Pending> _pending;
    // Steps before _head have fired; _headEnd is the last frame of any of them.
    size_t _head = 0;
    int64_t _headEnd = 0;
    size_t _steps = 0;
    int64_t _fixedEnd = 0;
    ScriptObjectLookup _lookup;
    bool _lookupMissingLogged = false;
};

} // namespace engine
