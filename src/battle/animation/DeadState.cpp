/*
 * Runs the corpse's clock: Enter resets it and notes the sprite's colour, and Update fades that
 * colour and finally clears the character. The clock stands still while the character is stopped.
 */
#include "battle/animation/DeadState.h"

#include "battle/entity/CharacterEntity.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

void DeadState::Enter(const std::string &clipName) {
    BaseState::Enter(clipName);
    _length = 5.0f;
    _tick = 0.0f;
    _isFinish = false;
    _render = {};
    if (CharacterEntity *owner = entity.Get())
        if (engine::GameObject *body = owner->go.Get())
            if (engine::SpriteRenderer *renderer = body->GetComponentInChildren<engine::SpriteRenderer>()) {
                _render = renderer;
                _currentColor = renderer->material().GetColor("_Color", engine::Color::White());
            }
}

void DeadState::Update() {
    CharacterEntity *owner = entity.Get();
    if (!owner || owner->isStop())
        return;
    _tick += FrameTime();
    if (_isFinish)
        return;
    if (_tick > _length) {
        // Set before Clear, so later frames return early and the character is cleared once per
        // entry.
        _isFinish = true;
        owner->Clear();
        return;
    }
    if (_tick > owner->characterInfo.missTime)
        if (engine::SpriteRenderer *renderer = _render.Get()) {
            engine::Color faded = _currentColor;
            // Scaled from the colour noted on entry, so the fade does not compound: an entry alpha
            // of 1 gives 0.75 at a _tick of 1.25.
            faded.a = _currentColor.a * (1.0f + _missTime - _tick);
            renderer->material().SetColor("_Color", faded);
        }
}
