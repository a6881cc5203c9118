#include "core/TimerHeap.h"

#include <mutex>

#include "engine/core/Time.h"

namespace Lattice {

namespace {

// Stopped until the first Update, so the first call moves the clock by nothing.
struct HeapStopwatch {
    std::mutex lock;
    engine::Stopwatch watch;
    bool running = false;
};

HeapStopwatch &Watch() {
    static HeapStopwatch watch;
    return watch;
}

}  // namespace

TimerSchedule &TimerHeap::Schedule() {
    static TimerSchedule schedule;
    return schedule;
}

void TimerHeap::Update() {
    uint64_t elapsed = 0;
    {
        HeapStopwatch &w = Watch();
        std::lock_guard<std::mutex> lock(w.lock);
        if (w.running)
            elapsed = static_cast<uint64_t>(w.watch.ElapsedMilliseconds());
        w.watch.Restart();
        w.running = true;
    }
    Schedule().Advance(elapsed);
}

}  // namespace Lattice
