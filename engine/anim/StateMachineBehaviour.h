#pragma once

#include <string>
#include <string_view>

namespace engine {

class Animator;

// The state an animator plays, as layer 0 reports it (animators have one layer).
struct AnimatorStateInfo {
    const std::string *name = nullptr;
    // The clip's length in seconds.
    float length = 0.0f;
    // Played time over length: 1 when a clip has played once; it goes on growing for loops, and for a
    // non-looping clip it reads 1 or more on the frame before the clip returns to idle.
    float normalizedTime = 0.0f;
    bool loop = false;

    bool IsName(std::string_view clipName) const { return name && *name == clipName; }
};

// A behaviour attached to an animation state in the controller asset ("behaviours" of a clip),
// created once per animator and state and kept for the animator's life, so its fields persist from
// one visit of the state to the next. The animator calls it during its step: OnStateEnter when the
// state is entered, OnStateUpdate on each later step while it stays, OnStateExit when it is left.
// Register behaviour types with the animation system (AnimationSystem::behaviours()).
class StateMachineBehaviour {
public:
    virtual ~StateMachineBehaviour() = default;
    virtual void OnStateEnter(Animator &animator, const AnimatorStateInfo &state) {
        (void)animator;
        (void)state;
    }
    virtual void OnStateUpdate(Animator &animator, const AnimatorStateInfo &state) {
        (void)animator;
        (void)state;
    }
    virtual void OnStateExit(Animator &animator, const AnimatorStateInfo &state) {
        (void)animator;
        (void)state;
    }
};

} // namespace engine
