#include "platform/adsOption.h"

#include <filesystem>
#include <vector>

#include "platform/OfflineRewardedVideoService.h"
#include "platform/ScriptedRewardedVideoService.h"
#include "platform/SimulatedRewardedVideoService.h"

namespace adsoption {

std::optional<AdsManager::ServiceFactory> FactoryFor(std::string_view value, bool window) {
    constexpr std::string_view kScript = "script:";
    if (value == "off")
        return AdsManager::ServiceFactory([] { return std::make_unique<OfflineRewardedVideoService>(); });
    // Headless frames take microseconds, so a fill after a wall-clock delay would land on whichever
    // frame the machine allows: there it fills at once, before the request returns.
    if (value == "simulated")
        return AdsManager::ServiceFactory([window] {
            return std::make_unique<SimulatedRewardedVideoService>(std::chrono::milliseconds(window ? 50 : 0), 180,
                                                                   window);
        });
    if (value.substr(0, kScript.size()) != kScript || value.size() == kScript.size())
        return std::nullopt;
    std::optional<std::vector<AdOutcome>> script =
        ScriptedRewardedVideoService::ReadScriptFile(std::filesystem::path(value.substr(kScript.size())));
    if (!script)
        return FactoryFor("off", window);
    return AdsManager::ServiceFactory(
        [outcomes = std::move(*script)] { return std::make_unique<ScriptedRewardedVideoService>(outcomes); });
}

} // namespace adsoption
