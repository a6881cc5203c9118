#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "pathfinding/GridData.h"
#include "pathfinding/PointNetData.h"
#include "pathfinding/PortalMeshData.h"

namespace Lattice::PathFinding {

// The three binary map files (big-endian): walk grids, portal meshes and way-point nets, one file
// per id at <root>/pathdata/{grid,portal,pointNet}/<id>.Info. The world's loader reads them; the
// tools write them.
//
// Readers accept only what a writer can produce: every count is bounded by the bytes left, every
// float is finite, sizes are above 0, indices lie inside the grid, no index, sample key, portal id
// or point id repeats, no portal id lies below 10 and nothing follows the last record. A refused
// file gives none and one error line naming the file and the reason. The Parse functions do the
// same on bytes and log nothing (the reason goes to `reason`).
class MapFileStorage {
public:
    static constexpr std::size_t kGridBufferBytes = 10485760;
    static constexpr std::size_t kOtherBufferBytes = 1048576;
    static constexpr int kMaxCellPrecision = 181;
    // Portal ids below this belong to the search's temporary portals.
    static constexpr int32_t kFirstPortalId = 10;

    static std::filesystem::path GridFolder(const std::filesystem::path &root);
    static std::filesystem::path PortalFolder(const std::filesystem::path &root);
    static std::filesystem::path PointNetFolder(const std::filesystem::path &root);
    static std::filesystem::path GridFile(const std::filesystem::path &root, int id);
    static std::filesystem::path PortalFile(const std::filesystem::path &root, int id);
    static std::filesystem::path PointNetFile(const std::filesystem::path &root, int id);

    // Write aside and rename, so a failed save leaves the old file as it was. False (logged) when
    // the content cannot be written.
    static bool SaveGridData(const std::filesystem::path &root, const GridData &data);
    static bool SavePortalLineData(const std::filesystem::path &root, const PortalMeshData &data);
    static bool SavePointNetData(const std::filesystem::path &root, const PointNetData &data);

    // The content a writer puts in the file; none (with the reason) when it does not fit the
    // format or the buffer.
    static std::optional<std::vector<uint8_t>> GridBytes(const GridData &data, std::string *reason = nullptr);
    static std::optional<std::vector<uint8_t>> PortalBytes(const PortalMeshData &data, std::string *reason = nullptr);
    static std::optional<std::vector<uint8_t>> PointNetBytes(const PointNetData &data, std::string *reason = nullptr);

    static std::optional<GridData> ReadGridData(const std::filesystem::path &root, int id);
    static std::optional<PortalMeshData> ReadPortalLineData(const std::filesystem::path &root, int id);
    static std::optional<PointNetData> ReadPointNetData(const std::filesystem::path &root, int id);

    static std::optional<GridData> ParseGridData(std::span<const uint8_t> bytes, std::string *reason = nullptr);
    static std::optional<PortalMeshData> ParsePortalLineData(std::span<const uint8_t> bytes,
                                                             std::string *reason = nullptr);
    static std::optional<PointNetData> ParsePointNetData(std::span<const uint8_t> bytes, std::string *reason = nullptr);

    // The line every refusal of a map file logs.
    static std::string RefusalLine(const std::filesystem::path &file, const std::string &reason);
};

} // namespace Lattice::PathFinding
