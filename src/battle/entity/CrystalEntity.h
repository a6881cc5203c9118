#pragma once

#include "battle/entity/CharacterEntity.h"

// The crystal the player defends: fixed stats that make every hit cost 1 hit point (2 on a
// crit), a counter skill against attackers left of the middle, and the lose path: its death
// stops every AI, records 0 stars and ends the battle; its clear opens the defeat screen.
class CrystalEntity : public CharacterEntity {
public:
    static constexpr int64_t kHitPoints = 20;
    static constexpr int kDefence = 10000000;

    void LoadFinish() override;
    void Clear() override;
    void Dead() override;
    int BeatenBackClient(FightData &attackerFightData, CharacterEntity *attacker, const BeatenModel *beatenInfo,
                         const BeatenEffectModel *beatenEffectModel, float skillCof) override;
    void ShowProgress() override;
    void Show3DLabel(int value) override;
    // Both send "OpenPauseView" while a battle runs.
    void OnApplicationQuit() override;
    void OnApplicationFocus(bool hasFocus) override;

private:
    void ReportQuit();
};
