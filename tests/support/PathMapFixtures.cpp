/*
 * Builds small path-finding inputs for tests: grids drawn as text, lone portals, a searcher that
 * answers as told, and a table of damaged map files with the error expected for each. The damaged
 * rows start from a small valid grid, mesh and net, changed either as records before encoding or
 * as bytes afterwards, for faults such as a wrong count that the records cannot express. The
 * expected messages quote exact sizes, so changing the small records or the file format shifts
 * numbers across the table. WriteMalformedRoot puts one row on disk beside a good grid.
 */
#include "support/PathMapFixtures.h"

#include <cmath>
#include <fstream>
#include <limits>

#include "pathfinding/Grid.h"
#include "pathfinding/MapFileStorage.h"
#include "pathfinding/Portal.h"
#include "pathfinding/World.h"

namespace test {

using namespace Lattice::PathFinding;

namespace {

// Writes the high byte first, overwriting two bytes in place: -3 becomes FF FD. The bytes must
// already exist, as nothing here grows the vector.
void PutShortAt(std::vector<uint8_t> &bytes, std::size_t at, int16_t value) {
    bytes[at] = static_cast<uint8_t>(static_cast<uint16_t>(value) >> 8);
    bytes[at + 1] = static_cast<uint8_t>(value);
}

// Also high byte first, with shifts of 24, 16, 8 and 0, so 10 is written as 00 00 00 0A.
void PutIntAt(std::vector<uint8_t> &bytes, std::size_t at, int32_t value) {
    auto v = static_cast<uint32_t>(value);
    for (int i = 0; i < 4; ++i)
        bytes[at + static_cast<std::size_t>(i)] = static_cast<uint8_t>(v >> (24 - 8 * i));
}

// Meant for lengths below the current size; a larger one would pad with zeros instead of cutting.
std::vector<uint8_t> Cut(std::vector<uint8_t> bytes, std::size_t length) {
    bytes.resize(length);
    return bytes;
}

// Exactly three bytes are added, the number the "3 bytes follow the last record" messages quote.
std::vector<uint8_t> Grow(std::vector<uint8_t> bytes) {
    bytes.insert(bytes.end(), {1, 2, 3});
    return bytes;
}

// 2 x 2 cells around the origin with cellPrecision 2; the last cell holds one sample.
GridData SmallGrid() {
    // Encoded, this is 78 bytes: a header of 40, four cells of 8 and one sample of 6. The id is 2
    // so that its file does not replace the good grid 1 in the same root.
    GridData grid;
    grid.id = 2;
    grid.precisionX = 2;
    grid.precisionZ = 2;
    grid.cellPrecision = 2;
    grid.cellHalfLength = 0.5f;
    grid.heightTop = 1.0f;
    grid.heightBottom = 1.0f;
    // z runs fastest, so the cells are (0,0), (0,1), (1,0), (1,1). Rows that edit cell 1 or 3 and
    // quote its indices depend on this order.
    for (int16_t x = 0; x < 2; ++x)
        for (int16_t z = 0; z < 2; ++z)
            grid.cellList.push_back({x, z, {}, false, 0xFF, 0});
    grid.cellList.back().hightDic = {{1, 0.25f}};
    return grid;
}

// The change is made before encoding, so the counts written agree with the lists. The result is
// dereferenced unchecked, so the change must leave something the writer can still encode.
template <class Change> std::vector<uint8_t> GridWith(Change change) {
    GridData grid = SmallGrid();
    change(grid);
    return *MapFileStorage::GridBytes(grid);
}

// Encoded, this is 38 bytes: 4 for the id, 2 for the count and 16 for each portal. Both portals
// stand on cells of the good grid, and their ids start at 10, the lowest that mesh 1 accepts.
PortalMeshData SmallMesh() {
    return {1, {{10, {8.5f, 0.0f, 19.0f}}, {11, {9.5f, 0.0f, 19.0f}}}};
}

template <class Change> std::vector<uint8_t> MeshWith(Change change) {
    PortalMeshData mesh = SmallMesh();
    change(mesh);
    return *MapFileStorage::PortalBytes(mesh);
}

// Encoded, this is 40 bytes: 6 of header, then two points of 17, each 15 plus 2 for its single
// neighbour. The points name each other as neighbours.
PointNetData SmallNet() {
    return {1, {{0, {8.5f, 0.0f, 19.0f}, {1}}, {1, {9.5f, 0.0f, 19.0f}, {0}}}};
}

template <class Change> std::vector<uint8_t> NetWith(Change change) {
    PointNetData net = SmallNet();
    change(net);
    return *MapFileStorage::PointNetBytes(net);
}

const float kNaN = std::numeric_limits<float>::quiet_NaN();
const float kInfinity = std::numeric_limits<float>::infinity();

} // namespace

// The parse error is dropped: bad text gives an empty map, so a typing slip in a picture shows up
// later as missing grids.
MapText MapPicture(std::string_view text) {
    std::string error;
    std::optional<MapText> map = ParseMapText(text, &error);
    return map ? *map : MapText{};
}

// Only the first grid of the text is used; with none, the result is a default grid.
GridData PictureGrid(std::string_view text) {
    MapText map = MapPicture(text);
    return map.grids.empty() ? GridData{} : map.grids.front();
}

GridData FourByThreeGrid(int16_t cellPrecision) {
    GridData grid = PictureGrid("grid 1\npositionInWorld 10 0 20\npicture\n....\n....\n....\nend\n");
    // Set after parsing, so the cells themselves are as the picture made them, whatever precision
    // is asked for.
    grid.cellPrecision = cellPrecision;
    return grid;
}

// The neighbours are linked before the world takes ownership. The returned pointer is the world's
// to free, and null means that Init or SetGrid refused the grid.
Grid *AddGrid(World &world, const GridData &data) {
    auto grid = std::make_unique<Grid>();
    if (!grid->Init(data))
        return nullptr;
    grid->SetNeighborsData();
    Grid *raw = grid.get();
    return world.SetGrid(std::move(grid)) ? raw : nullptr;
}

// The caller owns the portal; it is not handed over to the world here.
std::unique_ptr<Portal> LonePortal(World &world, int32_t id, Vector3 position) {
    auto portal = std::make_unique<Portal>(world);
    portal->id = id;
    portal->position = position;
    return portal;
}

std::optional<std::vector<Vector3>> ScriptedSearcher::Search(const Vector3 &from, const Vector3 &to, bool) {
    // The call is recorded before the answer is made, so searches that fail are listed too.
    // Without a scripted answer the route is the single point to, which counts as found.
    calls.emplace_back(from, to);
    if (_answer)
        return _answer(from, to);
    return std::vector<Vector3>{to};
}

// The first row ends in a blank, so the 4 x 3 grid lacks one corner cell. The "portal on no cell"
// row needs that gap.
GridData MalformedMapsGrid() {
    return PictureGrid("grid 1\npositionInWorld 10 0 20\ncellPrecision 2\npicture\n... \n....\n....\nend\n");
}

std::vector<MalformedMap> MalformedMaps() {
    using K = MalformedMap::Kind;
    // These three hold the valid bytes that the cut, grown and patched rows start from.
    const std::vector<uint8_t> grid = *MapFileStorage::GridBytes(SmallGrid());
    const std::vector<uint8_t> mesh = *MapFileStorage::PortalBytes(SmallMesh());
    const std::vector<uint8_t> net = *MapFileStorage::PointNetBytes(SmallNet());
    // Takes the bytes by value, so each row edits its own copy and the valid ones stay intact for
    // the rows after it.
    auto edited = [](std::vector<uint8_t> bytes, auto edit) {
        edit(bytes);
        return bytes;
    };
    // Cell 3 (the one with the sample) starts after the header and three plain cells.
    const std::size_t lastCell = 40 + 3 * 8;

    // Each row should break one rule, or reach the intended check first. A cell count of 5 is
    // caught by the 2 x 2 limit before the byte check, so the row about missing bytes widens the
    // grid to 100 columns: 10 cells then fit the grid but need 80 bytes where 78 - 40 = 38 are
    // left. In the net row, size - 3 is the last point's neighbour count, one byte ahead of its
    // 2-byte neighbour.
    return {
        {"empty grid file", K::Grid, 2, {}, "the file ends inside id"},
        {"grid cut in the header", K::Grid, 2, Cut(grid, 17), "the file ends inside precisionX"},
        {"grid cut in a cell", K::Grid, 2, Cut(grid, 45), "cell count 4 needs at least 32 bytes, 5 left"},
        {"grid cut in a sample", K::Grid, 2, Cut(grid, grid.size() - 2),
         "cell 3 sample count 1 needs at least 6 bytes, 4 left"},
        {"grid position not a number", K::Grid, 2, GridWith([](GridData &g) { g.positionInWorld.x = kNaN; }),
         "positionInWorld.x is not a finite number"},
        {"grid sample infinite", K::Grid, 2,
         GridWith([](GridData &g) { g.cellList.back().hightDic[0].second = kInfinity; }),
         "cell 3 sample height is not a finite number"},
        {"grid zero cell size", K::Grid, 2, GridWith([](GridData &g) { g.cellHalfLength = 0; }), "cellHalfLength is 0"},
        {"grid zero band", K::Grid, 2, GridWith([](GridData &g) { g.heightTop = 0; }), "heightTop is 0"},
        {"grid without columns", K::Grid, 2, GridWith([](GridData &g) { g.precisionX = 0; }), "precisionX is 0"},
        {"grid with negative rows", K::Grid, 2, GridWith([](GridData &g) { g.precisionZ = -2; }), "precisionZ is -2"},
        {"grid with no samples per side", K::Grid, 2, GridWith([](GridData &g) { g.cellPrecision = 0; }),
         "cellPrecision is 0"},
        {"grid with too many samples per side", K::Grid, 2, GridWith([](GridData &g) { g.cellPrecision = 182; }),
         "cellPrecision is 182"},
        {"grid cell count negative", K::Grid, 2, edited(grid, [](auto &b) { PutIntAt(b, 36, -1); }),
         "cell count -1 is negative"},
        {"grid cell count beyond the bytes", K::Grid, 2,
         edited(GridWith([](GridData &g) { g.precisionX = 100; }), [](auto &b) { PutIntAt(b, 36, 10); }),
         "cell count 10 needs at least 80 bytes, 38 left"},
        {"grid cell count beyond the grid", K::Grid, 2, edited(grid, [](auto &b) { PutIntAt(b, 36, 5); }),
         "cell count 5 is more than the 2 x 2 cells of the grid"},
        {"grid cell outside", K::Grid, 2, GridWith([](GridData &g) { g.cellList[1].indexXInGrid = 2; }),
         "cell 1 has indices (2, 1) outside the 2 x 2 grid"},
        {"grid cell below the first row", K::Grid, 2, GridWith([](GridData &g) { g.cellList[1].indexZInGrid = -1; }),
         "cell 1 has indices (0, -1) outside the 2 x 2 grid"},
        {"grid cells share indices", K::Grid, 2, GridWith([](GridData &g) {
             // Cell 3 was (1, 1); moved to (0, 0) it is still inside the grid but collides with
             // cell 0.
             g.cellList[3].indexXInGrid = 0;
             g.cellList[3].indexZInGrid = 0;
         }),
         "cell 3 repeats the indices (0, 0)"},
        {"grid sample key too large", K::Grid, 2,
         GridWith([](GridData &g) { g.cellList.back().hightDic[0].first = 4; }), "cell 3 has the sample key 4"},
        {"grid sample key negative", K::Grid, 2,
         GridWith([](GridData &g) { g.cellList.back().hightDic[0].first = -1; }), "cell 3 has the sample key -1"},
        {"grid sample key repeated", K::Grid, 2, GridWith([](GridData &g) {
             // Three samples are within the limit of 2 x 2 = 4 and their keys lie in 0 to 3, so
             // the repeated 1 is the only fault.
             g.cellList.back().hightDic = {{1, 0.5f}, {2, 0.5f}, {1, 0.75f}};
         }),
         "cell 3 repeats the sample key 1"},
        {"grid more samples than sub-squares", K::Grid, 2, GridWith([](GridData &g) {
             // Five samples exceed the 4 sub-squares. They also share key 0, so the expected text
             // holds only if the count is checked before the keys.
             g.cellList.back().hightDic.assign(5, {0, 0.0f});
         }),
         "cell 3 has 5 samples"},
        {"grid sample count beyond the bytes", K::Grid, 2,
         edited(grid, [&](auto &b) { PutShortAt(b, lastCell + 6, 3); }),
         "cell 3 sample count 3 needs at least 18 bytes, 6 left"},
        {"grid with bytes after the cells", K::Grid, 2, Grow(grid), "3 bytes follow the last record"},
        {"grid header only", K::Grid, 2, GridWith([](GridData &g) { g.cellList.clear(); }), "the grid has no cells"},

        {"mesh id 0", K::Portal, 0, MeshWith([](PortalMeshData &m) {
             // The portal ids drop to 0 and 1 along with the mesh id, so that the portals do not
             // add an error of their own.
             m.id = 0;
             m.portalDataList[0].id = 0;
             m.portalDataList[1].id = 1;
         }),
         "mesh id 0; mesh ids start at 1"},
        {"portal id below 10", K::Portal, 1, MeshWith([](PortalMeshData &m) { m.portalDataList[0].id = 5; }),
         "portal id 5 lies below 10"},
        {"portal id repeated", K::Portal, 1, MeshWith([](PortalMeshData &m) { m.portalDataList[1].id = 10; }),
         "portal id 10 appears twice"},
        {"portal count negative", K::Portal, 1, edited(mesh, [](auto &b) { PutShortAt(b, 4, -1); }),
         "portal count -1 is negative"},
        {"portal count beyond the bytes", K::Portal, 1, edited(mesh, [](auto &b) { PutShortAt(b, 4, 5); }),
         "portal count 5 needs at least 80 bytes, 32 left"},
        {"portal position not a number", K::Portal, 1,
         MeshWith([](PortalMeshData &m) { m.portalDataList[1].position.y = kNaN; }),
         "portal 1 position.y is not a finite number"},
        {"portal cut short", K::Portal, 1, Cut(mesh, mesh.size() - 1),
         "portal count 2 needs at least 32 bytes, 31 left"},
        {"portal with bytes after the portals", K::Portal, 1, Grow(mesh), "3 bytes follow the last record"},
        {"portal in no grid", K::Portal, 1, MeshWith([](PortalMeshData &m) {
             // Far outside the good grid, which lies around (10, 0, 20). The file is well formed,
             // so this fault shows only when the mesh is set against the grids.
             m.portalDataList[1].position = {100.0f, 0.0f, 100.0f};
         }),
         "portal 11 stands in no grid"},
        {"portal on no cell", K::Portal, 1, MeshWith([](PortalMeshData &m) {
             // Inside the bounds of grid 1, but at the corner that the picture leaves blank.
             m.portalDataList[1].position = {11.5f, 0.0f, 21.0f};
         }),
         "portal 11 stands on no cell of grid 1"},

        {"net point id repeated", K::Net, 1, NetWith([](PointNetData &n) { n.pointList[1].id = 0; }),
         "point id 0 appears twice"},
        {"net point count negative", K::Net, 1, edited(net, [](auto &b) { PutShortAt(b, 4, -3); }),
         "point count -3 is negative"},
        {"net point count beyond the bytes", K::Net, 1, edited(net, [](auto &b) { PutShortAt(b, 4, 4); }),
         "point count 4 needs at least 60 bytes, 34 left"},
        {"net neighbour count beyond the bytes", K::Net, 1, edited(net, [&](auto &b) { b[b.size() - 3] = 5; }),
         "point 1 neighbour count 5 needs at least 10 bytes, 2 left"},
        {"net position not a number", K::Net, 1, NetWith([](PointNetData &n) { n.pointList[0].position.z = kNaN; }),
         "point 0 position.z is not a finite number"},
        {"net cut short", K::Net, 1, Cut(net, net.size() - 1),
         "point 1 neighbour count 1 needs at least 2 bytes, 1 left"},
        {"net with bytes after the points", K::Net, 1, Grow(net), "3 bytes follow the last record"},
    };
}

std::filesystem::path WriteMalformedRoot(const std::filesystem::path &root, const MalformedMap &row) {
    // The good grid 1 is written first, so portal and net rows have a grid to stand on. Grid rows
    // use id 2 and add a second file next to it.
    MapFileStorage::SaveGridData(root, MalformedMapsGrid());
    std::filesystem::path file;
    switch (row.kind) {
    case MalformedMap::Kind::Grid:
        file = MapFileStorage::GridFile(root, row.id);
        break;
    case MalformedMap::Kind::Portal:
        file = MapFileStorage::PortalFile(root, row.id);
        break;
    case MalformedMap::Kind::Net:
        file = MapFileStorage::PointNetFile(root, row.id);
        break;
    }
    // The file is named from the row's id, not from the bytes, which may be too short to hold one.
    // The path is returned so a test can look for it in the error.
    WriteBytes(file, row.bytes);
    return file;
}

void WriteBytes(const std::filesystem::path &file, const std::vector<uint8_t> &bytes) {
    std::filesystem::create_directories(file.parent_path());
    // Binary mode stops newline bytes from being translated on Windows. An existing file is
    // replaced, and an empty vector leaves a file of length 0, as the "empty grid file" row needs.
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char *>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

} // namespace test
