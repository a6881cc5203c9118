/*
 * Sends whole path requests through a NavigationMesh, some queued for its worker thread and some
 * answered synchronously, and checks the answers, the log and the state left behind. Most tests
 * load a two-grid picture world, put a mesh over it and hand it requests whose listener records
 * what it hears. After queueing, a test has to wait for the mesh to go idle or stop before it
 * reads what the worker wrote. The record pools and temporary portal ids are shared by the whole
 * process, so one search's leftovers would show up in later checks.
 */
#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "pathfinding/NavigationMesh.h"
#include "pathfinding/PathDataPool.h"
#include "pathfinding/PathRequestDataPool.h"
#include "pathfinding/PortalLinePool.h"
#include "pathfinding/TempPortal.h"
#include "support/PathSearchFixtures.h"

using namespace Lattice::PathFinding;

namespace {

// Grid 1 spans x -4..0 and grid 2 x 0..4, z -1..1; portals 10 and 11 face each other at z -0.5;
// grid 1 has a hole at its top left cell.
const char *kTwoGrids = "grid 1\npositionInWorld -2 0 0\nportalMesh 1\npicture\n ...\n...0\nend\n"
                        "grid 2\npositionInWorld 2 0 0\nportalMesh 1\npicture\n....\n1...\nend\n";
const Vector3 kLeft(-3.5f, 0, -0.5f);
const Vector3 kRight(3.5f, 0, 0.5f);
// The blank that opens grid 1's first picture row is the cell x -4..-3, z 0..1. This is its
// centre: inside the grid's bounds, yet with no cell under it.
const Vector3 kHole(-3.5f, 0, 0.5f);

// Appends its number to a shared list when it hears.
class Numbered : public IPathListener {
public:
    // The list and the mutex are held by reference, so both must outlive the listener and any
    // request still queued for it.
    Numbered(int number, std::vector<int> &heard, std::mutex &mutex) : _number(number), _heard(heard), _mutex(mutex) {}
    void OnPathCallback(PooledPathData) override {
        // The worker makes this call, so the lock guards the list that several listeners share.
        std::lock_guard lock(_mutex);
        _heard.push_back(_number);
    }

private:
    int _number;
    std::vector<int> &_heard;
    std::mutex &_mutex;
};

// A one-shot gate between two threads.
class Gate {
public:
    void Open() {
        {
            // The flag changes under the mutex; otherwise a waiter could test it, miss the
            // notification and sleep for good.
            std::lock_guard lock(_mutex);
            _open = true;
        }
        _changed.notify_all();
    }
    void Wait() {
        std::unique_lock lock(_mutex);
        // The predicate covers a gate opened before the wait began, as well as spurious wake-ups.
        _changed.wait(lock, [this] { return _open; });
    }

private:
    std::mutex _mutex;
    std::condition_variable _changed;
    bool _open = false;
};

// A snapshot of the free records in the three shared pools. Tests take one before a search and
// compare it with a fresh one afterwards; a record not given back makes them differ.
struct PoolCounts {
    PoolCounts()
        : results(PathDataPool::GetInstance().FreeCount()), requests(PathRequestDataPool::GetInstance().FreeCount()),
          lines(PortalLinePool::GetInstance().FreeCount()) {}
    friend bool operator==(const PoolCounts &, const PoolCounts &) = default;
    std::size_t results;
    std::size_t requests;
    std::size_t lines;
};

} // namespace

