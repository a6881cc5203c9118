#pragma once

#include "engine/core/Handle.h"

class CharacterEntity;

// The buffs on one character, created by its load completion and ticked by its per-frame update
// while it lives. Buffs enter only through CharacterEntity::AddBuff. For now it holds no buffs;
// the buff kinds and their ticking arrive with the buff runtime.
class BuffController {
public:
    explicit BuffController(CharacterEntity *entity);

    void OnUpdate(float deltaTime);
    void AddBuff(int buffID, CharacterEntity *attacker, bool isInHalo);
    void RemoveBuff(int buffID);
    // Death ends every buff before the character enters DeadState.
    void ClearAllBuffs();

private:
    engine::Handle<CharacterEntity> _entity;
};
