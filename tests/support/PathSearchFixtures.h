#pragma once

#include <mutex>
#include <optional>
#include <string_view>
#include <thread>
#include <vector>

#include "pathfinding/IPathListener.h"
#include "pathfinding/PortalMeshData.h"
#include "pathfinding/PathRequestData.h"
#include "pathfinding/World.h"
#include "support/TestEngine.h"

namespace Lattice::PathFinding {
class Cell;
class Grid;
} // namespace Lattice::PathFinding

namespace test {

// A world loaded from a text picture (pathfinding/MapText.h) the way the game's loader does, from
// the records instead of files: every grid, then every mesh, then every net of the picture.
class PictureWorld {
public:
    explicit PictureWorld(std::string_view picture);

    Lattice::PathFinding::World &world() { return _world; }
    // Loads one more portal mesh given as a record.
    bool AddMesh(const Lattice::PathFinding::PortalMeshData &mesh);
    bool loaded() const { return _loaded; }
    Lattice::PathFinding::Grid *grid(int id) const { return _world.GetGrid(id); }
    // The cell at indices (x, z) of grid 1, or of the named grid.
    Lattice::PathFinding::Cell *cell(int x, int z, int gridId = 1) const;
    // The centre of that cell; the origin when there is none (the caller's cell() check catches it).
    Lattice::PathFinding::Vector3 centre(int x, int z, int gridId = 1) const;

private:
    Lattice::PathFinding::World _world;
    bool _loaded = false;
};

// Records every answer it hears, from any thread.
class PathRecorder : public Lattice::PathFinding::IPathListener {
public:
    struct Answer {
        std::optional<std::vector<Lattice::PathFinding::Vector3>> path;
        bool reached = false;
        std::thread::id thread;
    };

    void OnPathCallback(Lattice::PathFinding::PooledPathData result) override;
    std::vector<Answer> answers() const;
    std::size_t count() const;
    // The only answer's path; none (and a test failure) unless exactly one answer came.
    std::optional<std::vector<Lattice::PathFinding::Vector3>> only() const;

private:
    mutable std::mutex _mutex;
    std::vector<Answer> _answers;
};

Lattice::PathFinding::PathRequestData PathRequest(const Lattice::PathFinding::Vector3 &from,
                                                  const Lattice::PathFinding::Vector3 &to,
                                                  Lattice::PathFinding::IPathListener *listener, bool smooth = true);

// No cell of the world's grids carries a search flag.
bool NoSearchFlags(const Lattice::PathFinding::World &world);
// No real portal keeps a temporary neighbour or line, and every stored line joins two real portals.
bool NoTemporaryLinks(const Lattice::PathFinding::World &world);

} // namespace test
