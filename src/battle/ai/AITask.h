#pragma once

#include "engine/ai/SharedVariable.h"
#include "engine/ai/Task.h"
#include "engine/core/Handle.h"

class CharacterEntity;

// Base of the game's behaviour-tree tasks: binds the tree's owner as its character in the awake
// step (none when the owner is not a character). Conditions and actions resolve it at each use.
class AITask : public engine::Task {
public:
    void OnAwake() override;

protected:
    CharacterEntity *character() const { return _entity.Get(); }

    engine::Handle<CharacterEntity> _entity;
};

// Succeeds or fails by a test; the shape of every condition.
inline engine::TaskStatus Result(bool success) {
    return success ? engine::TaskStatus::Success : engine::TaskStatus::Failure;
}
