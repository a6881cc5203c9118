#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Sequence.h"
#include "pathfinding/IPathListener.h"
#include "pathfinding/ObjectState.h"
#include "pathfinding/Vector3.h"

namespace engine {
class Transform;
}

namespace Lattice::PathFinding {

class Cell;
class RandomPath;
class WayPoint;

// The older demo mover: steers its own object with synchronous, unsmoothed path requests, the
// keyboard, the mouse and a patrol of net 1. It searches on the main thread, so it is not put in
// a scene with movers that queue requests for the worker.
class MoveTest : public engine::Component, public IPathListener {
public:
    void Start() override;
    void Update() override;
    // The result of its own request: the walk without its start cell (when longer than one point).
    void OnPathCallback(PooledPathData result) override;

    // A synchronous request from the object to the point; an ordered move or a patrol move.
    void MoveTo(const Vector3 &point, bool ordered);
    ObjectState GetObjectState() const { return _objectState; }
    const PathData *Path() const { return pathData.get(); }

    engine::Handle<engine::Transform> mouseGO;
    // Not used.
    engine::Handle<RandomPath> randomPath;
    bool IsNavLine = false;
    bool IsUseMouse = false;
    bool canAvoidObject = false;
    float speed = 2.0f;

private:
    static engine::Sequence TakeCellLater(engine::Handle<MoveTest> self);
    static engine::Sequence WaitLater(engine::Handle<MoveTest> self);
    static engine::Sequence ThinkLater(engine::Handle<MoveTest> self, float seconds);
    void UseKey(float deltaTime);
    void Patrol();
    void UseMouse();
    void Movement(float deltaTime);
    void EndMove();
    void Think();
    void DrawPath() const;

    // The current path; a new one hands the old one back to its pool.
    PooledPathData pathData;
    Cell *_currentCell = nullptr;
    Cell *_lastCell = nullptr;
    ObjectState _objectState = ObjectState::Wait;
    WayPoint *_currentWayPoint = nullptr;
    std::optional<Vector3> _toPosition;
};

} // namespace Lattice::PathFinding
