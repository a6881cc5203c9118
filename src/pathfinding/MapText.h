#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "pathfinding/GridData.h"
#include "pathfinding/PointNetData.h"
#include "pathfinding/PortalMeshData.h"

namespace Lattice::PathFinding {

// Map files drawn as text pictures (the pathmap tool writes the sample maps from them; tests
// build their fixtures with them). A file holds blocks of
//
//   grid 1                       (starts a grid; the fields below default as shown)
//   positionInWorld -8 0 0       (centre, 0 0 0)
//   cellHalfLength 0.5           (0.5)
//   cellPrecision 1              (1)
//   height 0                     (0)
//   heightTop 2 / heightBottom 2 (1 each)
//   portalMesh 1                 (the mesh the digits of this picture belong to)
//   pointNet 1                   (the net the letters of this picture belong to)
//   picture                      (rows follow, top row = highest z, until "end")
//   ..##..0..A
//   end
//
// and lines "links NET A-B B>C" (A-B links both ways, B>C one way; a point lists its neighbours
// in the order of these lines). In a picture '.' is a walkable cell, '#' a blocked cell and ' '
// a hole (short rows end in holes); a digit n is a walkable cell with portal mesh * 10 + n and a
// letter a walkable cell with way-point letter - 'A'. Sides open toward every walkable
// neighbour, diagonals included; blocked cells open none. Lines starting with '#' outside a
// picture are comments.
struct MapText {
    std::vector<GridData> grids;
    std::vector<PortalMeshData> meshes;
    std::vector<PointNetData> nets;
};

// None, with "line N: reason" in error, when the text is not a valid map picture.
std::optional<MapText> ParseMapText(std::string_view text, std::string *error);

// Writes every grid, mesh and net under root with the map writers; the files written are
// appended to written. False when a file could not be written (the writer logged it).
bool WriteMapText(const MapText &map, const std::filesystem::path &root, std::vector<std::filesystem::path> *written);

} // namespace Lattice::PathFinding
