/*
 * Plays back scripted pointer, touch and key input, built in code or loaded from JSON, as if a
 * device had produced it. Steps with a fixed frame and nothing to wait for become timed events at
 * once; the others queue until Poll finds their turn has come and their objects active. A queued
 * step that fires writes into the same event store, from which Poll then hands out the current
 * frame. Poll therefore has to be called with rising frame numbers. FromJson checks each entry and
 * feeds it to AddStep in file order, which is also the order in which steps wait for each other.
 */
#include "engine/input/ScriptedInputSource.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/assets/jsonText.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

constexpr size_t kMaxScriptEntries = 100000;
constexpr int kMaxDragFrames = 100000;
// About 19 days at 60 frames a second; far beyond any run, far below any overflow.
constexpr int64_t kMaxFrame = 100000000;
// What a whole file may expand to (a drag is one event per frame).
constexpr int64_t kMaxScriptEvents = 1000000;
constexpr size_t kMaxPathLength = 1000;

std::optional<KeyCode> KeyByName(const std::string &name) {
    static const std::pair<const char *, KeyCode> kKeys[] = {{"Escape", KeyCode::Escape},
                                                             {"Return", KeyCode::Return},
                                                             {"Space", KeyCode::Space},
                                                             {"Backspace", KeyCode::Backspace},
                                                             {"Tab", KeyCode::Tab},
                                                             {"UpArrow", KeyCode::UpArrow},
                                                             {"DownArrow", KeyCode::DownArrow},
                                                             {"LeftArrow", KeyCode::LeftArrow},
                                                             {"RightArrow", KeyCode::RightArrow},
                                                             {"F11", KeyCode::F11}};
    for (const auto &[n, k] : kKeys)
        if (name == n)
            return k;
    // The cast relies on KeyCode using character codes for lower-case letters and digits. An
    // upper-case "A" is not accepted.
    if (name.size() == 1 && ((name[0] >= 'a' && name[0] <= 'z') || (name[0] >= '0' && name[0] <= '9')))
        return static_cast<KeyCode>(name[0]);
    return std::nullopt;
}

} // namespace

ScriptedInputSource &ScriptedInputSource::Add(int64_t frame, const InputEvent &event) {
    _events.emplace(frame, event);
    return *this;
}

ScriptedInputSource &ScriptedInputSource::PointerMove(int64_t frame, Vector2 p) {
    return Add(frame, {InputEvent::Type::MouseMove, p, 0, KeyCode::None});
}

ScriptedInputSource &ScriptedInputSource::PointerDown(int64_t frame, Vector2 p, int button) {
    // InputSystem notes movement only on MouseMove, so a press at a new place is preceded by a
    // move to it.
    PointerMove(frame, p);
    return Add(frame, {InputEvent::Type::MouseDown, p, button, KeyCode::None});
}

ScriptedInputSource &ScriptedInputSource::PointerUp(int64_t frame, Vector2 p, int button) {
    PointerMove(frame, p);
    return Add(frame, {InputEvent::Type::MouseUp, p, button, KeyCode::None});
}

ScriptedInputSource &ScriptedInputSource::Tap(int64_t frame, Vector2 p) {
    PointerDown(frame, p);
    // The release comes a frame later, so the press and the release are seen in separate frames.
    return PointerUp(frame + 1, p);
}

ScriptedInputSource &ScriptedInputSource::Drag(int64_t frame, Vector2 from, Vector2 to, int frames) {
    // At least one frame is needed, since the count divides the path below.
    frames = frames < 1 ? 1 : (frames > kMaxDragFrames ? kMaxDragFrames : frames);
    PointerDown(frame, from);
    // Starting at 1 leaves the press frame at the start point, and the last move lands on the end
    // point. A drag at frame 10 over 4 frames from x = 0 to 100 moves to 25, 50, 75 and 100 in
    // frames 11 to 14 and releases in frame 15.
    for (int i = 1; i <= frames; ++i)
        PointerMove(frame + i, Vector2::LerpUnclamped(from, to, static_cast<float>(i) / static_cast<float>(frames)));
    return PointerUp(frame + frames + 1, to);
}

ScriptedInputSource &ScriptedInputSource::TouchTap(int64_t frame, int finger, Vector2 p) {
    Add(frame, {InputEvent::Type::TouchDown, p, finger, KeyCode::None});
    return Add(frame + 1, {InputEvent::Type::TouchUp, p, finger, KeyCode::None});
}

ScriptedInputSource &ScriptedInputSource::KeyDown(int64_t frame, KeyCode key) {
    return Add(frame, {InputEvent::Type::KeyDown, {}, 0, key});
}

