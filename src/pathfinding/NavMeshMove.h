#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "pathfinding/ObjectState.h"
#include "pathfinding/PathData.h"
#include "pathfinding/Vector3.h"

namespace Lattice::PathFinding {

class Cell;
class Grid;
class NavigationMesh;
class WayPoint;
class World;

// The reusable path follower: a plain object its owner ticks once per frame on the main thread. It
// asks the search worker for paths, steps its point along the result at its speed on the ground of
// the grid, occupies the cells it stands on when it avoids others, stops and re-plans when the cell
// ahead is occupied, and can patrol a way-point net.
//
// Results cross threads through a mailbox: the worker posts each result tagged with its request's
// sequence number, Update takes it first thing on the main thread and drops it unless it answers
// the latest request. Only Update touches the path, state, destination, direction and cells.
class NavMeshMove {
public:
    // Over the given service and world, or the game's (none).
    explicit NavMeshMove(NavigationMesh *mesh = nullptr, World *world = nullptr);
    ~NavMeshMove();
    NavMeshMove(const NavMeshMove &) = delete;
    NavMeshMove &operator=(const NavMeshMove &) = delete;

    // Stores the values; outside every grid logs "g is null !" and stays disabled. With avoidance the
    // cell under the point is occupied.
    void Start(const Vector3 &startPosition, bool isNavline, bool canAvoidObject, int portalID, float moveSpeed);
    // The result that arrived, the patrol, the step, the re-planning.
    void Update(float deltaTime);
    // Queues a smoothed request from the mover's point; the mover waits (does not move) meanwhile.
    void MoveTo(const Vector3 &toPosition, bool navLine);
    void MoveTo(const Vector3 &fromPosition, const Vector3 &toPosition);
    // Stops the move: FinishOther after an ordered move, else Wait; the path is dropped and the
    // handler (dropped before it is called) hears whether the mover stands at the target.
    void EndMove();
    // Disables the mover and forgets its patrol points and direction.
    void Stop();
    // Follows the stored way-point path from the last patrol point to the current one.
    void MoveToByLine();
    // requestMove becomes Moving, anything else DoOther.
    void SetMoveState();
    // The re-aim timer of the step on its own.
    void CalDirection(float deltaTime);

    ObjectState GetObjectState() const { return _objectState; }
    const Vector3 &GetNormal() const { return _direction; }
    const std::vector<Vector3> &Path() const { return pathData.path; }
    const Vector3 &Destination() const { return _des; }
    const Cell *CurrentCell() const { return _currentCell; }
    // Calls the box drawer with each path point and the box size (2, 3, 2).
    void OnDrawGizmos(const std::function<void(const Vector3 &centre, const Vector3 &size)> &box) const;

    Vector3 position;
    bool IsNavLine = false;
    // Not used by the mover.
    bool IsUseMouse = false;
    bool canAvoidPawn = false;
    bool isEnable = false;
    // Called once when a move ends: true when the mover stands at its target, false when the walk
    // only led to the nearest reachable cell, a request failed or the move was stopped.
    std::function<void(bool)> EndMoveHandler;
    // Requests made by all movers; never read, as designed.
    static inline int count = 0;
    float speed = 0.0f;

private:
    struct Mailbox;
    class Ticket;

    World &world() const;
    NavigationMesh &mesh() const;
    void TakeResult();
    void PathResult(PooledPathData result);
    void NavLine();
    void Move(float deltaTime);
    bool MoveToDestination(float deltaTime);
    void CalNextPosition(float deltaTime);
    bool CanMoveToNextCell() const;
    void IsDestination();
    void Think(float deltaTime);
    void GetCurrent();
    void GetDirection();
    void Finish(bool reached);
    void CallHandler(bool reached);

    NavigationMesh *_mesh;
    World *_world;
    std::shared_ptr<Mailbox> _mailbox;
    uint64_t _sequence = 0;
    PathData pathData;
    bool _pathReached = false;
    Cell *_nextDesCell = nullptr;
    Cell *_currentCell = nullptr;
    ObjectState _objectState = ObjectState::Wait;
    WayPoint *_lastWayPoint = nullptr;
    WayPoint *_currentWayPoint = nullptr;
    Vector3 _toPosition;
    float _thinkTime = 0.1f;
    float _thinktemp = 0.0f;
    float _directionTimp = 1.0f;
    float _directionTemp = 0.0f;
    int _portalID = -1;
    Vector3 _des;
    Grid *_currentGrid = nullptr;
    std::size_t _currentIndex = 0;
    Vector3 _direction;
};

} // namespace Lattice::PathFinding
