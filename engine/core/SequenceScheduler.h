#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Sequence.h"

namespace engine {

class Component;
class Time;

// Runs the timed sequences of one scene. Each sequence belongs to a host component: when the host
// is deactivated or destroyed its coroutine frame is destroyed and its body never resumes. Each
// host also lists its own unfinished sequences, so stopping them costs what that host owns.
class SequenceScheduler {
public:
    explicit SequenceScheduler(Time &time) : _time(time) {}
    ~SequenceScheduler();
    SequenceScheduler(const SequenceScheduler &) = delete;
    SequenceScheduler &operator=(const SequenceScheduler &) = delete;

    SequenceHandle Start(Component &host, Sequence sequence);
    void Stop(const std::shared_ptr<SequenceState> &state);
    void StopAll(Component &host);
    void StopEverything();

    // The sequence step of the frame, and the end-of-frame step.
    void ResumeReady();
    void ResumeEndOfFrame();

    size_t runningCount() const;
    // True while a sequence body runs (its eager start included).
    bool resuming() const { return _resumeDepth > 0; }
    // Tests rethrow exceptions escaping a sequence; the game logs them.
    static void SetRethrowExceptions(bool rethrow);

    // Used by the awaitables: resets the wait of a suspending sequence, stamped with this frame.
    static SequenceWait &BeginWait(Sequence::Handle h, SequenceWait::Kind kind);
    const Time &time() const { return _time; }

private:
    bool Ready(const SequenceState &state) const;
    void Resume(const std::shared_ptr<SequenceState> &state);
    void Finish(SequenceState &state);
    void Compact();
    void Unindex(SequenceState &state);

    Time &_time;
    std::vector<std::shared_ptr<SequenceState>> _sequences;
    int _resumeDepth = 0;
    // Inside StopAll, whose snapshot must not be freed under it.
    int _stopping = 0;
    bool _hasFinished = false;
};

}  // namespace engine
