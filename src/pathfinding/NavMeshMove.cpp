#include "pathfinding/NavMeshMove.h"

#include <mutex>

#include "pathfinding/Cell.h"
#include "pathfinding/Grid.h"
#include "pathfinding/IPathListener.h"
#include "pathfinding/NavigationLine.h"
#include "pathfinding/NavigationMesh.h"
#include "pathfinding/PathRequestData.h"
#include "pathfinding/PointNet.h"
#include "pathfinding/WayPoint.h"
#include "pathfinding/World.h"
#include "pathfinding/pathLog.h"

namespace Lattice::PathFinding {

namespace {

// Within this squared distance of a path point the mover turns to the next one.
constexpr float kArrivalSquare = 0.4f;
// Kept: the probe ahead is 1.4 cell lengths long, as designed.
constexpr float kProbeCells = 1.4f;
// A probe of 1.4 cells leaves any cell within two steps.
constexpr int kProbeSteps = 4;
constexpr float kNoGround = -100.0f;

} // namespace

// The guarded hand-over between the worker and the main thread; it outlives the mover while
// requests of the mover still wait in the queue.
struct NavMeshMove::Mailbox {
    std::mutex mutex;
    bool posted = false;
    uint64_t sequence = 0;
    PooledPathData result;
};

// The listener of one request: posts its result, tagged, into the mailbox.
class NavMeshMove::Ticket : public IPathListener {
public:
    Ticket(std::shared_ptr<Mailbox> mailbox, uint64_t sequence) : _mailbox(std::move(mailbox)), _sequence(sequence) {}

