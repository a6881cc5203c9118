#pragma once

#include <cstdint>

#include "battle/buff/BaseBuff.h"

class ShieldBuffModel;

// Holds shield points for its duration. Kept as designed: the character's damage path does not
// consult shields, so the points absorb nothing; only the controller's uncalled Attack reaches
// them.
class ShieldBuff : public BaseBuff {
public:
    void OnStart() override;
    // Adds points: a percentage of the carrier's maximum when the record says so.
    void AddHP(float deltaHP);
    // Takes damage from the points; true (and the shield ends) once they are used up.
    bool Attack(int damage);
    bool IsReboundDamage() const;

    const ShieldBuffModel &record() const;

    int addCount = 0;
    int64_t hp = 0;
};
