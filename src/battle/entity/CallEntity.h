#pragma once

#include <string>

#include "battle/entity/CharacterEntity.h"
#include "engine/core/Handle.h"

// A summon of the player's side, made by the summon skill event from a CallEntityModel: its
// stats are shares of its owner's, it fights in the front line for `duration` seconds and then
// dies. The event sets owner, canBeAttack, duration and dead_audio in the spawn's before-init
// hook.
class CallEntity : public CharacterEntity {
public:
    static constexpr int kWalkSpeed = 150;

    void LoadFinish() override;
    void OnSpawn() override;
    void OnDeSpawn() override;
    void Clear() override;
    void Dead() override;
    void ShowProgress() override;
    bool CanBuffBeAdded(const BaseBuffModel &buffModel) const override;
    void Update() override;

    engine::Handle<CharacterEntity> owner;
    // Seconds left.
    float duration = 0.0f;
    std::string dead_audio;
};