TEST(NavigationMeshTest, TheWorkerAnswersQueuedRequestsInOrderEachOnce) {
    test::PictureWorld w(kTwoGrids);
    ASSERT_TRUE(w.loaded());
    NavigationMesh mesh(&w.world());
    std::mutex mutex;
    std::vector<int> heard;
    Numbered first(1, heard, mutex);
    Numbered second(2, heard, mutex);
    Numbered third(3, heard, mutex);
    test::PathRecorder recorder;
    // The list type is spelled out because the elements are pointers to two different classes,
    // from which no common type would be deduced.
    for (IPathListener *listener : std::initializer_list<IPathListener *>{&first, &second, &third, &recorder}) {
        // The request dies at the end of each pass, possibly before the worker gets to it.
        PathRequestData request = test::PathRequest(kLeft, kRight, listener);
        mesh.RequestPathInThread(&request);
    }
    // The listeners, the list and the mutex are declared after the mesh and so are destroyed
    // before it. Waiting here keeps the worker from calling into dead objects and lets the list be
    // read without the lock.
    mesh.WaitUntilIdle();
    EXPECT_EQ(heard, (std::vector<int>{1, 2, 3}));
    std::vector<test::PathRecorder::Answer> answers = recorder.answers();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_NE(answers[0].thread, std::this_thread::get_id());
    ASSERT_TRUE(answers[0].path);
    EXPECT_EQ(answers[0].path->back(), kRight);
    EXPECT_TRUE(answers[0].reached);
}

// A queued request is a copy: the requester may change or drop its record at once.
TEST(NavigationMeshTest, QueuedRequestsKeepTheirOwnPoints) {
    test::PictureWorld w(kTwoGrids);
    ASSERT_TRUE(w.loaded());
    NavigationMesh mesh(&w.world());
    test::PathRecorder recorder;
    {
        PooledPathRequest request = PathRequestData::Create();
        request->fromPosition = kLeft;
        request->toPosition = kLeft + Vector3(1, 0, 0);
        request->pathListener = &recorder;
        // With smoothing on, the walk from (-3.5, 0, -0.5) to (-2.5, 0, -0.5) comes back as its
        // end point alone.
        request->isSmooth = true;
        mesh.RequestPathInThread(request.get());
        // If the queue kept the pointer, the search would see this point, which lies in no grid,
        // or a record already released at the end of this scope.
        request->toPosition = {100, 0, 100};
    }
    mesh.WaitUntilIdle();
    std::optional<std::vector<Vector3>> path = recorder.only();
    ASSERT_TRUE(path);
    EXPECT_EQ(*path, std::vector<Vector3>{kLeft + Vector3(1, 0, 0)});
}

TEST(NavigationMeshTest, FailuresAnswerNoneOnceWithOneLine) {
    struct Case {
        const char *name;
        Vector3 from;
        Vector3 to;
        // The expected log text includes the failing point; whole coordinates print without
        // decimals, so {1, 2, 3} reads "1, 2, 3".
        std::string line;
    };
    // The point {1, 2, 3} has an x within grid 2, but its z of 3 is outside -1..1. Holes are tried
    // in both same-grid and cross-grid requests because both have to report them.
    const Case cases[] = {
        {"a start in no grid, integral coordinates", {1, 2, 3}, kRight, "fromGrid is not in valid position : 1, 2, 3"},
        {"an end in no grid", kLeft, {4.5f, 0, -9}, "toGrid is not in valid position : 4.5, 0, -9"},
        {"a start on a hole", kHole, kLeft, "fromCell is Null : -3.5, 0, 0.5"},
        {"an end on a hole", kLeft, kHole, "toCell == null : -3.5, 0, 0.5"},
        {"a cross-grid start on a hole", kHole, kRight, "fromCell is Null : -3.5, 0, 0.5"},
        {"a cross-grid end on a hole", kRight, kHole, "toCell == null : -3.5, 0, 0.5"},
    };
    test::PictureWorld w(kTwoGrids);
    ASSERT_TRUE(w.loaded());
    NavigationMesh mesh(&w.world());
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const PoolCounts before;
        test::PathRecorder recorder;
        PathRequestData request = test::PathRequest(c.from, c.to, &recorder);
        engine::LogCapture log;
        EXPECT_FALSE(mesh.Request(&request));
        EXPECT_EQ(recorder.count(), 1u);
        // One call that carries no path: the listener is told of the failure instead of being left
        // waiting.
        EXPECT_FALSE(recorder.only().has_value());
        ASSERT_EQ(log.Count(engine::LogLevel::Error), 1) << log.Dump();
        EXPECT_EQ(log.CountContaining(c.line), 1) << log.Dump();
        EXPECT_TRUE(test::NoTemporaryLinks(w.world()));
        EXPECT_EQ(TempPortal::IdsInUse(), 0u);
        EXPECT_TRUE(PoolCounts() == before);
    }
    // A null request has no listener to tell, so the log is where it shows. The two entry points
    // produce two different messages, one each.
    engine::LogCapture log;
    EXPECT_FALSE(mesh.Request(nullptr));
    mesh.RequestPathInThread(nullptr);
    mesh.WaitUntilIdle();
    EXPECT_EQ(log.CountContaining("requestData should not be null"), 1) << log.Dump();
    EXPECT_EQ(log.CountContaining("pathData is null"), 1) << log.Dump();
}

