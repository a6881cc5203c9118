#include "engine/input/ScriptedInputSource.h"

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
    PointerMove(frame, p);
    return Add(frame, {InputEvent::Type::MouseDown, p, button, KeyCode::None});
}

ScriptedInputSource &ScriptedInputSource::PointerUp(int64_t frame, Vector2 p, int button) {
    PointerMove(frame, p);
    return Add(frame, {InputEvent::Type::MouseUp, p, button, KeyCode::None});
}

ScriptedInputSource &ScriptedInputSource::Tap(int64_t frame, Vector2 p) {
    PointerDown(frame, p);
    return PointerUp(frame + 1, p);
}

ScriptedInputSource &ScriptedInputSource::Drag(int64_t frame, Vector2 from, Vector2 to, int frames) {
    frames = frames < 1 ? 1 : (frames > kMaxDragFrames ? kMaxDragFrames : frames);
    PointerDown(frame, from);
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

void ScriptedInputSource::Poll(int64_t frame, std::vector<InputEvent> &events) {
    auto range = _events.equal_range(frame);
    for (auto it = range.first; it != range.second; ++it)
        events.push_back(it->second);
    _events.erase(_events.begin(), range.second);
}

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
        if (!e.is_object() || !e.contains("frame") || !e["frame"].is_number_integer())
            return bad("needs an integer \"frame\"");
        // Read unsigned first: a value past the signed range must not wrap into the range.
        if (e["frame"].is_number_unsigned() ? e["frame"].get<uint64_t>() > static_cast<uint64_t>(kMaxFrame)
                                            : (e["frame"].get<int64_t>() < 0 || e["frame"].get<int64_t>() > kMaxFrame))
            return bad("\"frame\" must be from 0 to " + std::to_string(kMaxFrame));
        int64_t frame = e["frame"].get<int64_t>();
        auto floats = [&](const char *key, size_t n, float *out) {
            if (!e.contains(key) || !e[key].is_array() || e[key].size() != n)
                return false;
            for (size_t i = 0; i < n; ++i) {
                if (!e[key][i].is_number())
                    return false;
                out[i] = e[key][i].get<float>();
            }
            return true;
        };
        float v[4];
        // Counted before expanding, so a file cannot make the script huge.
        auto expand = [&](int64_t count) {
            events += count;
            if (events <= kMaxScriptEvents)
                return true;
            Log::Error("Input script " + source + " expands to more than " + std::to_string(kMaxScriptEvents) +
                       " events (at entry " + std::to_string(index) + ")");
            return false;
        };
        if (e.contains("tap")) {
            if (!floats("tap", 2, v))
                return bad("\"tap\" needs [x, y]");
            if (!expand(4))
                return std::nullopt;
            script.Tap(frame, {v[0], v[1]});
        } else if (e.contains("drag")) {
            if (!floats("drag", 4, v))
                return bad("\"drag\" needs [x0, y0, x1, y1]");
            int64_t frames = 1;
            if (e.contains("frames")) {
                const nlohmann::json &n = e["frames"];
                if (!n.is_number_integer() || (n.is_number_unsigned() && n.get<uint64_t>() > kMaxDragFrames) ||
                    n.get<int64_t>() < 1 || n.get<int64_t>() > kMaxDragFrames)
                    return bad("\"frames\" must be from 1 to " + std::to_string(kMaxDragFrames));
                frames = n.get<int64_t>();
            }
            if (!expand(frames + 4))
                return std::nullopt;
            script.Drag(frame, {v[0], v[1]}, {v[2], v[3]}, static_cast<int>(frames));
        } else if (e.contains("key")) {
            std::optional<KeyCode> key = e["key"].is_string() ? KeyByName(e["key"].get<std::string>()) : std::nullopt;
            if (!key)
                return bad("unknown \"key\"");
            if (!expand(2))
                return std::nullopt;
            script.KeyPress(frame, *key);
        } else {
            return bad("needs \"tap\", \"drag\" or \"key\"");
        }
    }
    return script;
}

} // namespace engine
