#pragma once

#include <functional>

#include "engine/tween/Ease.h"

namespace engine {

// One timed change (or, as TweenSequence, a timeline of them). Tweens are made by the Tweens
// factory and driven by the TweenManager in the frame's Tweens step, or by the sequence they were
// put into. Start values are read when the tween actually starts (after its delay), not when it
// is made. A finished or killed tween is inert: nothing it does fires again.
class Tween {
public:
    virtual ~Tween() = default;

    float delay = 0.0f;
    float duration = 0.0f;
    Ease ease = kDefaultEase;
    float overshoot = kDefaultOvershoot;
    // Unscaled time: runs while the time scale is 0 (view panels).
    bool unscaled = false;
    std::function<void()> onStart;
    std::function<void()> onComplete;

    virtual float totalDuration() const { return delay + duration; }
    float elapsed() const { return _elapsed; }
    bool isStarted() const { return _started; }
    bool isComplete() const { return _complete; }
    bool isKilled() const { return _killed; }
    bool isPaused() const { return _paused; }
    bool isNested() const { return _nested; }
    bool isFinished() const { return _complete || _killed; }
    // False once the tween's target was destroyed (the tween then drops out quietly).
    virtual bool TargetAlive() const { return true; }

    // Advances by delta seconds (top-level tweens); fires start and completion as they happen.
    void Advance(float delta);
    // Jumps to the end, fires start (if it never ran) and completion, and ends the tween.
    void Complete();
    // Ends the tween, completing it first when asked.
    void Kill(bool complete = false);
    void Play() { _paused = false; }
    void Pause() { _paused = true; }
    // Back to the start values and paused; finished tweens stay finished.
    void Rewind();

    // Sets the local time (0 to totalDuration) and applies the property.
    virtual void GoTo(float time);
    // Restores the start values of whatever has started, and forgets them.
    virtual void RewindToStart();

protected:
    virtual void Capture() {}
    virtual void Apply(float easedT) { (void)easedT; }
    void FireStart();
    void FireComplete();

private:
    friend class TweenSequence;
    friend class TweenManager;
    friend class TweenHandle;
    float _elapsed = 0.0f;
    bool _started = false;
    bool _startFired = false;
    bool _complete = false;
    bool _killed = false;
    bool _paused = false;
    bool _nested = false;
};

} // namespace engine
