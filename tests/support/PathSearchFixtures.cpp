/*
 * Loads worlds from text pictures, collects the answers that searches deliver, and inspects a
 * world for search state left behind. A PictureWorld parses its picture and feeds the records to
 * its World, folding the results into one loaded flag. PathRecorder guards its answer list with a
 * mutex, so a test can read while another thread delivers. The two world checks at the end take no
 * lock, so searches should have finished before they run.
 */
#include "support/PathSearchFixtures.h"

#include <gtest/gtest.h>

#include "pathfinding/Grid.h"
#include "pathfinding/MapText.h"
#include "pathfinding/Portal.h"

namespace test {

using namespace Lattice::PathFinding;

PictureWorld::PictureWorld(std::string_view picture) {
    std::string error;
    std::optional<MapText> map = ParseMapText(picture, &error);
    if (!map) {
        ADD_FAILURE() << "bad picture: " << error;
        // ADD_FAILURE does not stop the test, so the caller goes on with an empty world and
        // loaded() false.
        return;
    }
    // In the loader's order, under the search lock for the whole load as the loader holds it.
    std::lock_guard lock(_world.SearchMutex());
    _loaded = true;
    // The add call stands left of &&, so a refused record clears the flag for good while later
    // records are still added.
    for (const GridData &grid : map->grids)
        _loaded = _world.AddGrid(grid, "picture") && _loaded;
    for (const PortalMeshData &mesh : map->meshes)
        _loaded = _world.AddPortalMesh(mesh, "picture") && _loaded;
    for (const PointNetData &net : map->nets)
        _loaded = _world.AddPointNet(net, "picture") && _loaded;
}

bool PictureWorld::AddMesh(const PortalMeshData &mesh) {
    return _world.AddPortalMesh(mesh, "mesh " + std::to_string(mesh.id));
}

Cell *PictureWorld::cell(int x, int z, int gridId) const {
    const Grid *g = grid(gridId);
    return g ? g->GetCell(x, z) : nullptr;
}

Vector3 PictureWorld::centre(int x, int z, int gridId) const {
    const Cell *c = cell(x, z, gridId);
    return c ? c->positionInWorld : Vector3();
}

// A null result is recorded too, with no path and reached false, so count() includes it.
void PathRecorder::OnPathCallback(PooledPathData result) {
    Answer answer;
    answer.thread = std::this_thread::get_id();
    if (result) {
        answer.path = result->path;
        answer.reached = result->isReached;
    }
    std::lock_guard lock(_mutex);
    _answers.push_back(std::move(answer));
}

// Hands out a copy, which stays valid after the lock is released even if more answers arrive.
std::vector<PathRecorder::Answer> PathRecorder::answers() const {
    std::lock_guard lock(_mutex);
    return _answers;
}

std::size_t PathRecorder::count() const {
    std::lock_guard lock(_mutex);
    return _answers.size();
}

// Also empty, but without a test failure, when the one answer carried no path.
std::optional<std::vector<Vector3>> PathRecorder::only() const {
    std::lock_guard lock(_mutex);
    if (_answers.size() != 1) {
        ADD_FAILURE() << _answers.size() << " answers, expected one";
        return std::nullopt;
    }
    return _answers.front().path;
}

PathRequestData PathRequest(const Vector3 &from, const Vector3 &to, IPathListener *listener, bool smooth) {
    PathRequestData request;
    request.fromPosition = from;
    request.toPosition = to;
    request.pathListener = listener;
    request.isSmooth = smooth;
    return request;
}

bool NoSearchFlags(const World &world) {
    for (const Grid *grid : world.Grids())
        for (std::size_t i = 0; i < grid->CellCount(); ++i) {
            const Cell &cell = grid->CellAt(i);
            if (cell.isInOpenList || cell.isInCloseList)
                return false;
        }
    for (const Portal *portal : world.Portals())
        if (portal->isInOpenList || portal->isInCloseList)
            return false;
    return true;
}

bool NoTemporaryLinks(const World &world) {
    for (const Portal *portal : world.Portals())
        if (!portal->tempNeighbors.empty() || !portal->tempNeighborsDistanceDic.empty())
            return false;
    // Both ends are tested, as a line with one temporary portal is a leftover too.
    for (const PortalLine *line : world.StoredPortalLines())
        if (line->portal1->type != Portal::kReal || line->portal2->type != Portal::kReal)
            return false;
    return true;
}

} // namespace test
