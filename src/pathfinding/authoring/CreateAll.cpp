/*
 * Runs the grid, way-point and portal generators found below one object and gathers their results
 * into a single verdict and a list of files. Each save passes through one local function, so a
 * failure is remembered while the loops carry on.
 */
#include "pathfinding/authoring/CreateAll.h"

#include "engine/core/GameObject.h"
#include "pathfinding/MapFileStorage.h"
#include "pathfinding/authoring/GridCreator.h"
#include "pathfinding/authoring/NavLineCreator.h"
#include "pathfinding/authoring/PortalCreator.h"

namespace Lattice::PathFinding {

bool CreateAll::Save(const std::filesystem::path &root, World *world, std::vector<std::filesystem::path> *written) {
    bool ok = true;
    auto note = [&](bool saved, const std::filesystem::path &file) {
        ok = ok && saved;
        if (saved && written)
            written->push_back(file);
    };
    for (GridCreator *grid : gameObject()->GetComponentsInChildren<GridCreator>(true)) {
        // With a null world the generator registers its grid with the game's world; the setting
        // stays on it afterwards.
        grid->world = world;
        note(grid->CreateGridAndCellsInEditor(root), MapFileStorage::GridFile(root, grid->id));
    }
    for (NavLineCreator *net : gameObject()->GetComponentsInChildren<NavLineCreator>(true))
        note(net->SaveAllPoint(root), MapFileStorage::PointNetFile(root, net->id));
    for (PortalCreator *mesh : gameObject()->GetComponentsInChildren<PortalCreator>(true))
        note(mesh->CreatePortals(root), MapFileStorage::PortalFile(root, mesh->id));
    return ok;
}

} // namespace Lattice::PathFinding
