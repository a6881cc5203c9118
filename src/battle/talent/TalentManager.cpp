#include "battle/talent/TalentManager.h"

bool TalentManager::Deal(TalentType tType, const std::vector<std::any> &data) {
    (void)tType;
    (void)data;
    return false;
}

bool TalentManager::Deal(int characterType, const std::vector<std::any> &data) {
    (void)characterType;
    (void)data;
    return false;
}
