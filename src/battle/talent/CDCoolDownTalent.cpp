/*
 * Sets the shared cooldown factor, 0.8 at level 3; outside levels 1 to 4 it stays unchanged.
 */
#include "battle/talent/CDCoolDownTalent.h"

#include "battle/manager/MyGameManager.h"

bool CDCoolDownTalent::Deal(const TalentModel &model) {
    (void)model;
    if (std::optional<float> factor = ByLevel<float>({0.9f, 0.85f, 0.8f, 0.75f}))
        MyGameManager::CD_SLOW = *factor;
    return true;
}
