#pragma once

#include "battle/entity/CharacterEntity.h"
#include "engine/core/Sequence.h"

// The hero: the player's front-line character, owner of skill button 4. It is never destroyed
// by its death: its clear keeps it registered, marked dead, and starts the free revival
// countdown (14 s of unpaused time, then 1 s of effect); the skill bar's paid revival (100 spar)
// cuts it short. Its load registers it as EntityManager::playerEntity.
class PlayerEntity : public CharacterEntity {
public:
    static constexpr int kSkillButton = 4;
    static constexpr int kReliveCost = 100;
    static constexpr float kFreeReviveSeconds = 14.0f;
    static constexpr float kReviveEffectWait = 1.0f;
    static constexpr int kWalkSpeed = 390;

    void LoadFinish() override;
    void OnSpawn() override;
    void OnDeSpawn() override;
    // The end of the death: the hero leaves the field but stays registered (see the class).
    void Clear() override;
    void OnLeaveScene() override;
    bool PlaySpecialSkill(int index) override;
    void MoveTowards(const engine::Vector2 &angle) override;
    void Dead() override;
    void ShowProgress() override;
    void Show3DLabel(int value) override;
    void PlaySkill(int skillID, bool needMove) override;
    bool CanBuffBeAdded(const BaseBuffModel &buffModel) const override;
    void NormalSkillFinishEvent() override;
    void Update() override;

    // While the running skill can be cancelled: stops it and casts skillId.
    void PlaySpecialSkillBySkillId(int skillId);
    // The paid instant revival. Refused (false, nothing charged) while one runs, while the hero
    // is alive, or when 100 spar cannot be paid.
    bool Relive();
    // Shows the shadow again and plays the revive effect at the body.
    void PlayReviveEffect();

    // The revival sequences, hosted by Main.
    static engine::Sequence FreeReviveCor(engine::Handle<PlayerEntity> hero);
    static engine::Sequence PaidReviveCor(engine::Handle<PlayerEntity> hero);

    engine::SequenceHandle reliveCor;
    engine::SequenceHandle reliveCor2;

private:
    // Dead, or dying: what a paid revival may lift.
    bool IsDown() const;
    // Shows or hides the ground shadow's body.
    void SetShadowShown(bool shown);
    static void FinishRevive(PlayerEntity &hero);

    float _idleCheckDuration = 0.3f;
};
