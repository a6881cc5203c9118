#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"

namespace engine {

// Wraps a controller and maps some of its clip names to other clips. The character state machine
// wraps a body's controller to list its clips in controller order; the animator itself always plays
// the clips of the controller it was given.
class AnimatorOverrideController {
public:
    explicit AnimatorOverrideController(std::shared_ptr<const AnimatorController> controller);

    const std::shared_ptr<const AnimatorController> &runtimeAnimatorController() const { return _controller; }
    // The controller's clips in its order, each replaced by its override when one is set.
    std::vector<std::shared_ptr<const AnimationClip>> animationClips() const;
    // Maps a clip of the controller to another clip; null removes the mapping. An unknown name is
    // logged and ignored.
    void SetOverride(std::string_view originalClipName, std::shared_ptr<const AnimationClip> clip);
    // The override of a clip name, null when it has none.
    std::shared_ptr<const AnimationClip> GetOverride(std::string_view originalClipName) const;
    int overridesCount() const { return static_cast<int>(_overrides.size()); }

private:
    std::shared_ptr<const AnimatorController> _controller;
    std::map<std::string, std::shared_ptr<const AnimationClip>, std::less<>> _overrides;
};

} // namespace engine
