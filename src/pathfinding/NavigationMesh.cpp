/*
 * Runs path searches on one worker thread fed by a queue, or on the caller's own thread through
 * Request. Callers append copies and signal; Run takes them from the front, searches with the
 * queue unlocked and then reports idle. The queue and the stop, busy and exit flags share one
 * mutex, which both condition variables wait on.
 */
#include "pathfinding/NavigationMesh.h"

#include "pathfinding/pathLog.h"

namespace Lattice::PathFinding {

NavigationMesh &NavigationMesh::GetInstance() {
    static NavigationMesh instance;
    return instance;
}

NavigationMesh::NavigationMesh(World *world) : _search(world) {
    // Started in the body, once the members that Run uses have been constructed.
    thread = std::thread([this] { Run(); });
}

NavigationMesh::~NavigationMesh() {
    OnDestroy();
}

void NavigationMesh::RequestPathInThread(const PathRequestData *request) {
    {
        std::lock_guard lock(_queueMutex);
        if (request)
            _requestList.emplace_back(*request);
        else
            _requestList.emplace_back();
    }
    _queueChanged.notify_one();
}

bool NavigationMesh::Request(const PathRequestData *request) {
    return _search.Request(request);
}

void NavigationMesh::OnDestroy() {
    {
        std::lock_guard lock(_queueMutex);
        // Set under the lock, so the worker cannot miss the signal between testing its condition
        // and going to sleep.
        _stop = true;
    }
    _queueChanged.notify_all();
    // From the worker itself (a listener stopping the service) the loop just ends after this request.
    if (thread.joinable() && thread.get_id() != std::this_thread::get_id())
        thread.join();
}

std::size_t NavigationMesh::QueuedCount() const {
    std::lock_guard lock(_queueMutex);
    return _requestList.size();
}

bool NavigationMesh::IsRunning() const {
    std::lock_guard lock(_queueMutex);
    return !_exited;
}

void NavigationMesh::WaitUntilIdle() {
    std::unique_lock lock(_queueMutex);
    // An empty queue is not enough: a lone request is popped before it runs, so the list is
    // already empty during its search.
    _idle.wait(lock, [this] { return _exited || (_requestList.empty() && !_busy); });
}

void NavigationMesh::Run() {
    std::unique_lock lock(_queueMutex);
    for (;;) {
        _queueChanged.wait(lock, [this] { return _stop || !_requestList.empty(); });
        if (_stop)
            break;
        std::optional<PathRequestData> request = std::move(_requestList.front());
        _requestList.pop_front();
        _busy = true;
        // Unlocked so that other threads, or a listener called by this search, can queue requests
        // meanwhile.
        lock.unlock();
        if (request)
            _search.Request(&*request);
        else
            pathlog::Error("pathData is null");
        // The copy goes before the worker reports idle: it may hold the last owner of a listener.
        request.reset();
        lock.lock();
        _busy = false;
        _idle.notify_all();
    }
    _exited = true;
    _idle.notify_all();
}

} // namespace Lattice::PathFinding
