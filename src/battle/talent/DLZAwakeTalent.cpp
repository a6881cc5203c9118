/*
 * Writes the level's percentage to the manager, 25 at level 3; level 0 writes nothing.
 */
#include "battle/talent/DLZAwakeTalent.h"

#include "battle/talent/TalentManager.h"

bool DLZAwakeTalent::Deal(const TalentModel &model) {
    (void)model;
    std::optional<int> percent = ByLevel<int>({15, 20, 25, 30});
    if (percent && manager)
        manager->xunhuaPercent = *percent;
    return true;
}
