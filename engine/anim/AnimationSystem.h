#pragma once

#include <vector>

#include "engine/anim/StateMachineBehaviour.h"
#include "engine/core/DataClassRegistry.h"
#include "engine/core/EngineSystem.h"

namespace engine {

class Animator;
class AssetStore;
class ComponentRegistry;
class Time;

// Steps every enabled animator of an active object once per frame in the Animation hook (after the
// updates, tweens and timed sequences), in the order they were enabled, with the scaled frame delta.
// Holds the registry of animation-state behaviour types that controllers name.
class AnimationSystem : public EngineSystem {
public:
    explicit AnimationSystem(Time &time);

    // The animation system of the running engine, or null.
    static AnimationSystem *Current();

    DataClassRegistry<StateMachineBehaviour> &behaviours() { return _behaviours; }
    // Makes AnimatorController loadable from the store (".json").
    void RegisterAssetType(AssetStore &store);

    void Animation() override;

    // Where clip events find the methods they call (the engine's component registry).
    void SetComponentRegistry(ComponentRegistry *registry) { _components = registry; }
    ComponentRegistry *componentRegistry() const { return _components; }

    // Animators join while enabled (their OnEnable and OnDisable call these).
    void Add(Animator *animator);
    void Remove(Animator *animator);
    size_t animatorCount() const;

private:
    Time &_time;
    ComponentRegistry *_components = nullptr;
    DataClassRegistry<StateMachineBehaviour> _behaviours;
    // Removed animators leave a null until the next step compacts the list.
    std::vector<Animator *> _animators;
    bool _hasHoles = false;
};

} // namespace engine
