#include "pathfinding/MainPathFinding.h"

#include "engine/runtime/Engine.h"
#include "pathfinding/World.h"

namespace Lattice::PathFinding {

void MainPathFinding::Start() {
    World &world = World::GetInstance();
    world.SetFileRoot(engine::Engine::Current().assets().root());
    world.Load(gridIDList, portalMeshList, pointNetList);
}

void MainPathFinding::OnApplicationQuit() {
    World::GetInstance().Clear();
}

} // namespace Lattice::PathFinding
