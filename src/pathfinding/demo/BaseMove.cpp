/*
 * Demo mover that drives its object through a NavMeshMove, by a mouse click on the terrain, or
 * directly with the arrow keys. Start creates the controller but starts it two frames later; from
 * then on Update copies the controller's position to the object once it is enabled. The key path
 * bypasses the controller and writes the transform itself.
 */
#include "pathfinding/demo/BaseMove.h"

#include <optional>

#include "engine/core/GameObject.h"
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
#include "pathfinding/NavMeshMove.h"
#include "pathfinding/World.h"
#include "pathfinding/demo/arrowKeys.h"
#include "pathfinding/engineVectors.h"

namespace Lattice::PathFinding {

namespace {

constexpr float kMoverSpeed = 2.0f;
constexpr float kKeySpeed = 2.0f;
constexpr float kMouseRayLength = 300.0f;

} // namespace

BaseMove::BaseMove() = default;

BaseMove::~BaseMove() = default;

void BaseMove::Start() {
    _moveController = std::make_unique<NavMeshMove>();
    _position = transform()->position();
    StartSequence(StartLater(this));
}

// Takes a handle and not a plain pointer because the object may be destroyed during the two
// frames; the handle then gives null and nothing is started.
engine::Sequence BaseMove::StartLater(engine::Handle<BaseMove> self) {
    co_await engine::WaitFrames(2);
    if (BaseMove *move = self.Get()) {
        move->_moveController->Start(FromEngine(move->transform()->position()), move->IsNavLine, move->canAvoidObject,
                                     move->portalID, kMoverSpeed);
        move->_v = Vector3::Create();
    }
}

// Gives null until the controller exists and is enabled, so callers must check the result.
NavMeshMove *BaseMove::mover() const {
    return _moveController && _moveController->isEnable ? _moveController.get() : nullptr;
}

void BaseMove::Update() {
    if (!_moveController)
        return;
    _moveController->Update(engine::Engine::Current().time().deltaTime());
    // Before the mover starts its point is nowhere yet: the object stays where it was placed.
    if (_moveController->isEnable)
        transform()->SetPosition(ToEngine(_moveController->position));
    DrawPath();
}

// Needs a main camera and physics; a click whose ray meets no terrain within 300 leaves the
// current target as it was.
void BaseMove::UseMouse() {
    if (!IsUseMouse || !_moveController || !engine::Input::GetMouseButtonDown(0))
        return;
    engine::Camera *camera = engine::Camera::main();
    engine::PhysicsWorld *physics = engine::PhysicsWorld::Current();
    if (!camera || !physics)
        return;
    const uint32_t terrain = engine::Engine::Current().layers().GetMask({LayerManager::terrian});
    std::optional<engine::RaycastHit> hit =
        physics->Raycast(camera->ScreenPointToRay(engine::Input::mousePosition()), kMouseRayLength, terrain);
    if (!hit)
        return;
    _v = FromEngine(hit->point);
    _moveController->MoveTo(_v, false);
}

void BaseMove::UseKey() {
    const float dt = engine::Engine::Current().time().deltaTime();
    const std::optional<engine::Vector3> step = ArrowKeyStep();
    if (!step)
        return;
    engine::Vector3 at = transform()->position() + *step * (kKeySpeed * dt);
    const Vector3 point = FromEngine(at);
    if (const Grid *grid = World::GetInstance().GetGrid(point))
        if (const Cell *cell = grid->GetCell(point)) {
            // Only the height changes, since x and z are those of the moved point. At a dt of 0.02
            // it goes 0.2 of the way: from y 5 over ground at 2 the goal is 3 and the new y is
            // 4.6. Outside the grids or on a hole y stays as it is.
            const engine::Vector3 ground(at.x, cell->HeightAt(point) + 1.0f, at.z);
            at = engine::Vector3::Lerp(at, ground, 10.0f * dt);
        }
    transform()->SetPosition(at);
}

void BaseMove::DrawPath() const {
    engine::DebugDraw *draw = engine::DebugDraw::Current();
    // Checked before the controller is asked, so no path is walked when drawing is off.
    if (!draw || !draw->enabled() || !_moveController)
        return;
    _moveController->OnDrawGizmos([draw](const Vector3 &centre, const Vector3 &size) {
        draw->DrawBox(ToEngine(centre), ToEngine(size), engine::Color::Yellow());
    });
}

} // namespace Lattice::PathFinding
