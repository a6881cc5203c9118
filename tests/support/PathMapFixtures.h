#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "pathfinding/GridData.h"
#include "pathfinding/IPathSearcher.h"
#include "pathfinding/MapText.h"

namespace Lattice::PathFinding {
class Grid;
class Portal;
class World;
} // namespace Lattice::PathFinding

namespace test {

// The map files a text picture describes (see pathfinding/MapText.h); an empty map when the
// picture is bad, which the caller's assertions then catch.
Lattice::PathFinding::MapText MapPicture(std::string_view text);
// The first grid of a picture; a default record when there is none.
Lattice::PathFinding::GridData PictureGrid(std::string_view text);
// Every cell of a 4 x 3 grid with cellHalfLength 0.5 centred at (10, 0, 20), all sides open.
Lattice::PathFinding::GridData FourByThreeGrid(int16_t cellPrecision = 1);

// Builds the grid (cells and neighbours) and registers it; null when the record is refused.
Lattice::PathFinding::Grid *AddGrid(Lattice::PathFinding::World &world, const Lattice::PathFinding::GridData &data);

// A real portal with that id and position, linked to nothing and registered nowhere.
std::unique_ptr<Lattice::PathFinding::Portal> LonePortal(Lattice::PathFinding::World &world, int32_t id,
                                                         Lattice::PathFinding::Vector3 position = {});

// A search that answers from a script (default: the target point alone) and records its calls.
class ScriptedSearcher : public Lattice::PathFinding::IPathSearcher {
public:
    using Answer = std::function<std::optional<std::vector<Lattice::PathFinding::Vector3>>(
        const Lattice::PathFinding::Vector3 &, const Lattice::PathFinding::Vector3 &)>;

    explicit ScriptedSearcher(Answer answer = {}) : _answer(std::move(answer)) {}
    std::optional<std::vector<Lattice::PathFinding::Vector3>>
    Search(const Lattice::PathFinding::Vector3 &from, const Lattice::PathFinding::Vector3 &to, bool smooth) override;

    std::vector<std::pair<Lattice::PathFinding::Vector3, Lattice::PathFinding::Vector3>> calls;

private:
    Answer _answer;
};

// One malformed map file: where it goes under a data root that also holds grid 1 of
// MalformedMapsRoot(), and the reason its refusal must name.
struct MalformedMap {
    enum class Kind { Grid, Portal, Net };
    std::string name;
    Kind kind = Kind::Grid;
    int id = 0;
    std::vector<uint8_t> bytes;
    std::string reason;
};

// Grid 1 for the malformed portal files to stand on: 4 x 3 cells around (10, 0, 20), with a hole
// at its top right cell (11.5, 0, 21).
Lattice::PathFinding::GridData MalformedMapsGrid();
std::vector<MalformedMap> MalformedMaps();
// Writes grid 1 and the row's file under root; the path of the row's file.
std::filesystem::path WriteMalformedRoot(const std::filesystem::path &root, const MalformedMap &row);
void WriteBytes(const std::filesystem::path &file, const std::vector<uint8_t> &bytes);

} // namespace test
