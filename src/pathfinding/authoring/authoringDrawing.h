#pragma once

namespace engine {
class Transform;
}

namespace Lattice::PathFinding::authoring {

// Puts the object 0.2 above the "Terrain" under it (a ray from 10 above, 300 long); no hit, no move.
void SnapOntoTerrain(engine::Transform &transform);

} // namespace Lattice::PathFinding::authoring
