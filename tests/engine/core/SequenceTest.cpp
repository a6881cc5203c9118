/*
 * Runs coroutine sequences on components in a small test engine and checks when their bodies
 * advance, stop or fail. The bodies leave traces in the host's log and step counter, and the tests
 * read these after stepping whole frames, so each expectation depends on exactly how many frames
 * were run before it. A body runs inside the start call up to its first wait, then moves on as
 * frames pass. Handles report whether a sequence is still running, and the scene's running count
 * shows that nothing was left behind.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Sequence.h"
#include "support/TestEngine.h"

namespace {

// The bodies are member coroutines, so they work through the host's pointer after each wait.
// Entries named "never" stand behind points a body must not pass; finding one in the log means a
// stopped sequence was resumed.
class Host : public engine::Component {
public:
    std::vector<std::string> log;
    int frameSteps = 0;

    // Takes n frames after the start. The last step and "end" share one resume, so Steps(3) is
    // finished by its third frame, while Steps(0) has no wait to suspend at.
    engine::Sequence Steps(int n) {
        log.push_back("begin");
        for (int i = 0; i < n; ++i) {
            co_await engine::NextFrame{};
            ++frameSteps;
        }
        log.push_back("end");
    }
    engine::Sequence WaitZeroSeconds() {
        co_await engine::WaitSeconds(0.0f);
        log.push_back("after-zero");
    }
    engine::Sequence WaitSecondsThen(float s) {
        co_await engine::WaitSeconds(s);
        log.push_back("after-seconds");
    }
    engine::Sequence Realtime(float s) {
        co_await engine::WaitSecondsRealtime(s);
        log.push_back("after-realtime");
    }
    // The lambda copies the pointer, not the bool, so a test can change the condition between
    // frames. The pointed-to flag must outlive the wait.
    engine::Sequence Until(const bool *flag) {
        co_await engine::WaitUntil([flag] { return *flag; });
        log.push_back("condition");
    }
    engine::Sequence DestroyOwnHost() {
        co_await engine::NextFrame{};
        // The body is still executing when it asks for its own host to be destroyed, so the log
        // write that follows relies on the host outliving this resume.
        scene().Destroy(gameObject());
        log.push_back("destroy-requested");
        co_await engine::NextFrame{};
        log.push_back("never");
    }
    engine::Sequence DeactivateOwnHost() {
        co_await engine::NextFrame{};
        gameObject()->SetActive(false);
        log.push_back("deactivated");
        co_await engine::NextFrame{};
        log.push_back("never");
    }
    engine::Sequence Parent() {
        log.push_back("parent-start");
        // Steps is started as a sequence of its own, so its "begin" is logged before the parent
        // suspends on the await.
        co_await StartSequence(Steps(2));
        log.push_back("parent-end");
    }
    engine::Sequence Throws() {
        co_await engine::NextFrame{};
        throw std::runtime_error("boom");
    }
    // Ends its host's sequences during its own eager start, its parent's included.
    engine::Sequence EndHostAtOnce(bool deactivate) {
        if (deactivate)
            gameObject()->SetActive(false);
        else
            StopAllSequences();
        // Without this the function would hold no coroutine keyword and would not be a coroutine
        // at all.
        co_return;
    }
    // The child has already finished when the await is reached. A finished child could let the
    // await continue at once, so "after-await" reveals whether the stopped parent slips through.
    engine::Sequence AwaitHostEndingChild(bool deactivate) {
        log.push_back("parent-start");
        co_await StartSequence(EndHostAtOnce(deactivate));
        log.push_back("after-await");
        co_await engine::NextFrame{};
        log.push_back("never");
    }
};

// Runs its action when the sequence frame holding it is destroyed (inside the scheduler's stop).
struct OnFrameDestroyed {
    std::function<void()> action;
    ~OnFrameDestroyed() {
        if (action)
            action();
    }
};

// The callback is taken by value so that it lives in the coroutine frame, whereas a reference to
// the caller's temporary would dangle after the first wait. The loop has no exit, so the guard
// dies only with the frame. It exists only once the body has started.
engine::Sequence HoldUntilStopped(std::function<void()> onStop) {
    OnFrameDestroyed guard{std::move(onStop)};
    while (true)
        co_await engine::NextFrame{};
}

class SequenceTest : public testing::Test {
protected:
    // Each call makes a separate object, though the names are equal, so two hosts in one test
    // share no log or counter.
    Host *MakeHost() { return t.scene().CreateObject("host")->AddComponent<Host>(); }
    test::TestEngine t;
};

TEST_F(SequenceTest, StartsEagerlyUpToTheFirstWait) {
    Host *host = MakeHost();
    engine::SequenceHandle h = host->StartSequence(host->Steps(0));
    // A body without waits finishes inside the start call.
    EXPECT_EQ(host->log, (std::vector<std::string>{"begin", "end"}));
    EXPECT_FALSE(h.IsRunning());
    h = host->StartSequence(host->Steps(3));
    EXPECT_TRUE(h.IsRunning());
    // Two of the three steps are done here; the third frame takes the last step and ends the body
    // in the same resume.
    t.Frame(2);
    EXPECT_EQ(host->frameSteps, 2);
    t.Frame();
    EXPECT_FALSE(h.IsRunning());
}

TEST_F(SequenceTest, WaitsNeverResumeInTheFrameThatStartedThem) {
    Host *host = MakeHost();
    t.Frame();
    // A wait of zero seconds is already over when it begins, which makes it the sharpest case: it
    // must still hold until the next frame.
    host->StartSequence(host->WaitZeroSeconds());
    EXPECT_TRUE(host->log.empty());
    t.Frame();
    EXPECT_EQ(host->log, (std::vector<std::string>{"after-zero"}));
}

TEST_F(SequenceTest, SecondsFollowScaledAndUnscaledTime) {
    Host *host = MakeHost();
    host->StartSequence(host->WaitSecondsThen(0.5f));
    host->StartSequence(host->Realtime(0.5f));
    t.engine().time().SetTimeScale(0.0f);
    // At 1/60 s a frame, 40 frames are about 0.67 s of unscaled time, past the 0.5 s wait, while
    // scaled time stands still.
    t.Frame(40);
    EXPECT_EQ(host->log, (std::vector<std::string>{"after-realtime"}));
    t.engine().time().SetTimeScale(1.0f);
    // 29 frames are about 0.483 s of scaled time and 31 about 0.517 s. The checks sit on both
    // sides of frame 30, where rounding could tip the result either way.
    t.Frame(29);
    EXPECT_EQ(host->log.size(), 1u);
    t.Frame(2);
    EXPECT_EQ(host->log.back(), "after-seconds");
}

TEST_F(SequenceTest, WaitUntilChecksOnLaterFrames) {
    Host *host = MakeHost();
    bool flag = true;
    host->StartSequence(host->Until(&flag));
    EXPECT_TRUE(host->log.empty());
    // The condition was true during the start and is false for the next three frames, so a value
    // remembered from the start would show up as an early "condition".
    flag = false;
    t.Frame(3);
    EXPECT_TRUE(host->log.empty());
    flag = true;
    t.Frame();
    EXPECT_EQ(host->log, (std::vector<std::string>{"condition"}));
}

TEST_F(SequenceTest, StopByHandleAndStopAll) {
    Host *host = MakeHost();
    engine::SequenceHandle a = host->StartSequence(host->Steps(10));
    engine::SequenceHandle b = host->StartSequence(host->Steps(10));
    a.Stop();
    EXPECT_FALSE(a.IsRunning());
    t.Frame(2);
    // Both sequences share one counter: 2 means only b stepped, while 4 would mean that a was
    // still running.
    EXPECT_EQ(host->frameSteps, 2);
    host->StopAllSequences();
    EXPECT_FALSE(b.IsRunning());
    t.Frame(3);
    EXPECT_EQ(host->frameSteps, 2);
    // Stopping again, or through an empty handle, is harmless.
    a.Stop();
    engine::SequenceHandle().Stop();
}

TEST_F(SequenceTest, HostDeactivatedOrDestroyedEndsItsSequences) {
    struct Case {
        const char *name;
        bool destroy;
    };
    for (const Case &c : {Case{"deactivated", false}, Case{"destroyed", true}}) {
        SCOPED_TRACE(c.name);
        Host *host = MakeHost();
        engine::SequenceHandle h = host->StartSequence(host->Steps(10));
        t.Frame();
        if (c.destroy)
            t.scene().Destroy(host->gameObject());
        else
            host->gameObject()->SetActive(false);
        // One step was taken before the host went. Further frames would raise the counter if the
        // sequence had survived.
        t.Frame(3);
        EXPECT_FALSE(h.IsRunning());
        // After the destroy case the host pointer may dangle, so only the deactivated host is read
        // again.
        if (!c.destroy) {
            EXPECT_EQ(host->frameSteps, 1);
            // Starting a sequence on an inactive host does not run it.
            engine::LogCapture log;
            EXPECT_FALSE(host->StartSequence(host->Steps(1)).IsRunning());
            EXPECT_TRUE(log.Contains("inactive"));
        }
    }
}

TEST_F(SequenceTest, ASequenceMayDestroyOrDeactivateItsOwnHost) {
    Host *destroyer = MakeHost();
    engine::SequenceHandle d = destroyer->StartSequence(destroyer->DestroyOwnHost());
    Host *deactivator = MakeHost();
    engine::SequenceHandle a = deactivator->StartSequence(deactivator->DeactivateOwnHost());
    // Tells whether the host still exists before the raw pointer is used below. The destroyed
    // host's log is not read; its sequence is judged by the handle alone.
    engine::Handle<Host> deactivatorHandle(deactivator);
    t.Frame(3);
    EXPECT_FALSE(d.IsRunning());
    EXPECT_FALSE(a.IsRunning());
    ASSERT_TRUE(deactivatorHandle);
    EXPECT_EQ(deactivator->log, (std::vector<std::string>{"deactivated"}));
}

TEST_F(SequenceTest, AwaitingAStartedSequenceWaitsForItsEnd) {
    Host *host = MakeHost();
    host->StartSequence(host->Parent());
    EXPECT_EQ(host->log, (std::vector<std::string>{"parent-start", "begin"}));
    t.Frame(2);
    // The child ends in the second frame but the parent is still waiting then. It resumes one
    // frame later, so awaiting a child costs an extra frame.
    EXPECT_EQ(host->log.back(), "end");
    t.Frame();
    EXPECT_EQ(host->log.back(), "parent-end");
}

TEST_F(SequenceTest, AStoppedParentNeverRunsPastTheAwaitOfAFinishedChild) {
    struct Case {
        const char *name;
        bool deactivate;
    };
    for (const Case &c : {Case{"child deactivates the host", true}, Case{"child stops the host's sequences", false}}) {
        SCOPED_TRACE(c.name);
        Host *host = MakeHost();
        engine::SequenceHandle parent = host->StartSequence(host->AwaitHostEndingChild(c.deactivate));
        EXPECT_FALSE(parent.IsRunning());
        // Switching the host back on must not revive the stopped parent. In the second case the
        // host was active all along and this changes nothing.
        host->gameObject()->SetActive(true);
        t.Frame(2);
        EXPECT_EQ(host->log, (std::vector<std::string>{"parent-start"}));
    }
    EXPECT_EQ(t.scene().sequences().runningCount(), 0u);
}

// Destroying a frame runs its guard, which calls back into the scheduler in the middle of
// StopAllSequences. The stop must therefore cope with its set of sequences shrinking and growing
// while it works.
TEST_F(SequenceTest, StoppingAHostSurvivesBodiesThatStartOrStopItsSequencesWhileTheyGo) {
    Host *host = MakeHost();
    Host *other = MakeHost();
    engine::SequenceHandle untouched = other->StartSequence(other->Steps(10));
    // Declared ahead of the lambdas that capture them by reference, and filled in before the stop
    // runs those lambdas.
    engine::SequenceHandle victim;
    engine::SequenceHandle late;
    // The stopper goes first and stops the victim, which the stop has not reached yet.
    engine::SequenceHandle stopper = host->StartSequence(HoldUntilStopped([&] { victim.Stop(); }));
    victim = host->StartSequence(host->Steps(10));
    engine::SequenceHandle starter =
        host->StartSequence(HoldUntilStopped([&] { late = host->StartSequence(host->Steps(3)); }));
    t.Frame();
    host->StopAllSequences();
    EXPECT_FALSE(stopper.IsRunning());
    EXPECT_FALSE(victim.IsRunning());
    EXPECT_FALSE(starter.IsRunning());
    // Started while the others went: not part of the stop.
    EXPECT_TRUE(late.IsRunning());
    EXPECT_TRUE(untouched.IsRunning());
    // Steps(3) needs three of these frames. The other host's Steps(10) has had five in total and
    // so has steps left.
    t.Frame(4);
    EXPECT_FALSE(late.IsRunning());
    // The victim was stopped after one of its ten steps, so this "end" can only come from the late
    // sequence.
    EXPECT_EQ(host->log.back(), "end");
    EXPECT_TRUE(untouched.IsRunning());
}

TEST_F(SequenceTest, AnExceptionIsLoggedAndRethrownInTests) {
    Host *host = MakeHost();
    host->StartSequence(host->Throws());
    engine::LogCapture log;
    // The body throws after its first wait, so the exception leaves through the frame step and not
    // through StartSequence.
    EXPECT_THROW(t.Frame(), std::runtime_error);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "boom"));
    EXPECT_EQ(t.scene().sequences().runningCount(), 0u);
}

}  // namespace
