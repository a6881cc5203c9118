#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <type_traits>

#include "core/AbsTimerData.h"
#include "core/KeyedPriorityQueue.h"
#include "core/TimerData.h"

namespace Lattice {

// The state and firing loop shared by TimerHeap (wall clock) and FrameTimerHeap (frame time): a
// millisecond clock, the id counter and the queue of timers by next tick. The clock is 64-bit, so
// it never wraps in practice. Every queue operation and every read of the clock or the counter
// holds the lock; timer functions run outside it and may add or delete timers.
class TimerSchedule {
public:
    // A timer that first fires start + 1 ms after the current clock, then every interval ms
    // (once when interval is 0 or less). Returns its id; ids count from 1.
    template <class... Args>
    uint32_t AddTimer(uint32_t start, int interval, std::type_identity_t<std::function<void(Args...)>> handler,
                      Args... args) {
        return AddTimer(std::make_shared<TimerData<Args...>>(std::move(handler), std::move(args)...), start, interval);
    }
    uint32_t AddTimer(std::shared_ptr<AbsTimerData> timer, uint32_t start, int interval);
    // An id that is not queued changes nothing.
    void DelTimer(uint32_t timerId);
    // Moves the clock on and fires every due timer in tick order. A repeating timer that fell
    // several intervals behind fires once per interval, all within this call.
    void Advance(uint64_t milliseconds);
    // Clock and id counter back to 0, every timer dropped.
    void Reset();

    uint64_t Tick() const;
    int Count() const;

private:
    mutable std::mutex m_queueLock;
    uint32_t m_nNextTimerId = 0;
    uint64_t m_unTick = 0;
    KeyedPriorityQueue<uint32_t, std::shared_ptr<AbsTimerData>, uint64_t> m_queue;
};

}  // namespace Lattice
