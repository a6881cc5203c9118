/*
 * Advances the scaled and unscaled game clocks and measures elapsed real milliseconds.
 */
#include "engine/core/Time.h"

#include <chrono>

namespace engine {

void Time::BeginFrame(float unscaledDelta) {
    if (unscaledDelta < 0.0f)
        unscaledDelta = 0.0f;
    _unscaledDeltaTime = unscaledDelta;
    // A delta of 0.02 at scale 0.5 moves scaled time by 0.01.
    _deltaTime = unscaledDelta * _timeScale;
    _unscaledTime += unscaledDelta;
    _time += _deltaTime;
    ++_frameCount;
}

Stopwatch::Stopwatch() : _start(NowMilliseconds()) {}

int64_t Stopwatch::ElapsedMilliseconds() const { return NowMilliseconds() - _start; }

void Stopwatch::Restart() { _start = NowMilliseconds(); }

int64_t Stopwatch::NowMilliseconds() {
    using namespace std::chrono;
    // The steady clock is monotonic, so system clock changes do not affect elapsed times.
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace engine
