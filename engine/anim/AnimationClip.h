#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Vector3.h"

namespace engine {

// One key of a clip's transform track: a local value at a time in seconds.
struct VectorKey {
    float time = 0.0f;
    Vector3 value;
};

// A clip event: at its time in the clip, the method of that name is called, through the component
// registry, on the components of the animator's object that have it.
struct ClipEvent {
    float time = 0.0f;
    std::string method;
};

// One animation clip of a controller: its name (also the trigger that plays it), length in seconds,
// loop flag, and what shows it on the target object (path relative to the animator, "" for the
// animator's own object): sprite-sheet frames spread evenly over the length, and/or local position,
// Euler rotation (degrees) and scale keys, interpolated linearly and held outside the keys.
class AnimationClip {
public:
    std::string name;
    float length = 1.0f;
    bool loop = false;
    std::string path;
    std::vector<std::string> frames;
    std::vector<VectorKey> positionKeys;
    std::vector<VectorKey> rotationKeys;
    std::vector<VectorKey> scaleKeys;
    // "events": [{"time": 0.2, "method": "StartLightning"}], in time order.
    std::vector<ClipEvent> events;

    // Reads one clip entry; logs each problem naming the source and returns nullopt when the clip
    // cannot be used (no name, a length that is not above 0, more keys or frames than allowed).
    static std::optional<AnimationClip> Parse(const nlohmann::json &json, const std::string &source, int index);

    // The clip time for a state time: wrapped for loops, held at the length otherwise.
    float ClipTime(float stateTime) const;
    // The frame index shown at a clip time, -1 without frames.
    int FrameAt(float clipTime) const;
    static Vector3 Sample(const std::vector<VectorKey> &keys, float clipTime);
    bool hasTransformKeys() const { return !positionKeys.empty() || !rotationKeys.empty() || !scaleKeys.empty(); }

    static constexpr int kMaxFrames = 1024;
    static constexpr int kMaxKeys = 1024;
    static constexpr int kMaxEvents = 64;
};

} // namespace engine
