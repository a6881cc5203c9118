#pragma once

#include "battle/entity/CharacterEntity.h"

// A tamed enemy fighting for the player: the taming skill event clears the enemy and spawns this
// kind with the enemy's body. Fixed stats, the AI file's "Xunhua" variant, and a lifetime after
// which it is cleared at once (no death); -1 lives for good.
class XunhuaEntity : public CharacterEntity {
public:
    static constexpr float kEndless = -1.0f;
    // What the kill-enemy tasks get for a taming: no enemy kind has it, so only the tasks that
    // count tamed enemies themselves can finish.
    static constexpr int kNoEnemyKind = -1;

    void OnInit(std::shared_ptr<EntityModel> model) override;
    void LoadFinish() override;
    void OnSpawn() override;
    void Clear() override;
    void ShowProgress() override;
    void Update() override;

    // Seconds left; kEndless for none.
    float duration = kEndless;
};
