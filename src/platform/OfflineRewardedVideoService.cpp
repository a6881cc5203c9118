#include "platform/OfflineRewardedVideoService.h"

void OfflineRewardedVideoService::LoadRewardVideoAd(const std::string &codeId, RewardedVideoListener &listener) {
    (void)codeId;
    (void)listener;
    ++_requests;
}
