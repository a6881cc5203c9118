/*
 * Drives the timer classes by hand: plain schedules are advanced by given milliseconds, while
 * frame timers and countdown components follow the fixed-step frames of the test engine. Callbacks
 * record what fired, and the tests compare that record with the expected order. A timer with start
 * n comes due n + 1 ms after the clock value at which it was added, so a start of 20 still waits
 * at 20 and fires at 21. The static heaps outlive a test, so their tests reset them before and
 * after use.
 */
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "core/FrameTimerHeap.h"
#include "core/TimerBehaviour.h"
#include "core/TimerHeap.h"
#include "core/TimerManager.h"
#include "core/TimerSchedule.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "support/TestEngine.h"

namespace {

using Lattice::TimerSchedule;

TEST(TimerScheduleTest, TimersFireInTickOrder) {
    struct Case {
        const char *name;
        // start, interval
        std::vector<std::pair<uint32_t, int>> timers;
        // Each entry is one call of Advance in milliseconds, not a point on the clock.
        std::vector<uint64_t> advances;
        int deleted;  // 0-based index of a timer deleted before the advances, or -1
        std::vector<std::string> expected;
    };
    // In the repeating case the timer comes due at 1, 101, 201 and 301, all within 350, so a
    // single Advance calls it four times; the next time, 401, is out of reach.
    const Case cases[] = {
        {"three timers fire in tick order in the update that reaches the last",
         {{10, 0}, {5, 0}, {20, 0}}, {21}, -1, {"#1@21", "#0@21", "#2@21"}},
        {"a timer whose tick is not reached waits", {{10, 0}, {5, 0}, {20, 0}}, {20}, -1, {"#1@20", "#0@20"}},
        {"a repeating timer catches up once per interval (ticks 1, 101, 201, 301)", {{0, 100}}, {350}, -1,
         {"#0@350", "#0@350", "#0@350", "#0@350"}},
        {"a deleted timer leaves the others in order", {{3, 0}, {1, 0}, {2, 0}, {4, 0}}, {10}, 2,
         {"#1@10", "#0@10", "#3@10"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TimerSchedule schedule;
        std::vector<std::string> fired;
        std::vector<uint32_t> ids;
        for (size_t i = 0; i < c.timers.size(); ++i)
            ids.push_back(schedule.AddTimer<int>(
                c.timers[i].first, c.timers[i].second,
                [&fired, &schedule](int index) {
                    // The clock is read inside the callback and already stands at the end of the
                    // whole advance. That is why a timer due at 6 is recorded as @21.
                    fired.push_back("#" + std::to_string(index) + "@" + std::to_string(schedule.Tick()));
                },
                static_cast<int>(i)));
        // The case names a timer by its position, but DelTimer takes the id that AddTimer
        // returned; ids keeps them in the same order.
        if (c.deleted >= 0)
            schedule.DelTimer(ids[static_cast<size_t>(c.deleted)]);
        for (uint64_t ms : c.advances)
            schedule.Advance(ms);
        EXPECT_EQ(fired, c.expected);
    }
}

TEST(TimerScheduleTest, ClockIsSixtyFourBitAndIdsRestartAfterReset) {
    TimerSchedule schedule;
    // This is 4294967295 - 2 = 4294967293. The timer added there with start 10 comes due at
    // 4294967304, beyond 32 bits; cut to 32 bits it would be 8, far behind the clock, and would
    // fire at the next advance.
    const uint64_t nearWrap = uint64_t{std::numeric_limits<uint32_t>::max()} - 2;
    schedule.Advance(nearWrap);
    int fired = 0;
    uint32_t id = schedule.AddTimer(10, 0, std::function<void()>([&fired] { ++fired; }));
    EXPECT_EQ(id, 1u);
    schedule.Advance(1);
    EXPECT_EQ(fired, 0) << "a wrapping clock would have put the timer in the past";
    // The clock is now 10 ms past the add, one short of the due tick, and the single millisecond
    // after it fires the timer.
    schedule.Advance(9);
    EXPECT_EQ(fired, 0);
    schedule.Advance(1);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(schedule.Tick(), nearWrap + 11);

    // A repeating timer is left pending so that Reset has something to drop. Reset also restarts
    // the ids, so the next timer gets 1 again although 1 was already given out.
    schedule.AddTimer(0, 10, std::function<void()>([] {}));
    schedule.Reset();
    EXPECT_EQ(schedule.Count(), 0);
    EXPECT_EQ(schedule.Tick(), 0u);
    EXPECT_EQ(schedule.AddTimer(0, 0, std::function<void()>([] {})), 1u);
}

TEST(TimerScheduleTest, TimerFunctionsMayAddAndDeleteTimers) {
    TimerSchedule schedule;
    std::vector<std::string> fired;
    // Declared ahead of the timers because the first callback captures it by reference and needs
    // the id that is assigned only after that callback was created.
    uint32_t victim = 0;
    schedule.AddTimer(0, 0, std::function<void()>([&] {
        fired.push_back("first");
        schedule.DelTimer(victim);
        schedule.AddTimer(0, 0, std::function<void()>([&] { fired.push_back("added"); }));
    }));
    victim = schedule.AddTimer(2, 0, std::function<void()>([&] { fired.push_back("victim"); }));
    // Both timers are due by 5, but the first one deletes the other before its turn. The timer it
    // adds counts from the clock value 5 and so comes due at 6, in the next Advance and not in
    // this one.
    schedule.Advance(5);
    EXPECT_EQ(fired, (std::vector<std::string>{"first"}));
    schedule.Advance(1);
    EXPECT_EQ(fired, (std::vector<std::string>{"first", "added"}));
}

TEST(TimerDataTest, AFunctionOfTheWrongKindIsNotStored) {
    Lattice::TimerData<int, std::string> timer(nullptr, 4, "x");
    EXPECT_EQ(timer.Arg1(), 4);
    EXPECT_EQ(timer.Arg2(), "x");
    std::string seen;
    // The function takes one int while the timer carries an int and a string. The mismatch leaves
    // the action empty, and DoAction then logs an error instead of calling anything.
    timer.SetAction(std::function<void(int)>([](int) {}));
    EXPECT_FALSE(timer.Action().has_value());
    engine::LogCapture log;
    timer.DoAction();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "fired without a function of its kind"));
    timer.SetAction(
        std::function<void(int, std::string)>([&seen](int n, std::string s) { seen = s + std::to_string(n); }));
    timer.DoAction();
    EXPECT_EQ(seen, "x4");
}

TEST(TimerHeapTest, TheFirstUpdateDoesNotMoveTheClock) {
    Lattice::TimerHeap::Reset();
    int fired = 0;
    Lattice::TimerHeap::AddTimer(0, 0, [&fired] { ++fired; });
    // The clock stays at 0 here, so the timer with start 0, due at tick 1, remains pending.
    Lattice::TimerHeap::Update();
    EXPECT_EQ(Lattice::TimerHeap::Schedule().Tick(), 0u);
    EXPECT_EQ(fired, 0);
    // The heap is static and the pending closure refers to the local counter, so it has to be
    // cleared before this function returns.
    Lattice::TimerHeap::Reset();
}

// A frame of 1/60 s lasts about 16.67 ms, of which 16 are added. The clock therefore reads 16, 32
// and 48, not 50 after three frames, and the timer of 40 fires in the third.
TEST(FrameTimerHeapTest, TicksAddWholeMillisecondsOfTheFrame) {
    test::TestEngine t;
    Lattice::FrameTimerHeap::Reset();
    std::vector<uint64_t> fired;
    Lattice::FrameTimerHeap::AddTimer<int>(
        40, 0, [&fired](int) { fired.push_back(Lattice::FrameTimerHeap::Schedule().Tick()); }, 0);
    for (int i = 0; i < 3; ++i) {
        t.Frame();
        Lattice::FrameTimerHeap::Tick();
    }
    EXPECT_EQ(Lattice::FrameTimerHeap::Schedule().Tick(), 48u) << "a 1/60 s frame adds 16 ms";
    EXPECT_EQ(fired, (std::vector<uint64_t>{48}));
    Lattice::FrameTimerHeap::Reset();
}

TEST(TimerBehaviourTest, CountsWholeSecondsDown) {
    test::TestEngine t;
    engine::GameObject *obj = t.scene().CreateObject("Timer");
    Lattice::TimerBehaviour *timer = Lattice::TimerManager::GetTimer(obj);
    // Asking again gives the component already on the object, so callers share one countdown per
    // object.
    EXPECT_EQ(Lattice::TimerManager::GetTimer(obj), timer);
    std::vector<std::string> calls;
    timer->StartTimer(3, [&calls](uint32_t s) { calls.push_back(std::to_string(s)); },
                      [&calls] { calls.push_back("done"); });
    EXPECT_TRUE(timer->IsTimerRunning());
    // 400 frames are about 6.7 s, well past the 3 s asked for, so extra calls would show up. The
    // seconds callback gets the time left, and the end is reported by the second callback in place
    // of a "0".
    t.Frame(400);
    EXPECT_EQ(calls, (std::vector<std::string>{"2", "1", "done"}));
    EXPECT_FALSE(timer->IsTimerRunning());
    timer->StartTimer();
    EXPECT_FALSE(timer->IsTimerRunning()) << "no second is left to count";

    calls.clear();
    // With no seconds to count, the end callback runs inside StartTimer, before any frame. Either
    // callback may be null.
    timer->StartTimer(0, nullptr, [&calls] { calls.push_back("at once"); });
    EXPECT_EQ(calls, (std::vector<std::string>{"at once"}));

    timer->StartTimer(5, nullptr, nullptr);
    t.Frame(30);
    EXPECT_GT(timer->GetCurrentTime(), 0.0f);
    // Switching the object off halfway through ends the countdown and clears the time left, rather
    // than pausing it.
    obj->SetActive(false);
    EXPECT_FALSE(timer->IsTimerRunning());
    EXPECT_EQ(timer->GetCurrentTimeString(), "00.00");
}

// A callback that starts the next countdown replaces the stored callbacks while it runs; it must
// still be able to use its own captures afterwards (the sanitizer build reports a freed closure).
TEST(TimerBehaviourTest, CallbacksMayStartTheNextCountdown) {
    test::TestEngine t;
    engine::GameObject *obj = t.scene().CreateObject("Timer");
    Lattice::TimerBehaviour *timer = Lattice::TimerManager::GetTimer(obj);
    std::vector<std::string> calls;
    // Captures too large for std::function's inline buffer, so each closure lives on the heap.
    const std::string first = "first countdown finished, the label long enough to be on the heap";
    const std::string second = "second countdown finished, the label long enough to be on the heap";
    const std::string tick = "tick of the first countdown, with a label long enough to be on the heap";
    // After one second the tick callback starts a new countdown of 1 s, which replaces both stored
    // callbacks. The first end callback is therefore never called, and the new countdown has no
    // tick callback, so the tick label appears once.
    timer->StartTimer(
        2,
        [timer, &calls, &second, tick](uint32_t) {
            timer->StartTimer(1, nullptr, [&calls, second] { calls.push_back(second); });
            // This capture is used after StartTimer has replaced the callback that is still
            // running.
            calls.push_back(tick);
        },
        [&calls, first] { calls.push_back(first); });
    t.Frame(200);
    EXPECT_EQ(calls, (std::vector<std::string>{tick, second}));

    calls.clear();
    // The inner countdown of 0 finishes inside its StartTimer call, so its text is recorded before
    // the outer callback reaches its own.
    timer->StartTimer(1, nullptr, [timer, &calls, first] {
        timer->StartTimer(0, nullptr, [&calls] { calls.push_back("restarted at once"); });
        calls.push_back(first);
    });
    t.Frame(100);
    EXPECT_EQ(calls, (std::vector<std::string>{"restarted at once", first}));
    EXPECT_FALSE(timer->IsTimerRunning());
}

}  // namespace