TEST(NavigationMeshTest, AnEmptyResultPoolGrowsByOneAndSaysSo) {
    // The pool is shared, so an earlier test may already have made it grow; the expected count of
    // 1 needs a fresh start.
    PathDataPool::ResetForTests();
    // Keeping the results here holds them out of the pool, so the next Create finds it empty.
    std::vector<PooledPathData> held;
    for (int i = 0; i < PathDataPool::kMadeInAdvance; ++i)
        held.push_back(PathData::Create());
    engine::LogCapture log;
    PooledPathData extra = PathData::Create();
    EXPECT_NE(extra, nullptr);
    EXPECT_EQ(log.CountContaining("PathData add one pop : 1"), 1) << log.Dump();
    EXPECT_EQ(PathDataPool::GetInstance().index(), 1);
}

// The stop lets the running request finish, leaves the queued ones unanswered, and leaves the
// world as clean as a finished search does; synchronous searches still work afterwards.
TEST(NavigationMeshTest, StoppingFinishesTheRunningRequestAndLeavesTheQueue) {
    test::PictureWorld w(kTwoGrids);
    ASSERT_TRUE(w.loaded());
    NavigationMesh mesh(&w.world());
    Gate running;
    Gate queued;
    bool stopped = false;
    // The search calls the probe at named stages. "end leg" comes up in a walk between grids, so
    // at that moment the first request is certainly under way.
    mesh.search().SetProbe([&](std::string_view stage) {
        if (stage != "end leg" || stopped)
            return;
        stopped = true;
        running.Open();
        // The worker is held in mid-search until both later requests are queued, so the stop is
        // sure to find a queue that isn't empty.
        queued.Wait();
        // From the worker, as a listener would: the worker ends after this request.
        mesh.OnDestroy();
    });
    test::PathRecorder runningRecorder;
    test::PathRecorder queuedRecorder;
    PathRequestData first = test::PathRequest(kLeft, kRight, &runningRecorder);
    PathRequestData later = test::PathRequest(kRight, kLeft, &queuedRecorder);
    mesh.RequestPathInThread(&first);
    // Without this wait the worker might not have taken the first request yet, and the stop could
    // come before it.
    running.Wait();
    mesh.RequestPathInThread(&later);
    mesh.RequestPathInThread(&later);
    queued.Open();
    // The second stop comes from the test's own thread. The checks below read what the worker
    // wrote, so they rely on the worker being done when this returns.
    mesh.OnDestroy();
    // The probe refers to locals of this test and must not run in the synchronous search further
    // down.
    mesh.search().SetProbe({});

    EXPECT_FALSE(mesh.IsRunning());
    ASSERT_EQ(runningRecorder.count(), 1u);
    EXPECT_TRUE(runningRecorder.only().has_value());
    EXPECT_EQ(queuedRecorder.count(), 0u);
    // The same request was queued twice and each copy counts, so two remain.
    EXPECT_EQ(mesh.QueuedCount(), 2u);
    EXPECT_TRUE(test::NoSearchFlags(w.world()));
    EXPECT_TRUE(test::NoTemporaryLinks(w.world()));
    EXPECT_EQ(TempPortal::IdsInUse(), 0u);

    // A stopped mesh still accepts requests into its queue, which goes from 2 to 3, but nobody
    // answers them.
    mesh.RequestPathInThread(&later);
    EXPECT_EQ(mesh.QueuedCount(), 3u);
    test::PathRecorder synchronous;
    PathRequestData now = test::PathRequest(kRight, kLeft, &synchronous);
    EXPECT_TRUE(mesh.Request(&now));
    EXPECT_TRUE(synchronous.only().has_value());
    EXPECT_EQ(queuedRecorder.count(), 0u);
}

