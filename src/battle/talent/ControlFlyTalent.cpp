/*
 * Hands the level's buff id to the manager, 20111 at level 2; other levels change nothing.
 */
#include "battle/talent/ControlFlyTalent.h"

#include "battle/talent/TalentManager.h"

bool ControlFlyTalent::Deal(const TalentModel &model) {
    (void)model;
    std::optional<int> buff = ByLevel<int>(kBuffIds);
    if (buff && manager)
        manager->controlFlyBuffId = *buff;
    return true;
}