    void OnPathCallback(PooledPathData result) override {
        PooledPathData older;
        std::lock_guard lock(_mailbox->mutex);
        if (_mailbox->posted && _mailbox->sequence > _sequence)
            return;
        older = std::move(_mailbox->result);
        _mailbox->result = std::move(result);
        _mailbox->sequence = _sequence;
        _mailbox->posted = true;
    }

private:
    std::shared_ptr<Mailbox> _mailbox;
    uint64_t _sequence;
};

NavMeshMove::NavMeshMove(NavigationMesh *mesh, World *world)
    : _mesh(mesh), _world(world), _mailbox(std::make_shared<Mailbox>()) {}

NavMeshMove::~NavMeshMove() = default;

World &NavMeshMove::world() const {
    return _world ? *_world : World::GetInstance();
}

NavigationMesh &NavMeshMove::mesh() const {
    return _mesh ? *_mesh : NavigationMesh::GetInstance();
}

void NavMeshMove::Start(const Vector3 &startPosition, bool isNavline, bool canAvoidObject, int portalID,
                        float moveSpeed) {
    position = startPosition;
    IsNavLine = isNavline;
    canAvoidPawn = canAvoidObject;
    _portalID = portalID;
    speed = moveSpeed;
    Grid *grid = world().GetGrid(position);
    if (!grid) {
        pathlog::Error("g is null !");
        return;
    }
    _nextDesCell = grid->GetCell(position);
    if (_nextDesCell && canAvoidPawn) {
        _nextDesCell->SetIsIn(true);
        // The first step must not occupy the start cell a second time.
        _currentCell = _nextDesCell;
    }
    isEnable = true;
    _des = {};
    _direction = {};
}

void NavMeshMove::Update(float deltaTime) {
    TakeResult();
    NavLine();
    Move(deltaTime);
    Think(deltaTime);
}

void NavMeshMove::MoveTo(const Vector3 &toPosition, bool navLine) {
    ++count;
    _toPosition = toPosition;
    _objectState = navLine ? ObjectState::requestMove : ObjectState::DoOtherRequest;
    PooledPathRequest request = PathRequestData::Create();
    request->fromPosition = position;
    // Turning early at a path point can cut a corner over a hole; a request from there would find
    // no cell to start from, so it starts from the cell the mover last stood on.
    const Grid *grid = world().GetGrid(position);
    if (_currentCell && !(grid && grid->GetCell(position)))
        request->fromPosition = _currentCell->positionInWorld;
    request->toPosition = toPosition;
    request->isSmooth = true;
    auto ticket = std::make_shared<Ticket>(_mailbox, ++_sequence);
    request->pathListener = ticket.get();
    request->listenerOwner = ticket;
    // The queue keeps a copy; this record goes back to the pool at once.
    mesh().RequestPathInThread(request.get());
}

void NavMeshMove::MoveTo(const Vector3 &fromPosition, const Vector3 &toPosition) {
    position = fromPosition;
    MoveTo(toPosition, false);
}

void NavMeshMove::TakeResult() {
    PooledPathData result;
    uint64_t sequence = 0;
    {
        std::lock_guard lock(_mailbox->mutex);
        if (!_mailbox->posted)
            return;
        result = std::move(_mailbox->result);
        sequence = _mailbox->sequence;
        _mailbox->posted = false;
    }
    // An answer to a request made before the latest one (or before the move ended) is stale.
    if (sequence != _sequence)
        return;
    PathResult(std::move(result));
}

void NavMeshMove::PathResult(PooledPathData result) {
    _objectState = _objectState == ObjectState::requestMove ? ObjectState::Moving : ObjectState::DoOther;
    if (!result || result->path.empty()) {
        // The mover keeps walking its old path, if any, and that walk no longer ends at the target.
        _pathReached = false;
        if (pathData.path.empty())
            CallHandler(false);
        return;
    }
    _currentIndex = 0;
    pathData.path = result->path;
    _pathReached = result->isReached;
    GetCurrent();
    _toPosition = pathData.path.back();
}

void NavMeshMove::NavLine() {
    if (!IsNavLine)
        return;
    speed = 2.0f;
    if (_objectState == ObjectState::FinishOther) {
        if (_currentWayPoint)
            MoveTo(_currentWayPoint->GetPosition(), true);
        else
            _objectState = ObjectState::Wait;
    } else if (_objectState == ObjectState::Wait) {
        WayPoint *next = NavigationLine(world()).RequestPosition(_portalID, _currentWayPoint, position);
        // A point without neighbours gives none: the mover stays where it is.
        if (!next)
            return;
        _lastWayPoint = _currentWayPoint;
        _currentWayPoint = next;
        MoveTo(next->GetPosition(), true);
    }
}

void NavMeshMove::Move(float deltaTime) {
    if (_objectState != ObjectState::Moving && _objectState != ObjectState::DoOther)
        return;
    // Without a path (a first request failed) the mover stands still.
    if (pathData.path.empty())
        return;
    CalDirection(deltaTime);
    if (MoveToDestination(deltaTime))
        IsDestination();
}

void NavMeshMove::CalDirection(float deltaTime) {
    if (_directionTemp > _directionTimp) {
        _directionTemp = 0.0f;
        GetDirection();
    }
    _directionTemp += deltaTime;
}

bool NavMeshMove::MoveToDestination(float deltaTime) {
    _currentGrid = world().GetGrid(position);
    if (!_currentGrid) {
        pathlog::Error("currentgrid is null");
        CalNextPosition(deltaTime);
        return true;
    }
    Cell *cell = _currentGrid->GetCell(position);
    if (!cell) {
        CalNextPosition(deltaTime);
        return true;
    }
    if (canAvoidPawn) {
        if (cell != _currentCell) {
            if (_currentCell)
                _currentCell->SetIsIn(false);
            cell->SetIsIn(true);
            _currentCell = cell;
        }
    } else {
        _currentCell = cell;
    }
    if (!CanMoveToNextCell()) {
        pathData.path.clear();
        _objectState = ObjectState::Think;
        return false;
    }
    const float height = cell->GetHeight(position);
    _des.y = position.y;
    CalNextPosition(deltaTime);
    if (height > kNoGround)
        position.y = height;
    return true;
}

void NavMeshMove::CalNextPosition(float deltaTime) {
    // At most one unit per frame: the fraction is clamped to 1.
    position = Vector3::Lerp(position, position + _direction, speed * deltaTime);
}

bool NavMeshMove::CanMoveToNextCell() const {
    if (!_currentGrid)
        return true;
    const Vector3 probe = _direction * (kProbeCells * _currentGrid->cellLength);
    if (probe.SquareLength() == 0.0f)
        return true;
    Vector3 point = position;
    for (int i = 0; i < kProbeSteps; ++i) {
        point = point + probe;
        const Grid *grid = world().GetGrid(point);
        if (!grid)
            return true;
        const Cell *cell = grid->GetCell(point);
        if (cell != _currentCell)
            return !(cell && cell->IsIn());
    }
    return true;
}

void NavMeshMove::IsDestination() {
    if (_currentIndex >= pathData.path.size())
        return;
    if (Vector3::Square(position, _des) >= kArrivalSquare)
        return;
    ++_currentIndex;
    if (_currentIndex < pathData.path.size())
        GetCurrent();
    else
        Finish(_pathReached);
}

void NavMeshMove::EndMove() {
    const bool arrived = _pathReached && !pathData.path.empty() && _currentIndex >= pathData.path.size();
    Finish(arrived);
}

void NavMeshMove::Finish(bool reached) {
    _objectState = _objectState == ObjectState::DoOther ? ObjectState::FinishOther : ObjectState::Wait;
    pathData.path.clear();
    _currentIndex = 0;
    // A request still out belongs to the move that just ended.
    ++_sequence;
    CallHandler(reached);
}

void NavMeshMove::CallHandler(bool reached) {
    // Dropped before the call, so the handler may order the next move with a handler of its own.
    std::function<void(bool)> handler = std::move(EndMoveHandler);
    EndMoveHandler = nullptr;
    if (handler)
        handler(reached);
}

void NavMeshMove::Think(float deltaTime) {
    if (_objectState != ObjectState::Think)
        return;
    if (_thinktemp > _thinkTime) {
        _thinktemp = 0.0f;
        // Kept: a re-plan is an ordered move, also for a patrolling mover, as designed.
        MoveTo(_toPosition, false);
    }
    _thinktemp += deltaTime;
}

void NavMeshMove::GetCurrent() {
    const Vector3 &point = pathData.path[_currentIndex];
    const Grid *grid = world().GetGrid(point);
    _nextDesCell = grid ? grid->GetCell(point) : nullptr;
    _des = point;
    if (_nextDesCell)
        _des.y = _nextDesCell->GetHeight(point);
    GetDirection();
}

void NavMeshMove::GetDirection() {
    Vector3 toward = _des - position;
    toward.y = 0.0f;
    // A mover on its point gets a zero direction, never NaN.
    _direction = toward.Normal();
}

void NavMeshMove::Stop() {
    if (!isEnable)
        return;
    isEnable = false;
    _thinktemp = 0.0f;
    _directionTemp = 0.0f;
    _lastWayPoint = nullptr;
    _currentWayPoint = nullptr;
    _des = {};
    _direction = {};
}

void NavMeshMove::MoveToByLine() {
    _currentIndex = 0;
    pathData.path.clear();
    if (const std::vector<Vector3> *stored =
            NavigationLine(world()).RequestPath(_portalID, _lastWayPoint, _currentWayPoint))
        pathData.path = *stored;
    _objectState = ObjectState::Moving;
    if (!pathData.path.empty()) {
        GetCurrent();
        _toPosition = pathData.path.back();
    }
}

void NavMeshMove::SetMoveState() {
    _objectState = _objectState == ObjectState::requestMove ? ObjectState::Moving : ObjectState::DoOther;
}

void NavMeshMove::OnDrawGizmos(const std::function<void(const Vector3 &, const Vector3 &)> &box) const {
    for (const Vector3 &point : pathData.path)
        box(point, Vector3(2, 3, 2));
}

} // namespace Lattice::PathFinding