ScriptedInputSource &ScriptedInputSource::KeyUp(int64_t frame, KeyCode key) {
    return Add(frame, {InputEvent::Type::KeyUp, {}, 0, key});
}

ScriptedInputSource &ScriptedInputSource::KeyPress(int64_t frame, KeyCode key) {
    KeyDown(frame, key);
    return KeyUp(frame + 1, key);
}

ScriptedInputSource &ScriptedInputSource::AddStep(Step step) {
    // Counts from 1 over all steps, fixed and queued, so the number in waitingFor matches the
    // position in the script.
    ++_steps;
    // Applies the same limits as Drag, because EndOf computes the release frame from this value
    // and must agree with what Drag really sends.
    if (step.action == Step::Action::Drag)
        step.frames = step.frames < 1 ? 1 : (step.frames > kMaxDragFrames ? kMaxDragFrames : step.frames);
    // With a known frame and nothing to look up or wait for, the events can be laid out now.
    if (step.frame && !Needs(step)) {
        Expand(step, *step.frame, step.from.point, step.to.point);
        _fixedEnd = std::max(_fixedEnd, EndOf(step, *step.frame));
        return *this;
    }
    Pending pending;
    pending.step = std::move(step);
    pending.number = _steps;
    // Records the latest end among the fixed steps added so far. Fixed steps never enter the
    // queue, so this is how a queued step knows to wait for those before it.
    pending.earlierEnd = _fixedEnd;
    _pending.push_back(std::move(pending));
    return *this;
}

// The target path matters for a drag alone, as the other actions do not use it.
bool ScriptedInputSource::Needs(const Step &step) const {
    return !step.after.empty() || step.wait > 0 || !step.from.path.empty() ||
           (step.action == Step::Action::Drag && !step.to.path.empty());
}

// Gives the frame of the step's last event, the release. It must match the layout in Tap, Drag and
// KeyPress: a drag at frame 10 over 4 frames ends at 15, a tap at 11.
int64_t ScriptedInputSource::EndOf(const Step &step, int64_t frame) {
    return step.action == Step::Action::Drag ? frame + step.frames + 1 : frame + 1;
}

void ScriptedInputSource::Expand(const Step &step, int64_t frame, Vector2 from, Vector2 to) {
    switch (step.action) {
    case Step::Action::Tap:
        Tap(frame, from);
        break;
    case Step::Action::Drag:
        Drag(frame, from, to, step.frames);
        break;
    case Step::Action::Key:
        KeyPress(frame, step.key);
        break;
    }
}

std::optional<ScriptObject> ScriptedInputSource::Look(const std::string &path) {
    if (_lookup)
        return _lookup(path);
    // A waiting step asks again every frame, so the message is logged once only.
    if (!_lookupMissingLogged) {
        _lookupMissingLogged = true;
        Log::Error("Input script waits for the object \"" + path + "\", but this run cannot look objects up");
    }
    return std::nullopt;
}

// Turns the step's aims into screen points. A literal point is used as it is, while a path needs
// an object that exists and is active; one failing aim makes the whole result empty. Unused aims
// get a default point so they cannot block the step.
std::optional<std::pair<Vector2, Vector2>> ScriptedInputSource::Resolve(const Step &step) {
    auto spot = [&](const Spot &s) -> std::optional<Vector2> {
        if (s.path.empty())
            return s.point;
        std::optional<ScriptObject> object = Look(s.path);
        if (!object || !object->active)
            return std::nullopt;
        return object->screenPoint;
    };
    std::optional<Vector2> from = step.action == Step::Action::Key ? Vector2() : spot(step.from);
    std::optional<Vector2> to = step.action == Step::Action::Drag ? spot(step.to) : Vector2();
    if (!from || !to)
        return std::nullopt;
    return std::pair{*from, *to};
}

void ScriptedInputSource::TryFire(Pending &pending, int64_t frame) {
    const Step &step = pending.step;
    // A negative readyAt means the conditions have not been met yet. Once they are, the wait is
    // counted from that frame: met at frame 50 with a wait of 10, the step is due at 60. Without a
    // wait it goes on to fire in the same frame.
    if (pending.readyAt < 0) {
        if (!step.after.empty()) {
            std::optional<ScriptObject> object = Look(step.after);
            if (!object || !object->active)
                return;
        }
        if (!Resolve(step))
            return;
        pending.readyAt = frame + step.wait;
    }
    if (frame < pending.readyAt)
        return;
    // Looked up again as it fires: what it aims at may have moved or gone while it waited.
    std::optional<std::pair<Vector2, Vector2>> spots = Resolve(step);
    if (!spots) {
        // Starts over from the conditions, so the full wait runs again once the object is back.
        pending.readyAt = -1;
        return;
    }
    // The events are placed from the current frame on, and the real end is known only now because
    // the firing frame was not fixed in advance.
    Expand(step, frame, spots->first, spots->second);
    pending.end = EndOf(step, frame);
    pending.fired = true;
}

