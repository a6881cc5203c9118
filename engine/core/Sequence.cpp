/*
 * Hands coroutine frames from owner to owner and records what a suspended body waits for. Each
 * awaitable gets a freshly reset wait from BeginWait, then fills in whatever its kind needs. The
 * scheduler polls that wait in its frame steps and resumes the body.
 */
#include "engine/core/Sequence.h"

#include "engine/core/SequenceScheduler.h"
#include "engine/core/Time.h"

namespace engine {

Sequence &Sequence::operator=(Sequence &&other) noexcept {
    if (this != &other) {
        if (_handle)
            _handle.destroy();
        _handle = other._handle;
        other._handle = {};
    }
    return *this;
}

Sequence::~Sequence() {
    if (_handle)
        _handle.destroy();
}

Sequence::Handle Sequence::Release() {
    Handle h = _handle;
    // Without this the destructor would destroy a frame the caller now owns.
    _handle = {};
    return h;
}

void SequenceHandle::Stop() {
    if (_state && _state->scheduler)
        _state->scheduler->Stop(_state);
}

bool SequenceHandle::await_suspend(Sequence::Handle h) const {
    // Suspending hands control back to the scheduler, which ends a stopped sequence there.
    if (h.promise().state && h.promise().state->stopRequested)
        return true;
    if (!IsRunning())
        return false;
    SequenceWait &wait = SequenceScheduler::BeginWait(h, SequenceWait::Kind::Sequence);
    // The shared reference keeps the awaited state alive after the scheduler drops it, so Ready
    // can still read its finished flag.
    wait.other = _state;
    return true;
}

void NextFrame::await_suspend(Sequence::Handle h) const {
    SequenceScheduler::BeginWait(h, SequenceWait::Kind::Frames).frames = 1;
}

void WaitFrames::await_suspend(Sequence::Handle h) const {
    SequenceScheduler::BeginWait(h, SequenceWait::Kind::Frames).frames = frames;
}

void WaitSeconds::await_suspend(Sequence::Handle h) const {
    SequenceWait &wait = SequenceScheduler::BeginWait(h, SequenceWait::Kind::ScaledSeconds);
    // At game time 10.0, waiting 0.5 seconds resumes on the first later frame whose time is at
    // least 10.5.
    wait.until = h.promise().state->scheduler->time().timeAsDouble() + seconds;
}

void WaitSecondsRealtime::await_suspend(Sequence::Handle h) const {
    SequenceWait &wait = SequenceScheduler::BeginWait(h, SequenceWait::Kind::UnscaledSeconds);
    wait.until = h.promise().state->scheduler->time().unscaledTimeAsDouble() + seconds;
}

void WaitUntil::await_suspend(Sequence::Handle h) {
    SequenceScheduler::BeginWait(h, SequenceWait::Kind::Until).condition = std::move(condition);
}

void WaitForEndOfFrame::await_suspend(Sequence::Handle h) const {
    // No deadline is needed: ResumeEndOfFrame selects by kind alone, even within the same frame.
    SequenceScheduler::BeginWait(h, SequenceWait::Kind::EndOfFrame);
}

}  // namespace engine
