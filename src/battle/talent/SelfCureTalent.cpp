/*
 * Stores the level's share in the static selfCurvePercent, which keeps its earlier value when the
 * level has none.
 */
#include "battle/talent/SelfCureTalent.h"

#include "battle/manager/MyGameManager.h"

bool SelfCureTalent::Deal(const TalentModel &model) {
    (void)model;
    if (std::optional<float> percent = ByLevel<float>({0.01f, 0.02f, 0.03f, 0.04f}))
        MyGameManager::selfCurvePercent = *percent;
    return true;
}
