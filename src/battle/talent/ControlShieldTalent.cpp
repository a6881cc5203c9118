/*
 * Gives the manager the level's chance, 40 at level 3, together with the buff id; without a level
 * neither is touched.
 */
#include "battle/talent/ControlShieldTalent.h"

#include "battle/talent/TalentManager.h"

bool ControlShieldTalent::Deal(const TalentModel &model) {
    (void)model;
    std::optional<int> percent = ByLevel<int>({30, 35, 40, 45});
    if (percent && manager) {
        manager->controlShieldPercent = *percent;
        manager->controlShieldBuffId = TalentManager::kControlShieldBuffId;
    }
    return true;
}
