/*
 * Turns text pictures of a map into grids, portal meshes and way-point nets, and saves those as
 * binary map files. Parsing first reads the text line by line, collecting settings and picture
 * rows per grid and setting links aside. It then builds the cells, portals and way-points of each
 * grid, and resolves the links last, so a link line may stand above the pictures it refers to.
 * Grids that name the same mesh or net id add to one shared mesh or net. The first error ends the
 * parse without a result, while saving goes on past a failed file and reports the failure at the
 * end.
 */
#include "pathfinding/MapText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <sstream>

#include "pathfinding/MapFileStorage.h"
#include "pathfinding/SideType.h"

namespace Lattice::PathFinding {

namespace {

// One grid as read so far. The rows stay as drawn, top row first, because the width is known only
// once the picture is complete. The line is that of the grid keyword, used for errors found after
// reading.
struct GridBlock {
    GridData data;
    int line = 0;
    std::optional<int> mesh;
    std::optional<int> net;
    std::vector<std::string> rows;
};

std::vector<std::string> Words(std::string_view line) {
    std::vector<std::string> words;
    std::istringstream in{std::string(line)};
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

// The whole word must be consumed, so "5x" is refused, as is a value too large for T.
template <class T> bool ParseNumber(const std::string &text, T &value) {
    const char *end = text.data() + text.size();
    auto result = std::from_chars(text.data(), end, value);
    return result.ec == std::errc() && result.ptr == end;
}

// The walkable state of a picture character: 0 hole, 1 walkable, 2 blocked.
int CellKind(char c) {
    if (c == ' ')
        return 0;
    if (c == '#')
        return 2;
    // Digits and letters land here too, so a cell that holds a portal or way-point is walkable.
    return 1;
}

// Expects precisionX and precisionZ to be set from the rows already. Holes get no entry in the
// cell list, so the list can be shorter than width times depth.
void BuildCells(GridBlock &block) {
    GridData &grid = block.data;
    const int width = grid.precisionX;
    const int depth = grid.precisionZ;
    auto kindAt = [&](int x, int z) {
        // Outside the picture counts as a hole, so cells on the border open no side outward.
        if (x < 0 || x >= width || z < 0 || z >= depth)
            return 0;
        // Rows run from the top and z from the bottom: with a depth of 3, z 0 reads row 2 and z 2
        // reads row 0.
        const std::string &row = block.rows[static_cast<std::size_t>(depth - 1 - z)];
        return x < static_cast<int>(row.size()) ? CellKind(row[static_cast<std::size_t>(x)]) : 0;
    };
    // Columns outer, rows inner, as the grid generator lists them.
    for (int x = 0; x < width; ++x)
        for (int z = 0; z < depth; ++z) {
            int kind = kindAt(x, z);
            if (kind == 0)
                continue;
            CellData cell;
            cell.indexXInGrid = static_cast<int16_t>(x);
            cell.indexZInGrid = static_cast<int16_t>(z);
            cell.isBlocked = kind == 2;
            // Bit i stands for the side at kSideOffsets[i]. It is set only if both this cell and
            // that neighbour are walkable, so an open side between two cells is never closed by a
            // blocked one.
            if (!cell.isBlocked)
                for (int i = 0; i < 8; ++i)
                    if (kindAt(x + kSideOffsets[i].dx, z + kSideOffsets[i].dz) == 1)
                        cell.neighbors |= static_cast<uint8_t>(1u << i);
            grid.cellList.push_back(cell);
        }
}

// The grid's position is its middle, so cells spread evenly to both sides. With 4 columns, a half
// length of 0.5 and a middle at x 0, column 0 is centred at -2 + 0.5 = -1.5 and column 3 at -2 +
// 3.5 = 1.5.
Vector3 CellCentre(const GridData &grid, int x, int z) {
    const float half = grid.cellHalfLength;
    return {grid.positionInWorld.x - half * grid.precisionX + (2.0f * x + 1.0f) * half, grid.positionInWorld.y,
            grid.positionInWorld.z - half * grid.precisionZ + (2.0f * z + 1.0f) * half};
}

} // namespace

std::optional<MapText> ParseMapText(std::string_view text, std::string *error) {
    std::vector<GridBlock> blocks;
    std::vector<std::pair<int, std::vector<std::string>>> links;
    bool inPicture = false;
    int pictureLine = 0;
    int lineNumber = 0;
    // Reads lineNumber at the time of the call, so the later passes set it back to the line they
    // are working on before they can fail.
    auto fail = [&](const std::string &reason) -> std::optional<MapText> {
        if (error)
            *error = "line " + std::to_string(lineNumber) + ": " + reason;
        return std::nullopt;
    };

    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        std::string line(text.substr(start, end - start));
        start = end + 1;
        ++lineNumber;
        // With Windows line ends, "end" would otherwise not match and the carriage return would be
        // refused as a map character.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (inPicture) {
            // Compared before the character check and without trimming. No row can be mistaken for
            // it, since lower-case letters are not map characters.
            if (line == "end") {
                inPicture = false;
                continue;
            }
            for (char c : line)
                if (!(c == '.' || c == '#' || c == ' ' || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z')))
                    return fail(std::string("'") + c + "' is not a map character");
            // An empty line is kept as well and becomes a row of holes.
            blocks.back().rows.push_back(line);
            continue;
        }
        std::vector<std::string> words = Words(line);
        if (words.empty() || words[0][0] == '#')
            continue;
        const std::string &key = words[0];
        if (key == "grid") {
            int id = 0;
            if (words.size() != 2 || !ParseNumber(words[1], id) || id < -32768 || id > 32767)
                return fail("grid wants one 16-bit id");
            GridBlock block;
            block.line = lineNumber;
            block.data.id = static_cast<int16_t>(id);
            block.data.cellHalfLength = 0.5f;
            block.data.cellPrecision = 1;
            block.data.heightTop = 1.0f;
            block.data.heightBottom = 1.0f;
            blocks.push_back(std::move(block));
            continue;
        }
        if (key == "links") {
            int net = 0;
            if (words.size() < 2 || !ParseNumber(words[1], net))
                return fail("links wants a net id and links");
            // The keyword is dropped, so word 0 is the net id and the links start at word 1. The
            // line number is kept for errors found once all points are known.
            links.emplace_back(lineNumber, std::vector<std::string>(words.begin() + 1, words.end()));
            continue;
        }
        if (blocks.empty())
            return fail("'" + key + "' before the first grid");
        GridBlock &block = blocks.back();
        GridData &grid = block.data;
        auto floats = [&](std::size_t count, std::vector<float> &values) {
            values.resize(count);
            if (words.size() != count + 1)
                return false;
            // from_chars accepts "inf" and "nan" for floats, hence the extra finite check.
            for (std::size_t i = 0; i < count; ++i)
                if (!ParseNumber(words[i + 1], values[i]) || !std::isfinite(values[i]))
                    return false;
            return true;
        };
        std::vector<float> v;
        int number = 0;
        if (key == "picture") {
            if (!block.rows.empty())
                return fail("grid " + std::to_string(grid.id) + " has a picture already");
            inPicture = true;
            pictureLine = lineNumber;
        } else if (key == "positionInWorld") {
            if (!floats(3, v))
                return fail("positionInWorld wants three numbers");
            grid.positionInWorld = {v[0], v[1], v[2]};
        } else if (key == "cellHalfLength" || key == "height" || key == "heightTop" || key == "heightBottom") {
            if (!floats(1, v))
                return fail(key + " wants one number");
            (key == "cellHalfLength" ? grid.cellHalfLength
             : key == "height"       ? grid.height
             : key == "heightTop"    ? grid.heightTop
                                     : grid.heightBottom) = v[0];
        } else if (key == "cellPrecision") {
            if (words.size() != 2 || !ParseNumber(words[1], number) || number < 1 ||
                number > MapFileStorage::kMaxCellPrecision)
                return fail("cellPrecision wants a whole number from 1 to 181");
            grid.cellPrecision = static_cast<int16_t>(number);
        } else if (key == "portalMesh" || key == "pointNet") {
            // Starting at 1 keeps portal ids at kFirstPortalId or above: mesh 1 with digit 0 gives
            // 10.
            if (words.size() != 2 || !ParseNumber(words[1], number) || number < 1)
                return fail(key + " wants an id from 1 up");
            (key == "portalMesh" ? block.mesh : block.net) = number;
        } else {
            return fail("unknown keyword '" + key + "'");
        }
    }
    // Reports the line where the picture opened, which helps more than the end of the text.
    if (inPicture) {
        lineNumber = pictureLine;
        return fail("the picture of grid " + std::to_string(blocks.back().data.id) + " has no end");
    }

    MapText map;
    std::map<int, PortalMeshData> meshes;
    std::map<int, std::map<int, WayPointData>> nets;
    for (GridBlock &block : blocks) {
        lineNumber = block.line;
        GridData &grid = block.data;
        if (block.rows.empty())
            return fail("grid " + std::to_string(grid.id) + " has no picture");
        // The longest row sets the width, trailing spaces included; BuildCells reads the missing
        // end of shorter rows as holes.
        std::size_t width = 0;
        for (const std::string &row : block.rows)
            width = std::max(width, row.size());
        // Keeps both sizes within int16_t, so the casts below lose nothing.
        if (width == 0 || width > 32767 || block.rows.size() > 32767)
            return fail("grid " + std::to_string(grid.id) + " has no cells or too many");
        grid.precisionX = static_cast<int16_t>(width);
        grid.precisionZ = static_cast<int16_t>(block.rows.size());
        BuildCells(block);
        for (std::size_t r = 0; r < block.rows.size(); ++r)
            for (std::size_t x = 0; x < block.rows[r].size(); ++x) {
                const char c = block.rows[r][x];
                const int z = grid.precisionZ - 1 - static_cast<int>(r);
                if (c >= '0' && c <= '9') {
                    if (!block.mesh)
                        return fail("grid " + std::to_string(grid.id) + " draws a portal but names no portalMesh");
                    // The mesh is created by its first digit, so a portalMesh that no picture
                    // draws into yields no mesh.
                    PortalMeshData &mesh = meshes[*block.mesh];
                    mesh.id = *block.mesh;
                    const int32_t id = *block.mesh * 10 + (c - '0');
                    // The list may already hold portals from other grids, so a digit may appear
                    // only once per mesh across all its pictures.
                    for (const PortalData &p : mesh.portalDataList)
                        if (p.id == id)
                            return fail("portal " + std::to_string(id) + " is drawn twice");
                    mesh.portalDataList.push_back({id, CellCentre(grid, static_cast<int>(x), z)});
                } else if (c >= 'A' && c <= 'Z') {
                    if (!block.net)
                        return fail("grid " + std::to_string(grid.id) + " draws a way-point but names no pointNet");
                    // Keyed by point id, which both finds repeated letters across grids and later
                    // lists the points in ascending order.
                    auto &points = nets[*block.net];
                    const int id = c - 'A';
                    if (points.contains(id))
                        return fail(std::string("way-point ") + c + " of net " + std::to_string(*block.net) +
                                    " is drawn twice");
                    points[id] = {static_cast<int16_t>(id), CellCentre(grid, static_cast<int>(x), z), {}};
                }
            }
        // The grid is moved out here, so nothing after this may read block.data.
        map.grids.push_back(std::move(grid));
    }
    for (auto &[line, words] : links) {
        lineNumber = line;
        int netId = 0;
        // Cannot fail, as the same word was parsed when the line was read.
        ParseNumber(words[0], netId);
        auto net = nets.find(netId);
        if (net == nets.end())
            return fail("net " + words[0] + " has no way-points");
        for (std::size_t i = 1; i < words.size(); ++i) {
            const std::string &link = words[i];
            if (link.size() != 3 || (link[1] != '-' && link[1] != '>'))
                return fail("'" + link + "' is not a link like A-B or A>B");
            // Any character works as a key here: one that is no drawn letter, such as 'a' giving
            // 32, simply finds no point.
            auto from = net->second.find(link[0] - 'A');
            auto to = net->second.find(link[2] - 'A');
            if (from == net->second.end() || to == net->second.end())
                return fail("'" + link + "' names a way-point the net does not draw");
            // "A-B" adds 1 to the neighbours of A and 0 to those of B; "A>B" adds only the first.
            from->second.neighbors.push_back(to->second.id);
            if (link[1] == '-')
                to->second.neighbors.push_back(from->second.id);
        }
    }
    for (auto &[id, mesh] : meshes) {
        // Portals were collected in reading order, top row first, so they are sorted to make the
        // order depend on the ids and not on the drawing.
        std::sort(mesh.portalDataList.begin(), mesh.portalDataList.end(),
                  [](const PortalData &a, const PortalData &b) { return a.id < b.id; });
        map.meshes.push_back(std::move(mesh));
    }
    for (auto &[id, points] : nets) {
        PointNetData net;
        net.id = id;
        for (auto &[pointId, point] : points)
            net.pointList.push_back(std::move(point));
        map.nets.push_back(std::move(net));
    }
    return map;
}

bool WriteMapText(const MapText &map, const std::filesystem::path &root, std::vector<std::filesystem::path> *written) {
    bool ok = true;
    // The save has already run when its result arrives here as an argument, so an earlier failure
    // never skips a later file. Only files that were saved are listed.
    auto note = [&](bool saved, const std::filesystem::path &file) {
        ok = ok && saved;
        if (saved && written)
            written->push_back(file);
    };
    for (const GridData &grid : map.grids)
        note(MapFileStorage::SaveGridData(root, grid), MapFileStorage::GridFile(root, grid.id));
    for (const PortalMeshData &mesh : map.meshes)
        note(MapFileStorage::SavePortalLineData(root, mesh), MapFileStorage::PortalFile(root, mesh.id));
    for (const PointNetData &net : map.nets)
        note(MapFileStorage::SavePointNetData(root, net), MapFileStorage::PointNetFile(root, net.id));
    return ok;
}

} // namespace Lattice::PathFinding
