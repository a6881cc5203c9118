/*
 * Pins down the binary map format byte by byte and checks how the storage reacts to oversized,
 * cut, malformed and absent files. Grids, portal meshes and point nets each turn into bytes, are
 * saved under a root folder by kind and id, and are parsed back into the same data. Some tests
 * work on bytes in memory, others go through a temporary folder and the captured log. Refusals are
 * expected to give a reason, and a failed load to leave the world as it was.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>

#include "engine/core/Log.h"
#include "pathfinding/MapFileStorage.h"
#include "pathfinding/World.h"
#include "support/PathMapFixtures.h"
#include "support/TestEngine.h"

using namespace Lattice::PathFinding;
namespace fs = std::filesystem;

namespace {

// Reads in binary mode, so that no line-ending translation alters the bytes being compared. A file
// that cannot be opened gives an empty vector.
std::vector<uint8_t> FileBytes(const fs::path &file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A grid chosen to strain the round trip: a negative id, a negative height sample, keys out of
// order, and a blocked cell with no open sides. Three samples per side make nine keys, so 8 is the
// last valid one.
GridData SampledGrid() {
    GridData grid = test::FourByThreeGrid(3);
    grid.id = -5;
    grid.height = 0.5f;
    grid.cellList[4].hightDic = {{8, 1.25f}, {0, -0.5f}, {4, 2.0f}};
    grid.cellList[7].isBlocked = true;
    grid.cellList[7].neighbors = 0;
    return grid;
}

} // namespace

TEST(MapFileStorageTest, AGridWithoutCellsIsTheFortyByteHeader) {
    GridData grid;
    grid.id = 3;
    grid.positionInWorld = {1.0f, 2.0f, -1.0f};
    grid.precisionX = 4;
    grid.precisionZ = 2;
    grid.cellPrecision = 1;
    grid.cellHalfLength = 0.5f;
    grid.height = 0.0f;
    grid.heightTop = 1.0f;
    grid.heightBottom = 2.0f;
    // Numbers are big-endian: id 3 is 00 03 and 1.0f is 3F 80 00 00. The z count comes before the
    // x count, the reverse of the order in which they are set above. The sizes add up to 2 + 12 +
    // 6 + 8 + 8 + 4 = 40.
    const std::vector<uint8_t> expected = {
        0x00, 0x03,                                                             // id
        0x3F, 0x80, 0x00, 0x00, 0x40, 0x00, 0x00, 0x00, 0xBF, 0x80, 0x00, 0x00, // centre
        0x00, 0x02, 0x00, 0x04, 0x00, 0x01,                                     // z, x, samples per side
        0x3F, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,                         // half length, height
        0x3F, 0x80, 0x00, 0x00, 0x40, 0x00, 0x00, 0x00,                         // band
        0x00, 0x00, 0x00, 0x00,                                                 // cell count
    };
    auto bytes = MapFileStorage::GridBytes(grid);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(*bytes, expected);
    std::optional<GridData> read = MapFileStorage::ParseGridData(*bytes);
    ASSERT_TRUE(read);
    EXPECT_TRUE(read->cellList.empty());
}

TEST(MapFileStorageTest, CellRecordsFollowTheHeaderWithSamplesInInsertionOrder) {
    GridData grid = test::FourByThreeGrid(2);
    grid.cellList.resize(1);
    grid.cellList[0] = {1, 2, {{3, 1.0f}, {0, -2.0f}}, true, 0x2C, 0};
    auto bytes = MapFileStorage::GridBytes(grid);
    ASSERT_TRUE(bytes);
    // Skips the 40-byte header. One cell takes 8 bytes (two indices, the blocked flag, the side
    // mask 0x2C and the sample count) and each sample 6 more, a 2-byte key and a 4-byte float, so
    // 20 bytes here. Key 3 stays ahead of key 0: samples are not sorted on writing.
    const std::vector<uint8_t> cell(bytes->begin() + 40, bytes->end());
    EXPECT_EQ(cell, (std::vector<uint8_t>{0x00, 0x01, 0x00, 0x02, 0x01, 0x2C, 0x00, 0x02, 0x00, 0x03,
                                          0x3F, 0x80, 0x00, 0x00, 0x00, 0x00, 0xC0, 0x00, 0x00, 0x00}));
}

TEST(MapFileStorageTest, AllThreeKindsComeBackAsWritten) {
    test::TempDir root;
    const GridData grid = SampledGrid();
    const PortalMeshData mesh{3, {{30, {8.5f, 0.0f, 19.0f}}, {31, {11.5f, 0.0f, 21.0f}}}};
    const PointNetData net{-2, {{4, {9.0f, 0.5f, 20.0f}, {7, 4}}, {7, {10.0f, 0.0f, 20.5f}, {}}}};
    ASSERT_TRUE(MapFileStorage::SaveGridData(root.path(), grid));
    ASSERT_TRUE(MapFileStorage::SavePortalLineData(root.path(), mesh));
    ASSERT_TRUE(MapFileStorage::SavePointNetData(root.path(), net));

    EXPECT_TRUE(fs::exists(root.path() / "pathdata/grid/-5.Info"));
    // Comparing an optional with a plain value is false when the optional is empty, so these lines
    // also fail if a read is refused.
    EXPECT_EQ(MapFileStorage::ReadGridData(root.path(), -5), grid);
    EXPECT_EQ(MapFileStorage::ReadPortalLineData(root.path(), 3), mesh);
    EXPECT_EQ(MapFileStorage::ReadPointNetData(root.path(), -2), net);
}

TEST(MapFileStorageTest, ThreeHundredNeighboursAreWrittenAsFortyFourWithAWarning) {
    PointNetData net{1, {{0, {}, std::vector<int16_t>(300, 0)}}};
    engine::LogCapture log;
    auto bytes = MapFileStorage::PointNetBytes(net);
    ASSERT_TRUE(bytes);
    // The neighbour count is a single byte at offset 20. 300 is 0x12C, whose low byte is 0x2C, or
    // 44, and that many neighbours of 2 bytes each follow, 109 bytes in all. Count and list have
    // to agree, or a reader would take leftover neighbours for the next point.
    EXPECT_EQ((*bytes)[4 + 2 + 2 + 12], 0x2C);
    EXPECT_EQ(bytes->size(), 4u + 2 + 2 + 12 + 1 + 44 * 2);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "has 300 neighbours; the file keeps the first 44"));
}

TEST(MapFileStorageTest, AFailedSaveLeavesTheOldFileAsItWas) {
    test::TempDir root;
    PointNetData small{1, {{0, {}, {}}}};
    ASSERT_TRUE(MapFileStorage::SavePointNetData(root.path(), small));
    const fs::path file = MapFileStorage::PointNetFile(root.path(), 1);
    const std::vector<uint8_t> before = FileBytes(file);

    // 2,100 points of 255 neighbours need more than the 1 MB a net file may hold.
    PointNetData huge{1, {}};
    // A point takes 2 + 12 + 1 + 255 * 2 = 525 bytes, so 2100 of them need 1,102,500, above the
    // limit of 1,048,576. 255 is the most a one-byte count can hold, so no list is shortened on
    // the way.
    for (int16_t i = 0; i < 2100; ++i)
        huge.pointList.push_back({i, {}, std::vector<int16_t>(255, 0)});
    engine::LogCapture log;
    EXPECT_FALSE(MapFileStorage::SavePointNetData(root.path(), huge));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Map file not written: " + file.string() +
                                                          ": the content exceeds the 1048576-byte buffer"));
    EXPECT_EQ(FileBytes(file), before);
    // The folder still holds one entry, so the failed save has left no partial or temporary file
    // beside the old one.
    EXPECT_EQ(std::distance(fs::directory_iterator(file.parent_path()), fs::directory_iterator()), 1);
}

TEST(MapFileStorageTest, ListsTheCountCannotHoldAreNotWritten) {
    // 32768 is one more than a signed 16-bit count can express.
    PortalMeshData mesh{1, std::vector<PortalData>(32768, PortalData{10, {}})};
    std::string reason;
    EXPECT_FALSE(MapFileStorage::PortalBytes(mesh, &reason));
    EXPECT_EQ(reason, "32768 portals; the count holds at most 32767");
}

// Every malformed file is refused by the loader with one error line naming the file and the
// reason; nothing of it is registered.
TEST(MapFileStorageTest, MalformedFilesAreRefusedWithOneLine) {
    for (const test::MalformedMap &row : test::MalformedMaps()) {
        SCOPED_TRACE(row.name);
        test::TempDir root;
        const fs::path file = test::WriteMalformedRoot(root.path(), row);
        World world;
        world.SetFileRoot(root.path());
        // The valid grid 1 goes in before the log capture starts. Its own output is therefore not
        // counted, and the checks at the end can tell an untouched world from an emptied one.
        ASSERT_TRUE(world.InitGrid(1));

        engine::LogCapture log;
        bool loaded = row.kind == test::MalformedMap::Kind::Grid     ? world.InitGrid(row.id)
                      : row.kind == test::MalformedMap::Kind::Portal ? world.InitPortalMesh(row.id)
                                                                     : world.InitPointNet(row.id);
        EXPECT_FALSE(loaded);
        ASSERT_EQ(log.Entries().size(), 1u) << log.Dump();
        EXPECT_EQ(log.Entries()[0].level, engine::LogLevel::Error);
        EXPECT_NE(log.Entries()[0].message.find("Map file refused: " + file.string() + ": "), std::string::npos)
            << log.Dump();
        EXPECT_NE(log.Entries()[0].message.find(row.reason), std::string::npos) << log.Dump();
        EXPECT_EQ(world.Grids().size(), 1u);
        EXPECT_TRUE(world.Portals().empty());
        EXPECT_EQ(world.PortalLineCount(), 0u);
        EXPECT_TRUE(world.PointNets().empty());
    }
}

TEST(MapFileStorageTest, EveryCutOfAValidFileIsRefused) {
    // The sampled grid is used so that cuts also fall inside sample lists and cell records, not
    // just in the header; the portals and linked points do the same for the other two kinds.
    GridData grid = SampledGrid();
    const std::vector<std::vector<uint8_t>> files = {
        *MapFileStorage::GridBytes(grid),
        *MapFileStorage::PortalBytes({1, {{10, {1, 2, 3}}, {11, {4, 5, 6}}}}),
        *MapFileStorage::PointNetBytes({1, {{0, {1, 2, 3}, {1, 2}}, {1, {4, 5, 6}, {0}}}}),
    };
    // Lengths run from 0, an empty file, to one byte short of the whole. The full length is left
    // out because it is valid.
    for (std::size_t kind = 0; kind < files.size(); ++kind)
        for (std::size_t length = 0; length < files[kind].size(); ++length) {
            SCOPED_TRACE("kind " + std::to_string(kind) + " cut at " + std::to_string(length));
            std::span<const uint8_t> cut(files[kind].data(), length);
            std::string reason;
            bool read = kind == 0   ? MapFileStorage::ParseGridData(cut, &reason).has_value()
                        : kind == 1 ? MapFileStorage::ParsePortalLineData(cut, &reason).has_value()
                                    : MapFileStorage::ParsePointNetData(cut, &reason).has_value();
            EXPECT_FALSE(read);
            EXPECT_FALSE(reason.empty());
        }
}

TEST(MapFileStorageTest, AMissingFolderOrFileIsRefusedWithOneLine) {
    test::TempDir root;
    engine::LogCapture log;
    // The folder itself is absent here, which is reported differently from a file absent in an
    // existing folder, the case that follows once the portal folder has been created.
    EXPECT_FALSE(MapFileStorage::ReadGridData(root.path(), 1));
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "directoryPath is null : " + (root.path() / "pathdata/grid/").string()));
    fs::create_directories(root.path() / "pathdata/portal");
    log.Clear();
    EXPECT_FALSE(MapFileStorage::ReadPortalLineData(root.path(), 4));
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].message,
              "Map file refused: " + (root.path() / "pathdata/portal/4.Info").string() + ": no such file");
}
