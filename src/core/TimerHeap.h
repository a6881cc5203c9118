#pragma once

#include <cstdint>
#include <functional>
#include <type_traits>

#include "core/TimerSchedule.h"

namespace Lattice {

// Timers in milliseconds of wall-clock time, measured by a monotonic stopwatch and advanced by
// Update(). Process-wide; nothing in the game adds a timer yet.
class TimerHeap {
public:
    template <class... Args>
    static uint32_t AddTimer(uint32_t start, int interval, std::type_identity_t<std::function<void(Args...)>> handler,
                             Args... args) {
        return Schedule().AddTimer<Args...>(start, interval, std::move(handler), std::move(args)...);
    }
    static void DelTimer(uint32_t timerId) { Schedule().DelTimer(timerId); }
    // Adds the milliseconds since the previous call (none on the first) and fires due timers.
    static void Update();
    // Clock and ids back to 0, every timer dropped; the stopwatch is not touched.
    static void Reset() { Schedule().Reset(); }

    static TimerSchedule &Schedule();
};

}  // namespace Lattice
