/*
 * Reads the jingshi coin and sends it as a notification; Announce takes the count at the call, so
 * call it after the change.
 */
#include "ui/screens/battle/battleSpar.h"

#include <any>

#include "app/GlobalUIVariables.h"
#include "progress/CoinManager.h"
#include "ui/screens/screenNotify.h"

namespace battlespar {

int Current() {
    return CoinManager::GetInstance().GetCoin(CoinType::jingshi);
}

void Announce() {
    screennotify::Send(GlobalUIVariables::SetJingshiValue, {std::any(Current())});
}

} // namespace battlespar
