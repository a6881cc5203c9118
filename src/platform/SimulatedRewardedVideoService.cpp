/*
 * Reports an ad fill from a worker thread after a delay and plays the video as an overlay. The
 * listener of the latest request is kept for the later show. One worker thread runs at a time, and
 * the destructor stops and joins it.
 */
#include "platform/SimulatedRewardedVideoService.h"

#include "platform/RewardedVideoListener.h"
#include "platform/SimulatedVideoOverlay.h"

SimulatedRewardedVideoService::SimulatedRewardedVideoService(std::chrono::milliseconds fillDelay, int videoFrames,
                                                             bool offerCloseEarly)
    : _fillDelay(fillDelay), _videoFrames(videoFrames), _offerCloseEarly(offerCloseEarly) {}

SimulatedRewardedVideoService::~SimulatedRewardedVideoService() {
    StopWorker();
}

void SimulatedRewardedVideoService::LoadRewardVideoAd(const AdSlot &slot,
                                                      std::shared_ptr<RewardedVideoListener> listener) {
    (void)slot;
    // Assigning to a joinable std::thread ends the program, so a second request blocks here until
    // the first has finished.
    WaitIdle();
    _listener = listener;
    _worker = std::thread([this, listener = std::move(listener)] {
        {
            std::unique_lock<std::mutex> lock(_mutex);
            // True only once _stopping is set, which ends the worker unreported; a timeout falls
            // through to the callbacks.
            if (_wake.wait_for(lock, _fillDelay, [this] { return _stopping; }))
                return;
        }
        listener->OnRewardVideoAdLoad();
        listener->OnRewardVideoCached();
    });
    if (_fillDelay.count() <= 0)
        WaitIdle();
}

void SimulatedRewardedVideoService::ShowRewardVideoAd() {
    if (!_listener)
        return;
    _listener->OnAdShow();
    SimulatedVideoOverlay::Open(_listener, _videoFrames, _offerCloseEarly);
}

void SimulatedRewardedVideoService::WaitIdle() {
    if (_worker.joinable())
        _worker.join();
}

void SimulatedRewardedVideoService::StopWorker() {
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _stopping = true;
    }
    _wake.notify_all();
    WaitIdle();
}
