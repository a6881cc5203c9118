/*
 * Keeps a table of replacement clips keyed by the original clip name and lays it over a
 * controller's clip list on request. The wrapped controller is not modified, so other users of it
 * see no change.
 */
#include "engine/anim/AnimatorOverrideController.h"

#include "engine/core/Log.h"

namespace engine {

AnimatorOverrideController::AnimatorOverrideController(std::shared_ptr<const AnimatorController> controller)
    : _controller(std::move(controller)) {}

// Position i matches state i of the controller. A replacement may carry another name, so match
// clips to states by position. Without a controller the list is empty.
std::vector<std::shared_ptr<const AnimationClip>> AnimatorOverrideController::animationClips() const {
    std::vector<std::shared_ptr<const AnimationClip>> clips;
    if (!_controller)
        return clips;
    for (const AnimatorController::State &s : _controller->states()) {
        auto it = _overrides.find(s.clip->name);
        clips.push_back(it != _overrides.end() ? it->second : s.clip);
    }
    return clips;
}

void AnimatorOverrideController::SetOverride(std::string_view originalClipName,
                                             std::shared_ptr<const AnimationClip> clip) {
    if (!_controller || _controller->FindState(originalClipName) < 0) {
        Log::Error("Override of a clip the controller does not have: " + std::string(originalClipName));
        return;
    }
    // Setting a name again replaces its earlier override; clearing one that was never set does
    // nothing.
    if (clip)
        _overrides[std::string(originalClipName)] = std::move(clip);
    else if (auto it = _overrides.find(originalClipName); it != _overrides.end())
        _overrides.erase(it);
}

// Null means no override, not that the clip is unknown; the original is not returned in its place.
std::shared_ptr<const AnimationClip> AnimatorOverrideController::GetOverride(std::string_view originalClipName) const {
    auto it = _overrides.find(originalClipName);
    return it == _overrides.end() ? nullptr : it->second;
}

} // namespace engine
