/*
 * Forwards handle calls to the shared tween. An empty handle or a finished tween is accepted
 * everywhere: setters skip their work and still return the handle, so a chain never breaks.
 * Sequence calls first check that the tween really is a sequence.
 */
#include "engine/tween/TweenHandle.h"

#include "engine/core/Log.h"
#include "engine/tween/TweenSequence.h"

namespace engine {

bool TweenHandle::IsActive() const {
    return _tween && !_tween->isFinished();
}
bool TweenHandle::IsComplete() const {
    return _tween && _tween->isComplete();
}
// Also true while the delay is running, since only pausing and finishing count.
bool TweenHandle::IsPlaying() const {
    return IsActive() && !_tween->isPaused();
}
float TweenHandle::duration() const {
    return _tween ? _tween->totalDuration() : 0.0f;
}

TweenHandle &TweenHandle::SetEase(Ease ease, float overshoot) {
    if (IsActive()) {
        _tween->ease = ease;
        _tween->overshoot = overshoot;
    }
    return *this;
}

TweenHandle &TweenHandle::SetDelay(float seconds) {
    // The delay is fixed once the start value has been captured, because changing it would shift
    // the running timeline. A sequence reads a piece's length when it is inserted, so set the
    // delay before that.
    if (IsActive() && !_tween->isStarted())
        _tween->delay = seconds < 0.0f ? 0.0f : seconds;
    return *this;
}

TweenHandle &TweenHandle::SetUnscaledTime(bool unscaled) {
    // The manager reads this flag on top-level tweens only; a piece follows the clock of its
    // sequence.
    if (IsActive())
        _tween->unscaled = unscaled;
    return *this;
}

TweenHandle &TweenHandle::OnStart(std::function<void()> callback) {
    // There is one slot for each event, so a second call replaces the first callback.
    if (IsActive())
        _tween->onStart = std::move(callback);
    return *this;
}

TweenHandle &TweenHandle::OnComplete(std::function<void()> callback) {
    if (IsActive())
        _tween->onComplete = std::move(callback);
    return *this;
}

void TweenHandle::Kill(bool complete) {
    // A null check is enough here, because the tween itself ignores the call once it has finished.
    if (_tween)
        _tween->Kill(complete);
}

void TweenHandle::Complete() {
    if (_tween)
        _tween->Complete();
}

void TweenHandle::Play() {
    if (IsActive())
        _tween->Play();
}

void TweenHandle::Pause() {
    if (IsActive())
        _tween->Pause();
}

void TweenHandle::Rewind() {
    if (_tween)
        _tween->Rewind();
}

TweenSequence *TweenHandle::sequence() const {
    // Gives null for an empty handle as well as for a plain tween, so both take the error path in
    // the calls below.
    return dynamic_cast<TweenSequence *>(_tween.get());
}

TweenHandle &TweenHandle::Insert(float at, const TweenHandle &tween) {
    if (TweenSequence *s = sequence())
        s->Insert(at, tween._tween);
    else
        Log::Error("Insert called on a tween that is not a sequence");
    return *this;
}

TweenHandle &TweenHandle::Append(const TweenHandle &tween) {
    if (TweenSequence *s = sequence())
        s->Append(tween._tween);
    else
        Log::Error("Append called on a tween that is not a sequence");
    return *this;
}

TweenHandle &TweenHandle::Join(const TweenHandle &tween) {
    if (TweenSequence *s = sequence())
        s->Join(tween._tween);
    else
        Log::Error("Join called on a tween that is not a sequence");
    return *this;
}

TweenHandle &TweenHandle::AppendInterval(float seconds) {
    if (TweenSequence *s = sequence())
        s->AppendInterval(seconds);
    return *this;
}

} // namespace engine
