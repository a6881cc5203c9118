#pragma once

#include <string>

#include "battle/animation/StateType.h"
#include "engine/core/Handle.h"

class CharacterEntity;
class StateController;

namespace engine {
class Animator;
}

// Base of the character states. Entering a state sets the animator trigger of the clip (every
// clip has a trigger of its name) and writes the state type into the character's state.
class BaseState {
public:
    explicit BaseState(StateType type) : stateType(type) {}
    virtual ~BaseState() = default;

    virtual void Enter(const std::string &clipName);
    virtual void Exit() {}
    virtual void Update() {}

    engine::Handle<CharacterEntity> entity;
    StateType stateType;
    engine::Handle<engine::Animator> animator;
    // The first clip of this type, set at creation.
    std::string animationName;

protected:
    // The character's state controller, or null when the character is gone.
    StateController *controller() const;
    static float FrameTime();
};
