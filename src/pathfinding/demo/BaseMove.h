#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Sequence.h"
#include "engine/core/Vector3.h"
#include "pathfinding/Vector3.h"

namespace engine {
class GameObject;
}

namespace Lattice::PathFinding {

class NavMeshMove;

// Demo scene component: drives one NavMeshMove from its object's position. Two frames after it
// starts (the maps are loaded by then) it starts the mover at the object at speed 2; every frame it
// ticks the mover and puts the object where the mover is. The mouse and key steering are offered
// to callers; the component itself does not call them.
class BaseMove : public engine::Component {
public:
    BaseMove();
    ~BaseMove() override;

    void Start() override;
    void Update() override;

    // With IsUseMouse, a press of the primary button sends the mover to the "Terrain" point under
    // the pointer (main camera, 300 units).
    void UseMouse();
    // The arrow keys move the object by 2 units a second; on a cell it then eases toward 1 above
    // the cell's ground.
    void UseKey();
    // Null until the mover has started.
    NavMeshMove *mover() const;

    bool IsNavLine = false;
    bool IsUseMouse = false;
    bool canAvoidObject = false;
    int portalID = -1;
    // Not used.
    engine::Handle<engine::GameObject> go;

private:
    static engine::Sequence StartLater(engine::Handle<BaseMove> self);
    void DrawPath() const;

    std::unique_ptr<NavMeshMove> _moveController;
    Vector3 _v;
    engine::Vector3 _position;
    bool _isPut = false;
};

} // namespace Lattice::PathFinding
