#pragma once

#include <cstdint>

namespace engine {

// The engine clock: scaled and unscaled time, the frame delta, the time scale and the frame count.
// The engine advances it once per frame; everything that measures game time reads it.
class Time {
public:
    // Seconds of scaled time since start, and of the frame just begun.
    float time() const { return static_cast<float>(_time); }
    double timeAsDouble() const { return _time; }
    float deltaTime() const { return _deltaTime; }
    // Unscaled time ignores the time scale (menus opened while the game is held still move).
    float unscaledTime() const { return static_cast<float>(_unscaledTime); }
    double unscaledTimeAsDouble() const { return _unscaledTime; }
    float unscaledDeltaTime() const { return _unscaledDeltaTime; }
    float timeScale() const { return _timeScale; }
    void SetTimeScale(float scale) { _timeScale = scale < 0.0f ? 0.0f : scale; }
    // Frames begun since start; the first frame is 1.
    int64_t frameCount() const { return _frameCount; }

    // Starts the next frame with the given real (unscaled) delta in seconds.
    void BeginFrame(float unscaledDelta);

private:
    double _time = 0.0;
    double _unscaledTime = 0.0;
    float _deltaTime = 0.0f;
    float _unscaledDeltaTime = 0.0f;
    float _timeScale = 1.0f;
    int64_t _frameCount = 0;
};

// A monotonic stopwatch in whole milliseconds, independent of the frame clock.
class Stopwatch {
public:
    Stopwatch();
    int64_t ElapsedMilliseconds() const;
    void Restart();
    // Milliseconds of the monotonic clock since an arbitrary fixed point.
    static int64_t NowMilliseconds();

private:
    int64_t _start = 0;
};

}  // namespace engine
