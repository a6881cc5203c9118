/*
 * Ties the scene's lifecycle to the single World: starting hands it the asset root and a seed
 * drawn from the engine's random source before loading the listed maps, and quitting clears it.
 */
#include "pathfinding/MainPathFinding.h"

#include <limits>

#include "engine/runtime/Engine.h"
#include "pathfinding/World.h"

namespace Lattice::PathFinding {

void MainPathFinding::Start() {
    engine::Engine &engine = engine::Engine::Current();
    World &world = World::GetInstance();
    world.SetFileRoot(engine.assets().root());
    // The path finder's random choices follow the engine's seed.
    world.SeedRandom(static_cast<uint32_t>(engine.random().Range(0, std::numeric_limits<int>::max())));
    world.Load(gridIDList, portalMeshList, pointNetList);
}

void MainPathFinding::OnApplicationQuit() {
    World::GetInstance().Clear();
}

} // namespace Lattice::PathFinding
