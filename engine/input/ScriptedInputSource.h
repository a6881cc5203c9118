#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/InputSource.h"

namespace engine {

// Input for tests and headless runs: taps, drags and key presses injected at given frames
// (Time::frameCount, the first frame is 1). Pointer actions drive the left mouse button, which
// also acts as the first touch. Calls chain:
//   script.Tap(5, {640, 360}).Drag(10, {100, 100}, {300, 100}, 6).KeyPress(20, KeyCode::Escape);
class ScriptedInputSource : public InputSource {
public:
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

    // Reads [{"frame": 5, "tap": [x, y]}, {"frame": 9, "drag": [x0, y0, x1, y1], "frames": 6},
    // {"frame": 20, "key": "Escape"}]; nullopt (logged) when malformed. At most 100000 entries,
    // frames from 0 to 100000000, drags of 1 to 100000 frames and 1000000 events in all.
    static std::optional<ScriptedInputSource> FromJson(const std::string &json, const std::string &source);

    void Poll(int64_t frame, std::vector<InputEvent> &events) override;
    bool finished(int64_t frame) const { return _events.empty() || _events.rbegin()->first < frame; }

private:
    std::multimap<int64_t, InputEvent> _events;
};

} // namespace engine