void ScriptedInputSource::Poll(int64_t frame, std::vector<InputEvent> &events) {
    // A step without a frame starts only once everything before it has ended; a step with one
    // starts at its frame whatever comes before it, as the plain timed steps do.
    bool earlierFired = true;
    // Continues from the end of the steps already dropped from the front of the queue, which the
    // loop no longer visits.
    int64_t earlierEnd = _headEnd;
    for (size_t i = _head; i < _pending.size(); ++i) {
        Pending &p = _pending[i];
        if (!p.fired) {
            // The comparison is strict so that a step begins after the last release before it: a
            // tap fired at frame 20 ends at 21, and the next step may start at 22. One unfired
            // step holds back the later ones without a frame.
            bool mayStart =
                p.step.frame ? frame >= *p.step.frame : earlierFired && frame > std::max(earlierEnd, p.earlierEnd);
            if (mayStart)
                TryFire(p, frame);
        }
        if (p.fired)
            earlierEnd = std::max(earlierEnd, p.end);
        else
            earlierFired = false;
    }
    // Moves past the fired steps at the front so later polls skip them. Fired steps behind a
    // waiting one stay until it has fired too.
    while (_head < _pending.size() && _pending[_head].fired)
        _headEnd = std::max(_headEnd, _pending[_head++].end);

    // Has to follow the loop above, because steps fired there add events for this very frame.
    auto range = _events.equal_range(frame);
    for (auto it = range.first; it != range.second; ++it)
        events.push_back(it->second);
    // Also removes events for frames that were passed over; they are dropped without being
    // delivered.
    _events.erase(_events.begin(), range.second);
}

// True only when no queued step is left and no event lies at this frame or later.
bool ScriptedInputSource::finished(int64_t frame) const {
    return _head == _pending.size() && (_events.empty() || _events.rbegin()->first < frame);
}

// Describes the first step that has not fired, for example: step 3 after "Menu" on "Menu/Play".
// The result is empty when nothing is waiting.
std::string ScriptedInputSource::waitingFor() const {
    for (size_t i = _head; i < _pending.size(); ++i) {
        const Pending &p = _pending[i];
        if (p.fired)
            continue;
        std::string what = "step " + std::to_string(p.number);
        if (!p.step.after.empty())
            what += " after \"" + p.step.after + "\"";
        if (!p.step.from.path.empty())
            what += " on \"" + p.step.from.path + "\"";
        if (p.step.action == Step::Action::Drag && !p.step.to.path.empty())
            what += " to \"" + p.step.to.path + "\"";
        return what;
    }
    return {};
}

