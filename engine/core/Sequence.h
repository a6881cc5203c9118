#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>

namespace engine {

struct SequenceState;
class SequenceScheduler;

// What a suspended sequence waits for. A sequence never resumes in the frame that started its
// wait (so even a wait of 0 seconds yields one frame), except for end-of-frame waits.
struct SequenceWait {
    enum class Kind { None, Frames, ScaledSeconds, UnscaledSeconds, Until, EndOfFrame, Sequence };
    Kind kind = Kind::None;
    int64_t frames = 1;
    int64_t startFrame = 0;
    double until = 0.0;
    std::function<bool()> condition;
    std::shared_ptr<SequenceState> other;
};

// A timed sequence: a coroutine started on a host component with Component::StartSequence.
// Write the body as a member function of the host component, or as a static or free function
// that takes handles and values: its frame must not hold a pointer to anything that can go while
// it waits. A coroutine lambda's captures do not live in the coroutine frame.
class [[nodiscard]] Sequence {
public:
    struct promise_type {
        SequenceState *state = nullptr;
        SequenceWait wait;
        std::exception_ptr exception;

        Sequence get_return_object() { return Sequence(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Sequence() = default;
    Sequence(Sequence &&other) noexcept : _handle(other._handle) { other._handle = {}; }
    Sequence &operator=(Sequence &&other) noexcept;
    Sequence(const Sequence &) = delete;
    Sequence &operator=(const Sequence &) = delete;
    ~Sequence();

    explicit operator bool() const { return static_cast<bool>(_handle); }
    // Hands the coroutine frame to the scheduler.
    Handle Release();

private:
    explicit Sequence(Handle handle) : _handle(handle) {}
    Handle _handle;
};

// Shared between the scheduler and the handles of one started sequence.
struct SequenceState {
    SequenceScheduler *scheduler = nullptr;
    Sequence::Handle coroutine;
    uint32_t hostSlot = 0;
    uint32_t hostGeneration = 0;
    // Place in the scheduler's list of the host's sequences while indexed there.
    uint32_t hostIndex = 0;
    bool indexed = false;
    bool running = false;
    bool finished = false;
    bool stopRequested = false;
};

// Refers to a started sequence; stopping through it is safe at any time, also from inside it.
class SequenceHandle {
public:
    SequenceHandle() = default;
    explicit SequenceHandle(std::shared_ptr<SequenceState> state) : _state(std::move(state)) {}

    // True while the sequence has neither finished nor been stopped.
    bool IsRunning() const { return _state && !_state->finished; }
    void Stop();
    void Reset() { _state.reset(); }
    explicit operator bool() const { return IsRunning(); }
    const std::shared_ptr<SequenceState> &state() const { return _state; }

    // Awaiting a handle waits until that sequence ends (finished or stopped). A sequence already
    // over goes on at once, unless the awaiting one was stopped meanwhile: that one suspends, so
    // its body never runs past the await.
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Sequence::Handle h) const;
    void await_resume() const noexcept {}

private:
    std::shared_ptr<SequenceState> _state;
};

// Awaitables. All of them suspend; see SequenceWait for when they resume.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const;
    void await_resume() const noexcept {}
};

struct WaitFrames {
    int64_t frames = 1;
    explicit WaitFrames(int64_t n) : frames(n < 1 ? 1 : n) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const;
    void await_resume() const noexcept {}
};

// Seconds of scaled game time (held still while the time scale is 0).
struct WaitSeconds {
    float seconds = 0.0f;
    explicit WaitSeconds(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const;
    void await_resume() const noexcept {}
};

// Seconds of unscaled time.
struct WaitSecondsRealtime {
    float seconds = 0.0f;
    explicit WaitSecondsRealtime(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const;
    void await_resume() const noexcept {}
};

// Resumes on the first later frame on which the condition holds.
struct WaitUntil {
    std::function<bool()> condition;
    explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h);
    void await_resume() const noexcept {}
};

// Resumes at the end of the current frame, after rendering.
struct WaitForEndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const;
    void await_resume() const noexcept {}
};

}  // namespace engine
