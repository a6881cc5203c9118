#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>

#include "pathfinding/PathRequestData.h"
#include "pathfinding/PathSearch.h"

namespace Lattice::PathFinding {

class World;

// The path-search service and the one worker thread of the program. Movers queue requests that the
// worker serves first in, first out, calling each listener on the worker; the map loader and the
// old demo mover search synchronously on their own thread. Queued requests are copies, so a
// requester may release its record at once.
//
// Locks, always taken in this order: the world's search lock (every search, worker or synchronous,
// and the world's loads), the world's portal-line table, the record pools (innermost). The queue's
// lock and a mover's mailbox lock are taken alone. Nothing may stop the service from inside a
// search on the calling thread (a synchronous listener): the stop waits for the worker.
class NavigationMesh {
public:
    // The game's service over the game's world, created (worker started) on first call. Destroyed
    // at process exit, which stops and joins the worker.
    static NavigationMesh &GetInstance();

    // A service of its own over the given world, or over the game's world as it stands at each
    // request (none); its worker starts at once.
    explicit NavigationMesh(World *world = nullptr);
    ~NavigationMesh();
    NavigationMesh(const NavigationMesh &) = delete;
    NavigationMesh &operator=(const NavigationMesh &) = delete;

    // Appends a copy of the request to the queue and returns at once. A missing request is queued
    // too and logged as "pathData is null" when its turn comes.
    void RequestPathInThread(const PathRequestData *request);
    // The same as Request.
    bool RequestPath(const PathRequestData *request) { return Request(request); }
    // Searches on the calling thread; the listener has been called when it returns.
    bool Request(const PathRequestData *request);
    // Stops the worker: it finishes the request it is running, leaves the rest unanswered and is
    // joined. Nothing restarts it; queueing still works, synchronous requests too.
    void OnDestroy();
    // Draws nothing.
    void OnDrawGizmos() {}

    std::size_t QueuedCount() const;
    bool IsRunning() const;
    // Returns once the queue is empty and no request runs, or the worker has stopped (tests).
    void WaitUntilIdle();
    // The search the worker and Request run (test hooks).
    PathSearch &search() { return _search; }

private:
    void Run();

    PathSearch _search;
    mutable std::mutex _queueMutex;
    std::condition_variable _queueChanged;
    std::condition_variable _idle;
    std::deque<std::optional<PathRequestData>> _requestList;
    bool _stop = false;
    bool _busy = false;
    bool _exited = false;
    std::thread thread;
};

} // namespace Lattice::PathFinding
