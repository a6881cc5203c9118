/*
 * Counts each request and drops its listener, so no report ever comes back.
 */
#include "platform/OfflineRewardedVideoService.h"

void OfflineRewardedVideoService::LoadRewardVideoAd(const AdSlot &slot,
                                                    std::shared_ptr<RewardedVideoListener> listener) {
    (void)slot;
    (void)listener;
    ++_requests;
}
