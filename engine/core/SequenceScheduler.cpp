#include "engine/core/SequenceScheduler.h"

#include <cassert>
#include <exception>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

namespace {

bool g_rethrow = false;

}  // namespace

SequenceScheduler::~SequenceScheduler() { StopEverything(); }

void SequenceScheduler::SetRethrowExceptions(bool rethrow) { g_rethrow = rethrow; }

SequenceWait &SequenceScheduler::BeginWait(Sequence::Handle h, SequenceWait::Kind kind) {
    SequenceWait &wait = h.promise().wait;
    wait = SequenceWait{};
    wait.kind = kind;
    SequenceState *state = h.promise().state;
    assert(state && "a Sequence awaited outside the scheduler");
    wait.startFrame = state->scheduler->_time.frameCount();
    return wait;
}

SequenceHandle SequenceScheduler::Start(Component &host, Sequence sequence) {
    if (!sequence)
        return {};
    auto state = std::make_shared<SequenceState>();
    state->scheduler = this;
    state->coroutine = sequence.Release();
    state->coroutine.promise().state = state.get();
    state->hostSlot = host.slot();
    state->hostGeneration = host.generation();
    // A host that cannot run sequences (inactive or being removed) gets none, as in the original.
    if (!host.gameObject() || !host.gameObject()->activeInHierarchy()) {
        Log::Error("Sequence could not be started because the object is inactive: " +
                   (host.gameObject() ? host.gameObject()->name() : std::string("?")));
        state->coroutine.destroy();
        state->coroutine = {};
        state->finished = true;
        return SequenceHandle(state);
    }
    _sequences.push_back(state);
    state->hostIndex = static_cast<uint32_t>(host._sequenceStates.size());
    state->indexed = true;
    host._sequenceStates.push_back(state.get());
    // Eager start: the body runs up to its first wait before this call returns.
    Resume(state);
    return SequenceHandle(state);
}

void SequenceScheduler::Stop(const std::shared_ptr<SequenceState> &state) {
    if (!state || state->finished)
        return;
    if (state->running) {
        // Stopped from inside its own body: the frame is destroyed once it suspends.
        state->stopRequested = true;
        return;
    }
    Finish(*state);
}

void SequenceScheduler::StopAll(Component &host) {
    if (host._sequenceStates.empty())
        return;
    // The host's list is taken whole: a stopped body's destructors may start sequences on this
    // host (they go into a new list) or stop others of it. Compact, which frees states, waits
    // until this walk is over.
    std::vector<SequenceState *> owned = std::move(host._sequenceStates);
    host._sequenceStates.clear();
    for (SequenceState *state : owned)
        state->indexed = false;
    ++_stopping;
    for (SequenceState *state : owned) {
        if (state->finished)
            continue;
        if (state->running)
            state->stopRequested = true;
        else
            Finish(*state);
    }
    --_stopping;
}

void SequenceScheduler::StopEverything() {
    for (size_t i = 0; i < _sequences.size(); ++i)
        Stop(_sequences[i]);
    Compact();
}

void SequenceScheduler::Unindex(SequenceState &state) {
    if (!state.indexed)
        return;
    state.indexed = false;
    // Only components host sequences; a host already freed took its list with it.
    auto *host = static_cast<Component *>(Object::Resolve(state.hostSlot, state.hostGeneration));
    if (!host)
        return;
    std::vector<SequenceState *> &owned = host->_sequenceStates;
    assert(state.hostIndex < owned.size() && owned[state.hostIndex] == &state);
    owned[state.hostIndex] = owned.back();
    owned[state.hostIndex]->hostIndex = state.hostIndex;
    owned.pop_back();
}

void SequenceScheduler::Finish(SequenceState &state) {
    Unindex(state);
    state.finished = true;
    if (state.coroutine) {
        Sequence::Handle h = state.coroutine;
        state.coroutine = {};
        h.destroy();
    }
    _hasFinished = true;
}

bool SequenceScheduler::Ready(const SequenceState &state) const {
    const SequenceWait &wait = state.coroutine.promise().wait;
    int64_t frame = _time.frameCount();
    if (frame <= wait.startFrame)
        return false;
    switch (wait.kind) {
    case SequenceWait::Kind::None: return true;
    case SequenceWait::Kind::Frames: return frame - wait.startFrame >= wait.frames;
    case SequenceWait::Kind::ScaledSeconds: return _time.timeAsDouble() >= wait.until;
    case SequenceWait::Kind::UnscaledSeconds: return _time.unscaledTimeAsDouble() >= wait.until;
    case SequenceWait::Kind::Until: return !wait.condition || wait.condition();
    case SequenceWait::Kind::EndOfFrame: return false;
    case SequenceWait::Kind::Sequence: return !wait.other || wait.other->finished;
    }
    return false;
}

void SequenceScheduler::Resume(const std::shared_ptr<SequenceState> &state) {
    Sequence::Handle h = state->coroutine;
    state->running = true;
    ++_resumeDepth;
    h.resume();
    --_resumeDepth;
    state->running = false;
    std::exception_ptr error = h.promise().exception;
    if (h.done() || state->stopRequested || error)
        Finish(*state);
    if (error) {
        std::string what = "unknown exception";
        try {
            std::rethrow_exception(error);
        } catch (const std::exception &e) {
            what = e.what();
        } catch (...) {
        }
        Log::Error("A timed sequence failed: " + what);
        if (g_rethrow)
            std::rethrow_exception(error);
    }
}

void SequenceScheduler::ResumeReady() {
    // Index walk: sequences started during this step are appended and are not ready this frame.
    // Most sequences are not ready on a given frame: only those that run are held by a counted
    // reference, which keeps them alive while their bodies start or stop others.
    for (size_t i = 0; i < _sequences.size(); ++i) {
        const SequenceState &peek = *_sequences[i];
        if (peek.finished)
            continue;
        if (!Object::Resolve(peek.hostSlot, peek.hostGeneration)) {
            std::shared_ptr<SequenceState> state = _sequences[i];
            Finish(*state);
            continue;
        }
        if (Ready(peek)) {
            std::shared_ptr<SequenceState> state = _sequences[i];
            Resume(state);
        }
    }
    Compact();
}

void SequenceScheduler::ResumeEndOfFrame() {
    std::vector<std::shared_ptr<SequenceState>> ready;
    for (const auto &state : _sequences)
        if (!state->finished && state->coroutine.promise().wait.kind == SequenceWait::Kind::EndOfFrame)
            ready.push_back(state);
    for (const auto &state : ready) {
        if (state->finished)
            continue;
        if (!Object::Resolve(state->hostSlot, state->hostGeneration)) {
            Finish(*state);
            continue;
        }
        Resume(state);
    }
    Compact();
}

void SequenceScheduler::Compact() {
    if (!_hasFinished || _stopping > 0)
        return;
    std::erase_if(_sequences, [](const std::shared_ptr<SequenceState> &s) { return s->finished; });
    _hasFinished = false;
}

size_t SequenceScheduler::runningCount() const {
    size_t n = 0;
    for (const auto &s : _sequences)
        n += s->finished ? 0 : 1;
    return n;
}

}  // namespace engine
