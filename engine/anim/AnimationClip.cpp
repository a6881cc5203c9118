/*
 * Turns a clip's JSON into checked, time-sorted data and answers what the clip shows at a given
 * moment. Parse rejects the whole clip on a bad length, frame list, key track or event. For
 * playback, a state time first goes through ClipTime, and the result feeds FrameAt and Sample.
 * Those two rely on what Parse established: a finite length above 0 and keys in ascending time
 * order.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace engine {

namespace {

// An absent field is a success that leaves the track empty; false makes Parse drop the clip.
bool ReadKeys(const nlohmann::json &json, const char *field, std::vector<VectorKey> &out, const std::string &where) {
    auto it = json.find(field);
    if (it == json.end())
        return true;
    if (!it->is_array() || it->size() > static_cast<size_t>(AnimationClip::kMaxKeys)) {
        Log::Error(where + ": " + field + " must be a list of at most " + std::to_string(AnimationClip::kMaxKeys) +
                   " keys [time, x, y, z]");
        return false;
    }
    for (const auto &key : *it) {
        if (!key.is_array() || key.size() != 4 ||
            !std::all_of(key.begin(), key.end(), [](const nlohmann::json &v) { return v.is_number(); })) {
            Log::Error(where + ": a key of " + field + " is not [time, x, y, z]");
            return false;
        }
        out.push_back({key[0].get<float>(), {key[1].get<float>(), key[2].get<float>(), key[3].get<float>()}});
    }
    // Sample's binary search needs ascending times. The stable sort keeps keys that share a time
    // in file order, so such a pair acts as an instant jump from the first value to the second.
    std::stable_sort(out.begin(), out.end(), [](const VectorKey &a, const VectorKey &b) { return a.time < b.time; });
    return true;
}

} // namespace

std::optional<AnimationClip> AnimationClip::Parse(const nlohmann::json &json, const std::string &source, int index) {
    std::string where = "Animator controller " + source + ", clip " + std::to_string(index);
    if (!json.is_object() || !json.contains("name") || !json["name"].is_string() ||
        json["name"].get<std::string>().empty()) {
        Log::Error(where + ": a clip needs a name");
        return std::nullopt;
    }
    AnimationClip clip;
    clip.name = json["name"].get<std::string>();
    where += " (" + clip.name + ")";
    if (auto it = json.find("length"); it != json.end()) {
        // Written as a negated comparison so that NaN is refused too. Zero must not pass, because
        // ClipTime and FrameAt both divide by the length.
        if (!it->is_number() || !(it->get<float>() > 0.0f) || !std::isfinite(it->get<float>())) {
            Log::Error(where + ": length must be a number above 0");
            return std::nullopt;
        }
        clip.length = it->get<float>();
    }
    // A loop or path of the wrong type is ignored without a log and the default stays, unlike a
    // bad length, which rejects the clip.
    if (auto it = json.find("loop"); it != json.end() && it->is_boolean())
        clip.loop = it->get<bool>();
    if (auto it = json.find("path"); it != json.end() && it->is_string())
        clip.path = it->get<std::string>();
    if (auto it = json.find("frames"); it != json.end()) {
        if (!it->is_array() || it->size() > static_cast<size_t>(kMaxFrames) ||
            !std::all_of(it->begin(), it->end(), [](const nlohmann::json &f) { return f.is_string(); })) {
            Log::Error(where + ": frames must be a list of at most " + std::to_string(kMaxFrames) + " sprite keys");
            return std::nullopt;
        }
        for (const auto &f : *it)
            clip.frames.push_back(f.get<std::string>());
    }
    if (!ReadKeys(json, "position", clip.positionKeys, where) ||
        !ReadKeys(json, "rotation", clip.rotationKeys, where) || !ReadKeys(json, "scale", clip.scaleKeys, where))
        return std::nullopt;
    if (auto it = json.find("events"); it != json.end()) {
        if (!it->is_array() || it->size() > static_cast<size_t>(kMaxEvents)) {
            Log::Error(where + ": events must be a list of at most " + std::to_string(kMaxEvents) + " events");
            return std::nullopt;
        }
        for (const auto &e : *it) {
            // The order matters: each lookup runs only after the test that the entry exists. The
            // time is checked against the length read above, so with no length given the default
            // of 1 second applies and an event at 1.5 is refused.
            bool ok = e.is_object() && e.contains("method") && e["method"].is_string() &&
                      !e["method"].get<std::string>().empty() && e.contains("time") && e["time"].is_number() &&
                      std::isfinite(e["time"].get<float>()) && e["time"].get<float>() >= 0.0f &&
                      e["time"].get<float>() <= clip.length;
            if (!ok) {
                Log::Error(where + ": an event needs a method name and a time from 0 to the clip's length");
                return std::nullopt;
            }
            clip.events.push_back({e["time"].get<float>(), e["method"].get<std::string>()});
        }
        // Events at the same time keep their file order.
        std::stable_sort(clip.events.begin(), clip.events.end(),
                         [](const ClipEvent &a, const ClipEvent &b) { return a.time < b.time; });
    }
    return clip;
}

float AnimationClip::ClipTime(float stateTime) const {
    if (stateTime <= 0.0f)
        return 0.0f;
    // With a length of 2, a state time of 5 gives 1 and a state time of exactly 2 gives 0, so a
    // looping clip never reaches its own length.
    if (loop)
        return std::fmod(stateTime, length);
    return std::min(stateTime, length);
}

int AnimationClip::FrameAt(float clipTime) const {
    if (frames.empty())
        return -1;
    int n = static_cast<int>(frames.size());
    // Four frames over 2 seconds last half a second each: time 1.2 gives 2.4, so frame 2. At time
    // 2 the result is 4, one past the end, and the clamp holds the last frame.
    int i = static_cast<int>(std::floor(clipTime / length * static_cast<float>(n)));
    return std::clamp(i, 0, n - 1);
}

Vector3 AnimationClip::Sample(const std::vector<VectorKey> &keys, float clipTime) {
    // An empty track gives a default vector, so a caller has to test the track itself to tell "no
    // keys" from a real value.
    if (keys.empty())
        return {};
    if (clipTime <= keys.front().time)
        return keys.front().value;
    if (clipTime >= keys.back().time)
        return keys.back().value;
    // Finds the first key later than clipTime. The two returns above guarantee that it exists and
    // has a key before it. With keys at 0, 1 and 3 and a time of 1.5, prev is 1, next is 3 and f
    // is 0.25.
    auto next =
        std::upper_bound(keys.begin(), keys.end(), clipTime, [](float t, const VectorKey &k) { return t < k.time; });
    auto prev = next - 1;
    float span = next->time - prev->time;
    float f = span > 0.0f ? (clipTime - prev->time) / span : 1.0f;
    return Vector3::LerpUnclamped(prev->value, next->value, f);
}

} // namespace engine
