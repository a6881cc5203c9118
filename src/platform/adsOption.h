#pragma once

#include <optional>
#include <string_view>

#include "platform/AdsManager.h"

namespace adsoption {

// The rewarded-video service named by the command line's "--ads" value: "off" (the offline
// stand-in), "simulated" (its "close early" button and its 50 ms fill delay only with a window)
// or "script:FILE". None
// for any other value. A script that is refused is logged with its path and the run goes on
// with ads off.
std::optional<AdsManager::ServiceFactory> FactoryFor(std::string_view value, bool window);

} // namespace adsoption
