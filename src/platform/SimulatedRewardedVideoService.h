#pragma once

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/RewardedVideoService.h"

// The advertisement service of "--ads simulated": no network, but the shape of a real one. A
// request fills after a delay, reported from a worker thread (with no delay, before the request
// returns, so a headless run gets it on a known frame); showing the video puts an overlay
// with a countdown on "FrontCanvas" (SimulatedVideoOverlay), which completes after videoFrames
// frames; in a window the overlay also offers to close it early.
class SimulatedRewardedVideoService : public RewardedVideoService {
public:
    explicit SimulatedRewardedVideoService(std::chrono::milliseconds fillDelay = std::chrono::milliseconds(50),
                                           int videoFrames = 180, bool offerCloseEarly = false);
    ~SimulatedRewardedVideoService() override;

    void LoadRewardVideoAd(const AdSlot &slot, std::shared_ptr<RewardedVideoListener> listener) override;
    void ShowRewardVideoAd() override;

    // Waits until the pending fill has been reported.
    void WaitIdle();

private:
    void StopWorker();

    std::chrono::milliseconds _fillDelay;
    int _videoFrames;
    bool _offerCloseEarly;
    std::shared_ptr<RewardedVideoListener> _listener;
    std::thread _worker;
    std::mutex _mutex;
    std::condition_variable _wake;
    bool _stopping = false;
};
