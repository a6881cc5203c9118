#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace Lattice::PathFinding {

// The scene component that fills the navigation world from the map files under the asset root
// when its scene starts (grids, then portal meshes, then way-point nets, in list order) and
// empties it when the application quits. No game scene carries it yet.
class MainPathFinding : public engine::Component {
public:
    void Start() override;
    void OnApplicationQuit() override;

    std::vector<int> gridIDList;
    std::vector<int> portalMeshList;
    std::vector<int> pointNetList;
};

} // namespace Lattice::PathFinding
