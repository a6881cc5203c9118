/*
 * Parses maps drawn as text and checks the grids, portal meshes and point nets that come out,
 * along with the error text for bad input. A picture uses one character per cell, and the settings
 * above it give the ids and the geometry that turn a character's place into a world position.
 * Links are given after the picture and refer to the letters drawn in it.
 */
#include <gtest/gtest.h>

#include "pathfinding/MapText.h"
#include "pathfinding/SideType.h"

using namespace Lattice::PathFinding;

TEST(MapTextTest, APictureBecomesCellsPortalsAndPoints) {
    std::string error;
    // Cells have side 2 and the 3 by 2 picture is centred on (1, 0, 0), so it spans x -2 to 4 and
    // z -2 to 2. The space in the lower row is a place without a cell, which leaves five of six.
    std::optional<MapText> map = ParseMapText("grid 3\npositionInWorld 1 0 0\ncellHalfLength 1\nportalMesh 2\n"
                                              "pointNet 5\npicture\n.A#\n0 .\nend\nlinks 5\n",
                                              &error);
    ASSERT_TRUE(map) << error;
    ASSERT_EQ(map->grids.size(), 1u);
    const GridData &grid = map->grids[0];
    EXPECT_EQ(grid.precisionX, 3);
    EXPECT_EQ(grid.precisionZ, 2);
    ASSERT_EQ(grid.cellList.size(), 5u);
    // Columns outer, rows inner; the top picture row is the highest z.
    EXPECT_EQ(grid.cellList[0].indexXInGrid, 0);
    EXPECT_EQ(grid.cellList[0].indexZInGrid, 0);
    // Cell (0, 0) has the gap to its right, so just the cells above and diagonally above right are
    // open to it.
    EXPECT_EQ(grid.cellList[0].neighbors, SideBit(SideType::Top) | SideBit(SideType::RightTop));
    EXPECT_FALSE(grid.cellList[3].isBlocked);
    EXPECT_TRUE(grid.cellList[4].isBlocked);
    EXPECT_EQ(grid.cellList[4].neighbors, 0);
    ASSERT_EQ(map->meshes.size(), 1u);
    // The id is the mesh number times ten plus the digit drawn: 2 * 10 + 0.
    EXPECT_EQ(map->meshes[0].portalDataList[0].id, 20);
    EXPECT_EQ(map->meshes[0].portalDataList[0].position, Vector3(-1, 0, -1));
    ASSERT_EQ(map->nets.size(), 1u);
    EXPECT_EQ(map->nets[0].pointList[0].position, Vector3(1, 0, 1));
}

TEST(MapTextTest, LinksListNeighboursInOrder) {
    std::string error;
    // A dash links both ways and > one way. C therefore lists A, while A lists B alone.
    auto map = ParseMapText("grid 1\npointNet 1\npicture\nA.B.C\nend\nlinks 1 A-B C>A\n", &error);
    ASSERT_TRUE(map) << error;
    const auto &points = map->nets[0].pointList;
    ASSERT_EQ(points.size(), 3u);
    EXPECT_EQ(points[0].neighbors, std::vector<int16_t>{1});
    EXPECT_EQ(points[1].neighbors, std::vector<int16_t>{0});
    EXPECT_EQ(points[2].neighbors, std::vector<int16_t>{0});
}

TEST(MapTextTest, BadPicturesNameTheirLine) {
    struct Row {
        const char *name;
        const char *text;
        const char *error;
    };
    // A fault seen on a line is reported there. One that shows up once the grid is complete, such
    // as a portal without a mesh or a point drawn twice, is reported at the line that opened the
    // grid, and an unended picture at its picture line.
    const Row rows[] = {
        {"unknown keyword", "grid 1\nsize 4\n", "line 2: unknown keyword 'size'"},
        {"field before a grid", "cellHalfLength 1\n", "line 1: 'cellHalfLength' before the first grid"},
        {"odd character", "grid 1\npicture\n..x\nend\n", "line 3: 'x' is not a map character"},
        {"portal without a mesh", "grid 1\npicture\n.1\nend\n",
         "line 1: grid 1 draws a portal but names no portalMesh"},
        {"picture without an end", "grid 1\npicture\n..\n", "line 2: the picture of grid 1 has no end"},
        {"grid without a picture", "grid 1\n", "line 1: grid 1 has no picture"},
        {"link to an undrawn point", "grid 1\npointNet 1\npicture\nA.\nend\nlinks 1 A-B\n",
         "line 6: 'A-B' names a way-point the net does not draw"},
        {"point drawn twice", "grid 1\npointNet 1\npicture\nA.A\nend\n", "line 1: way-point A of net 1 is drawn twice"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        std::string error;
        EXPECT_FALSE(ParseMapText(row.text, &error));
        EXPECT_EQ(error, row.error);
    }
}
