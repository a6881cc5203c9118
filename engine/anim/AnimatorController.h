#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/anim/AnimationClip.h"
#include "engine/assets/Asset.h"

namespace engine {

// An animator's state machine, read from JSON ("Anim/hero" -> Anim/hero.json):
//   { "idle": "daiji",
//     "clips": [ { "name": "daiji", "length": 1.0, "loop": true, "frames": ["Tex/hero/daiji_0", ...] },
//                { "name": "pugong01", "length": 0.5, "frames": [...],
//                  "behaviours": [ { "type": "AnimationSpeedController", "fields": { "speed": 2 } } ] },
//                { "name": "ruchang", "length": 0.8, "path": "Body", "position": [[0, 0, 3, 0], [0.8, 0, 0, 0]] } ] }
// Each clip is one state, reached from any state by the trigger of the clip's name. A non-looping clip
// returns to the idle clip when it has played (the idle clip is also where the animator starts; the
// first clip when "idle" is not given). "behaviours" attach animation-state behaviours by registered
// type name with their field values. Clip fields: see AnimationClip.
class AnimatorController : public Asset {
public:
    struct BehaviourSetup {
        std::string type;
        nlohmann::json fields;
    };
    struct State {
        std::shared_ptr<const AnimationClip> clip;
        std::vector<BehaviourSetup> behaviours;
    };

    static constexpr int kMaxClips = 256;
    static constexpr int kMaxBehavioursPerState = 16;

    // Errors are logged with the source; a clip that cannot be used is left out. Null when the
    // document is not a controller or has no usable clip.
    static std::shared_ptr<AnimatorController> Parse(const nlohmann::json &json, const std::string &source);

    const std::vector<State> &states() const { return _states; }
    // The clip names in controller order.
    std::vector<std::string> ClipNames() const;
    // The state of a clip name, -1 when there is none.
    int FindState(std::string_view clipName) const;
    int idleState() const { return _idleState; }

private:
    std::vector<State> _states;
    int _idleState = 0;
};

} // namespace engine
