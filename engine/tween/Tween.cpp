/*
 * Runs the life of one tween: elapsed time goes through GoTo, which captures the start value once
 * and then applies the eased progress. Finished tweens return early, and that test is repeated
 * after callbacks because a callback may kill the tween it belongs to.
 */
#include "engine/tween/Tween.h"

#include <algorithm>

namespace engine {

void Tween::FireStart() {
    if (_startFired)
        return;
    _startFired = true;
    if (onStart) {
        // Runs a copy, since the callback may kill the tween, which clears onStart while it is
        // still executing.
        auto callback = onStart;
        callback();
    }
}

void Tween::FireComplete() {
    auto callback = std::move(onComplete);
    onComplete = nullptr;
    onStart = nullptr;
    if (callback)
        callback();
}

void Tween::GoTo(float time) {
    float total = totalDuration();
    time = std::clamp(time, 0.0f, total);
    if (time < delay && !_started)
        return;
    if (!_started) {
        _started = true;
        Capture();
    }
    // With delay 0.5 and duration 1, time 1 gives 0.5. A zero duration lands on the end at once.
    float local = duration > 0.0f ? (time - delay) / duration : 1.0f;
    Apply(EvaluateEase(ease, local, overshoot));
}

void Tween::RewindToStart() {
    if (_started)
        Apply(EvaluateEase(ease, 0.0f, overshoot));
    _started = false;
}

void Tween::Advance(float delta) {
    if (isFinished() || _paused)
        return;
    // Fires on the first advance, before any delay has passed.
    FireStart();
    if (isFinished())
        return;
    _elapsed += delta;
    float total = totalDuration();
    GoTo(std::min(_elapsed, total));
    if (_elapsed >= total && !isFinished()) {
        _complete = true;
        FireComplete();
    }
}

void Tween::Complete() {
    if (isFinished())
        return;
    _elapsed = totalDuration();
    GoTo(_elapsed);
    FireStart();
    if (isFinished())
        return;
    _complete = true;
    FireComplete();
}

void Tween::Kill(bool complete) {
    if (isFinished())
        return;
    if (complete)
        Complete();
    _killed = true;
    onStart = nullptr;
    onComplete = nullptr;
}

void Tween::Rewind() {
    if (isFinished())
        return;
    RewindToStart();
    _elapsed = 0.0f;
    _paused = true;
}

} // namespace engine
