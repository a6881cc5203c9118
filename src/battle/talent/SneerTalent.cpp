/*
 * Stores the level's number in the static MAX_ATTRACT_NUMBER, left unchanged when the level has
 * none.
 */
#include "battle/talent/SneerTalent.h"

#include "battle/manager/MyGameManager.h"

bool SneerTalent::Deal(const TalentModel &model) {
    (void)model;
    if (std::optional<int> number = ByLevel<int>({3, 4, 5, 6}))
        MyGameManager::MAX_ATTRACT_NUMBER = *number;
    return true;
}
