#pragma once

#include <cstdint>
#include <functional>
#include <type_traits>

#include "core/TimerSchedule.h"

namespace Lattice {

// The timers of TimerHeap advanced by the engine's frame time instead of a stopwatch.
class FrameTimerHeap {
public:
    template <class... Args>
    static uint32_t AddTimer(uint32_t start, int interval, std::type_identity_t<std::function<void(Args...)>> handler,
                             Args... args) {
        return Schedule().AddTimer<Args...>(start, interval, std::move(handler), std::move(args)...);
    }
    static void DelTimer(uint32_t timerId) { Schedule().DelTimer(timerId); }
    // Adds this frame's time in whole milliseconds (a 16.7 ms frame adds 16) and fires due timers.
    static void Tick();
    static void Reset() { Schedule().Reset(); }

    static TimerSchedule &Schedule();
};

}  // namespace Lattice