// Loads all or nothing: the first bad entry ends the load with an empty result, and the entry
// number in messages counts from 1.
std::optional<ScriptedInputSource> ScriptedInputSource::FromJson(const std::string &text, const std::string &source) {
    nlohmann::json j = ParseJsonText(text, "Input script", source, "is not a JSON list");
    if (j.is_discarded())
        return std::nullopt;
    if (!j.is_array()) {
        Log::Error("Input script is not a JSON list: " + source);
        return std::nullopt;
    }
    if (j.size() > kMaxScriptEntries) {
        Log::Error("Input script has more than " + std::to_string(kMaxScriptEntries) + " entries: " + source);
        return std::nullopt;
    }
    ScriptedInputSource script;
    size_t index = 0;
    int64_t events = 0;
    for (const auto &e : j) {
        ++index;
        auto bad = [&](const std::string &why) {
            Log::Error("Input script " + source + ", entry " + std::to_string(index) + ": " + why);
            return std::nullopt;
        };
        const char *whenMissing = "needs an integer \"frame\", or \"after\", \"wait\" or an object to aim at";
        // The object test comes first because looking up a key makes sense only on an object.
        if (!e.is_object() || (e.contains("frame") && !e["frame"].is_number_integer()))
            return bad(whenMissing);
        // Read unsigned first: a value past the signed range must not wrap into the range.
        auto frameCount = [](const nlohmann::json &n) {
            return n.is_number_integer() &&
                   (n.is_number_unsigned() ? n.get<uint64_t>() <= static_cast<uint64_t>(kMaxFrame)
                                           : (n.get<int64_t>() >= 0 && n.get<int64_t>() <= kMaxFrame));
        };
        Step step;
        if (e.contains("frame")) {
            if (!frameCount(e["frame"]))
                return bad("\"frame\" must be from 0 to " + std::to_string(kMaxFrame));
            step.frame = e["frame"].get<int64_t>();
        }
        if (e.contains("after")) {
            const nlohmann::json &a = e["after"];
            if (!a.is_string() || a.get<std::string>().empty() || a.get<std::string>().size() > kMaxPathLength)
                return bad("\"after\" needs an object path");
            step.after = a.get<std::string>();
        }
        if (e.contains("wait")) {
            if (!frameCount(e["wait"]))
                return bad("\"wait\" must be from 0 to " + std::to_string(kMaxFrame));
            step.wait = e["wait"].get<int64_t>();
        }
        // Reports a mismatch without logging, since the caller may still try the value as an
        // object path. The output can be partly written on failure and must not be used then.
        auto floats = [&](const char *key, size_t n, float *out) {
            if (!e[key].is_array() || e[key].size() != n)
                return false;
            for (size_t i = 0; i < n; ++i) {
                if (!e[key][i].is_number())
                    return false;
                out[i] = e[key][i].get<float>();
            }
            return true;
        };
        auto path = [](const nlohmann::json &n, std::string &out) {
            if (!n.is_string() || n.get<std::string>().empty() || n.get<std::string>().size() > kMaxPathLength)
                return false;
            out = n.get<std::string>();
            return true;
        };
        float v[4];
        // Counted before expanding, so a file cannot make the script huge.
        auto expand = [&](int64_t count) {
            // The total runs over all entries, so many moderate drags reach the limit just as one
            // long drag does.
            events += count;
            if (events <= kMaxScriptEvents)
                return true;
            Log::Error("Input script " + source + " expands to more than " + std::to_string(kMaxScriptEvents) +
                       " events (at entry " + std::to_string(index) + ")");
            return false;
        };
        // The actions are tried in a fixed order, so an entry with both "tap" and "drag" is a tap.
        if (e.contains("tap")) {
            step.action = Step::Action::Tap;
            if (floats("tap", 2, v))
                step.from.point = {v[0], v[1]};
            else if (!path(e["tap"], step.from.path))
                return bad("\"tap\" needs [x, y] or an object path");
            // A tap makes four events: a move and a press, then a move and a release.
            if (!expand(4))
                return std::nullopt;
        } else if (e.contains("drag")) {
            step.action = Step::Action::Drag;
            const nlohmann::json &d = e["drag"];
            if (floats("drag", 4, v)) {
                step.from.point = {v[0], v[1]};
                // The two aims are either both points or both paths; a mix of the two is rejected.
                step.to.point = {v[2], v[3]};
            } else if (!d.is_array() || d.size() != 2 || !path(d[0], step.from.path) || !path(d[1], step.to.path)) {
                return bad("\"drag\" needs [x0, y0, x1, y1] or [from path, to path]");
            }
            if (e.contains("frames")) {
                const nlohmann::json &n = e["frames"];
                // The unsigned test comes first, because a huge value read as signed could turn
                // negative or land in range.
                if (!n.is_number_integer() || (n.is_number_unsigned() && n.get<uint64_t>() > kMaxDragFrames) ||
                    n.get<int64_t>() < 1 || n.get<int64_t>() > kMaxDragFrames)
                    return bad("\"frames\" must be from 1 to " + std::to_string(kMaxDragFrames));
                step.frames = static_cast<int>(n.get<int64_t>());
            }
            // A drag makes one move per frame plus two events each for the press and the release,
            // so 60 frames count as 64.
            if (!expand(step.frames + 4))
                return std::nullopt;
        } else if (e.contains("key")) {
            step.action = Step::Action::Key;
            std::optional<KeyCode> key = e["key"].is_string() ? KeyByName(e["key"].get<std::string>()) : std::nullopt;
            if (!key)
                return bad("unknown \"key\"");
            step.key = *key;
            if (!expand(2))
                return std::nullopt;
        } else {
            return bad("needs \"tap\", \"drag\" or \"key\"");
        }
        // Checked last because only now is it known whether the action aims at an object. It asks
        // whether "wait" is present, not how large it is, so a wait of 0 is enough to mean right
        // after the steps before.
        if (!step.frame && !e.contains("after") && !e.contains("wait") && step.from.path.empty())
            return bad(whenMissing);
        script.AddStep(std::move(step));
    }
    return script;
}

} // namespace engine
