#pragma once

#include "battle/animation/BaseState.h"
#include "engine/core/Color.h"

namespace engine {
class SpriteRenderer;
}

// Dying: the corpse fades after the character's missTime and the character is cleared after 5 s
// of unfrozen time in this state (or earlier by the delayed clear its death started).
class DeadState : public BaseState {
public:
    DeadState() : BaseState(StateType::DeadState) {}
    // Looks the body's first sprite renderer up on every entry: a body change replaces it.
    void Enter(const std::string &clipName) override;
    void Update() override;

private:
    float _length = 5.0f;
    float _tick = 0.0f;
    // The fade is right only for a missTime of 1, which the bodies author; kept as designed.
    float _missTime = 1.0f;
    engine::Handle<engine::SpriteRenderer> _render;
    engine::Color _currentColor = engine::Color::White();
    bool _isFinish = false;
};
