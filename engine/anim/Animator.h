#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/StateMachineBehaviour.h"
#include "engine/assets/AssetField.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {

class ComponentRegistry;
class SpriteRenderer;
class Transform;

// The clip an animator plays on layer 0.
struct AnimatorClipInfo {
    const AnimationClip *clip = nullptr;
    float weight = 1.0f;
};

// Plays the clips of a controller on its object (template fields "controller": asset path,
// "speed"). The animation system steps every enabled animator once per frame, after the updates
// and timed sequences. A trigger set before that step takes effect at it, so the clip info and the
// state only change after the step (code that set a trigger during Update still reads the old clip
// in that Update). Several pending triggers: the last one wins. Triggers also restart the clip that
// plays. A non-looping clip holds its last frame for one step with normalised time 1 or more, then
// returns to the idle clip. Speed multiplies the frame time; 0 freezes the animator (triggers still
// switch clips, time and the return to idle wait). Enabling the animator (activating its object)
// starts over at the idle clip with no pending trigger.
class Animator : public Component {
public:
    ~Animator() override;

    const std::shared_ptr<const AnimatorController> &controller() const { return _controller; }
    void SetController(std::shared_ptr<const AnimatorController> controller);

    float speed() const { return _speed; }
    // Negative speeds count as 0.
    void SetSpeed(float speed);

    // The trigger named like a clip; an unknown name is logged once per animator and ignored.
    void SetTrigger(std::string_view clipName);
    void ResetTrigger(std::string_view clipName);

    // Layer 0 (an animator has one layer): the clip and state now playing; empty without a controller.
    std::optional<AnimatorClipInfo> GetCurrentClipInfo() const;
    AnimatorStateInfo GetCurrentStateInfo() const;
    // "" and 0 without a controller.
    const std::string &currentClipName() const;
    float currentClipLength() const;
    float normalizedTime() const;

    // The first behaviour of type T on the named state, or null.
    template <class T> T *GetBehaviour(std::string_view clipName) const;

    // One step of the animation system with the scaled frame delta.
    void Step(float deltaTime);

    void OnEnable() override;
    void OnDisable() override;

    static void RegisterType(ComponentRegistry &registry);

private:
    friend class AnimationSystem;
    struct Target {
        Handle<Transform> transform;
        Handle<SpriteRenderer> sprite;
        bool reported = false;
    };
    enum class Callback { Enter, Update, Exit };

    void Rebuild();
    void Restart();
    void EnterState(int state);
    void Call(Callback which);
    void Apply();
    // Calls the events of the clip whose times lie in (from, to] of the state time (from itself too
    // when inclusive), each pass of a looping clip.
    void FireClipEvents(const AnimationClip &clip, float from, float to, bool inclusive);
    Target &ResolveTarget(int state);
    const AnimatorController::State *CurrentState() const;
    StateMachineBehaviour *FindBehaviour(std::string_view clipName, bool (*matches)(StateMachineBehaviour *)) const;

    std::shared_ptr<const AnimatorController> _controller;
    const AnimatorController *_builtFor = nullptr;
    std::shared_ptr<const AnimatorController> _deferredController;
    bool _hasDeferredController = false;
    std::vector<std::vector<std::unique_ptr<StateMachineBehaviour>>> _behaviours;
    std::vector<Target> _targets;
    std::vector<std::string> _warnedTriggers;
    std::vector<std::string> _warnedEvents;
    float _speed = 1.0f;
    int _state = -1;
    int _pendingState = -1;
    float _time = 0.0f;
    bool _entered = false;
    bool _ended = false;
    bool _inStep = false;
    size_t _systemIndex = 0;
    bool _inSystem = false;
};

template <class T> T *Animator::GetBehaviour(std::string_view clipName) const {
    return static_cast<T *>(
        FindBehaviour(clipName, [](StateMachineBehaviour *b) { return dynamic_cast<T *>(b) != nullptr; }));
}

} // namespace engine
