/*
 * Walks its object along paths one point at a time, under a state machine that the patrol, the
 * mouse and the timers all write. On patrol, Wait leads to a request (requestMove), the callback
 * to Moving, the last point to Idle, and two seconds later to Wait again. An ordered move runs as
 * DoOther and ends in FinishOther, from which Patrol returns to the way point it had.
 * pathData->path holds just the points still ahead, so its front is the next target. With
 * canAvoidObject the mover also marks the cell it holds, using _lastCell to release it later.
 */
#include "pathfinding/demo/MoveTest.h"

#include <optional>
#include <random>

#include "engine/core/Layers.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/runtime/DebugDraw.h"
#include "engine/runtime/Engine.h"
#include "pathfinding/Cell.h"
#include "pathfinding/Grid.h"
#include "pathfinding/LayerManager.h"
#include "pathfinding/NavigationLine.h"
#include "pathfinding/NavigationMesh.h"
#include "pathfinding/PathRequestData.h"
#include "pathfinding/WayPoint.h"
#include "pathfinding/World.h"
#include "pathfinding/demo/arrowKeys.h"
#include "pathfinding/engineVectors.h"

namespace Lattice::PathFinding {

namespace {

constexpr int kPatrolNet = 1;
constexpr float kAimAhead = 2.9f;
// Squared ground distance below which a point counts as reached, about 0.63 units.
constexpr float kArrivalSquare = 0.4f;
constexpr float kRayLength = 300.0f;

Cell *CellAt(const Vector3 &point) {
    const Grid *grid = World::GetInstance().GetGrid(point);
    return grid ? grid->GetCell(point) : nullptr;
}

} // namespace

void MoveTest::Start() {
    StartSequence(TakeCellLater(this));
}

engine::Sequence MoveTest::TakeCellLater(engine::Handle<MoveTest> self) {
    co_await engine::NextFrame{};
    MoveTest *move = self.Get();
    if (!move)
        co_return;
    move->_currentCell = CellAt(FromEngine(move->transform()->position()));
    // Marks the start cell as taken and remembers it, so the first arrival on another cell can
    // release it.
    if (move->canAvoidObject && move->_currentCell) {
        move->_currentCell->SetIsIn(true);
        move->_lastCell = move->_currentCell;
    }
}

void MoveTest::Update() {
    const float dt = engine::Engine::Current().time().deltaTime();
    UseKey(dt);
    if (IsNavLine) {
        speed = 2.0f;
        Patrol();
    }
    // Tested after the patrol, so speed ends at 4 when both flags are set; the field keeps its own
    // value only with neither.
    if (IsUseMouse) {
        speed = 4.0f;
        UseMouse();
    }
    Movement(dt);
    DrawPath();
}

void MoveTest::UseKey(float deltaTime) {
    const std::optional<engine::Vector3> step = ArrowKeyStep();
    if (!step)
        return;
    engine::Vector3 at = transform()->position() + *step * (2.0f * deltaTime);
    const Vector3 point = FromEngine(at);
    // x and z are equal at both ends, so only the height eases: at speed 2 and a 0.02 s frame it
    // closes 2 * 4 * 0.02 = 0.16 of the gap.
    if (const Cell *cell = CellAt(point))
        at = engine::Vector3::Lerp(at, {at.x, cell->HeightAt(point) + 1.0f, at.z}, speed * 4.0f * deltaTime);
    transform()->SetPosition(at);
}

void MoveTest::Patrol() {
    if (_objectState == ObjectState::Wait) {
        WayPoint *next = NavigationLine::GetInstance().RequestPosition(kPatrolNet, _currentWayPoint,
                                                                       FromEngine(transform()->position()));
        // A point without neighbours gives none: the mover stays where it is.
        if (!next)
            return;
        _currentWayPoint = next;
        MoveTo(next->GetPosition(), false);
    } else if (_objectState == ObjectState::FinishOther) {
        _objectState = ObjectState::Idle;
        if (_currentWayPoint)
            MoveTo(_currentWayPoint->GetPosition(), false);
    }
}

void MoveTest::UseMouse() {
    if (!engine::Input::GetMouseButtonDown(0))
        return;
    engine::Camera *camera = engine::Camera::main();
    engine::PhysicsWorld *physics = engine::PhysicsWorld::Current();
    engine::Transform *marker = mouseGO.Get();
    if (!camera || !physics || !marker)
        return;
    const uint32_t terrain = engine::Engine::Current().layers().GetMask({LayerManager::terrian});
    std::optional<engine::RaycastHit> hit =
        physics->Raycast(camera->ScreenPointToRay(engine::Input::mousePosition()), kRayLength, terrain);
    if (!hit)
        return;
    marker->SetPosition(hit->point);
    MoveTo(FromEngine(hit->point), true);
}

void MoveTest::MoveTo(const Vector3 &point, bool ordered) {
    PooledPathRequest request = PathRequestData::Create();
    request->fromPosition = FromEngine(transform()->position());
    request->toPosition = point;
    request->pathListener = this;
    request->isSmooth = false;
    // Set before the request, since the callback runs inside RequestPath and looks for
    // requestMove.
    _objectState = ordered ? ObjectState::DoOther : ObjectState::requestMove;
    NavigationMesh::GetInstance().RequestPath(request.get());
    // Replaces the path's last point, stored by the callback, with the point asked for; the retry
    // after Think aims at it.
    _toPosition = point;
}

void MoveTest::OnPathCallback(PooledPathData result) {
    if (!result)
        return;
    pathData = std::move(result);
    std::vector<Vector3> &path = pathData->path;
    if (path.size() > 1)
        path.erase(path.begin());
    // DoOther is left as it is, so that EndMove can tell an ordered move from a patrol one.
    if (_objectState == ObjectState::requestMove)
        _objectState = ObjectState::Moving;
    if (!path.empty()) {
        _toPosition = path.back();
        _currentCell = CellAt(path.front());
    }
}

void MoveTest::Movement(float deltaTime) {
    if (_objectState != ObjectState::Moving && _objectState != ObjectState::DoOther)
        return;
    if (!pathData || pathData->path.empty())
        return;
    std::vector<Vector3> &path = pathData->path;
    const Vector3 t = path.front();
    const Vector3 here = FromEngine(transform()->position());
    Vector3 aim;
    if (const Cell *cell = CellAt(here)) {
        const Vector3 toward = (Vector3(t.x, here.y, t.z) - here).Normal();
        aim = here + toward * kAimAhead;
        aim.y = cell->HeightAt(here) + 1.0f;
        // Looks one point beyond the next target: if that cell is taken, the walk ends when it is
        // the destination's cell, else it pauses and searches again. Either way the old path is
        // dropped.
        if (canAvoidObject && path.size() >= 2) {
            const Cell *second = CellAt(path[1]);
            if (second && second->IsIn()) {
                path.clear();
                if (_toPosition && second == CellAt(*_toPosition))
                    EndMove();
                else
                    Think();
                return;
            }
        }
    } else {
        const float ground = _currentCell ? _currentCell->GetHeight(t) : t.y;
        const Vector3 toward = (Vector3(t.x, ground, t.z) - here).Normal();
        aim = here + toward * kAimAhead;
    }
    // A share of a fixed reach gives an even pace: at speed 2 and a frame of 0.02 s, 0.04 * 2.9 =
    // 0.116 units.
    const Vector3 moved = Vector3::Lerp(here, aim, speed * deltaTime);
    transform()->SetPosition(ToEngine(moved));
    if (Vector3::Square(moved, Vector3(t.x, moved.y, t.z)) >= kArrivalSquare)
        return;
    path.erase(path.begin());
    // _currentCell is still the cell of the point just reached; it must be claimed before it
    // advances to the next point's cell below.
    if (canAvoidObject && _currentCell && _currentCell != _lastCell) {
        if (_lastCell)
            _lastCell->SetIsIn(false);
        _lastCell = _currentCell;
        _lastCell->SetIsIn(true);
    }
    if (path.empty())
        EndMove();
    else
        _currentCell = CellAt(path.front());
}

void MoveTest::EndMove() {
    if (pathData)
        pathData->path.clear();
    if (_objectState == ObjectState::DoOther) {
        _objectState = ObjectState::FinishOther;
        return;
    }
    _objectState = ObjectState::Idle;
    StartSequence(WaitLater(this));
}

engine::Sequence MoveTest::WaitLater(engine::Handle<MoveTest> self) {
    co_await engine::WaitSeconds(2.0f);
    // An order given during the two seconds has changed the state, and this late wake-up must not
    // overwrite it.
    if (MoveTest *move = self.Get(); move && move->_objectState == ObjectState::Idle)
        move->_objectState = ObjectState::Wait;
}

void MoveTest::Think() {
    _objectState = ObjectState::Think;
    // Up to a third of a second, so movers blocked together tend to retry at different times.
    std::uniform_real_distribution<float> wait(0.0f, 1.0f / 3.0f);
    StartSequence(ThinkLater(this, wait(World::GetInstance().RandomEngine())));
}

engine::Sequence MoveTest::ThinkLater(engine::Handle<MoveTest> self, float seconds) {
    co_await engine::WaitSeconds(seconds);
    if (MoveTest *move = self.Get(); move && move->_toPosition)
        move->MoveTo(*move->_toPosition, false);
}

void MoveTest::DrawPath() const {
    engine::DebugDraw *draw = engine::DebugDraw::Current();
    if (!draw || !draw->enabled() || !pathData)
        return;
    for (const Vector3 &point : pathData->path)
        draw->DrawBox(ToEngine(point), {2, 3, 2}, engine::Color::Yellow());
}

} // namespace Lattice::PathFinding