// Whatever fails inside a search, the requester hears exactly once and the world is left as a
// finished search leaves it: no search flag, no temporary link or id, every record back.
TEST(NavigationMeshTest, ASearchThatThrowsAnswersOnceAndLeavesNoTrace) {
    struct Case {
        const char *name;
        const char *stage;
        Vector3 to;
        std::string line;
        // Whether the one answer carries a path. It does in the listener rows, where the path was
        // delivered before the exception.
        bool answered;
        // A failed smoothing is the grid search's own answer: the search itself went through.
        bool searched;
    };
    // The target kLeft + (1, 0, 1) is (-2.5, 0, 0.5), still in grid 1, so those rows search a
    // single grid. The stages "portals" and "end leg" need kRight, which lies in grid 2.
    const Case cases[] = {
        {"inside the grid search", "astar", kLeft + Vector3(1, 0, 1), "path search failed : forced", false, false},
        {"while smoothing", "smooth", kLeft + Vector3(1, 0, 1), "smooth execption : forced", false, true},
        {"after placing the temporary portals", "portals", kRight, "path search failed : forced", false, false},
        {"between the legs", "end leg", kRight, "path search failed : forced", false, false},
        {"in the listener of a same-grid walk", "listener", kLeft + Vector3(1, 0, 1), "path search failed : heard",
         true, false},
        {"in the listener of a cross-grid walk", "listener", kRight, "path search failed : heard", true, false},
    };
    test::PictureWorld w(kTwoGrids);
    ASSERT_TRUE(w.loaded());
    NavigationMesh mesh(&w.world());
    const std::size_t lines = w.world().PortalLineCount();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const PoolCounts before;
        mesh.search().SetProbe([&](std::string_view stage) {
            // In the listener rows the exception comes from the recorder below, which is why their
            // expected line ends in "heard" and not "forced".
            if (stage == c.stage)
                throw std::runtime_error("forced");
        });
        struct Throwing : test::PathRecorder {
            bool raise = false;
            void OnPathCallback(PooledPathData result) override {
                // The answer is recorded before the throw, so a second call made while handling
                // the exception would raise the count to 2.
                test::PathRecorder::OnPathCallback(std::move(result));
                if (raise)
                    throw std::runtime_error("heard");
            }
        } recorder;
        recorder.raise = std::string_view(c.stage) == "listener";
        PathRequestData request = test::PathRequest(kLeft, c.to, &recorder);
        engine::LogCapture log;
        EXPECT_EQ(mesh.Request(&request), c.searched);
        ASSERT_EQ(recorder.count(), 1u);
        EXPECT_EQ(recorder.only().has_value(), c.answered);
        EXPECT_EQ(log.CountContaining(c.line), 1) << log.Dump();
        EXPECT_TRUE(test::NoSearchFlags(w.world()));
        EXPECT_TRUE(test::NoTemporaryLinks(w.world()));
        EXPECT_EQ(w.world().PortalLineCount(), lines);
        EXPECT_EQ(TempPortal::IdsInUse(), 0u);
        EXPECT_TRUE(PoolCounts() == before);

        // With the probe gone, the same request has to succeed, which shows that the failed search
        // left the world usable.
        mesh.search().SetProbe({});
        test::PathRecorder next;
        PathRequestData again = test::PathRequest(kLeft, c.to, &next);
        EXPECT_TRUE(mesh.Request(&again));
        EXPECT_TRUE(next.only().has_value());
    }
}
