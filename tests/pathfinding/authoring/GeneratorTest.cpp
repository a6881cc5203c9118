/*
 * Runs the map generators over real colliders and scene objects, then checks what they produce. A
 * test first places ground, blocks and markers through GeneratorScene, then starts a generator,
 * which samples the scene as it stands at that moment. Grid results are read from the generator's
 * own gridData, while portals and way points are saved to a temporary folder and read back. Each
 * GeneratorScene has its own engine and world, so nothing carries over between cases.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/HeightFieldCollider.h"
#include "pathfinding/Grid.h"
#include "pathfinding/MapFileStorage.h"
#include "pathfinding/World.h"
#include "pathfinding/authoring/CreateAll.h"
#include "pathfinding/authoring/GridCreator.h"
#include "pathfinding/authoring/NavLineCreator.h"
#include "pathfinding/authoring/PointDrawArea.h"
#include "pathfinding/authoring/PortalCreator.h"
#include "support/TestEngine.h"

using namespace Lattice::PathFinding;

namespace {

// A scene of terrain patches and blocks in a test engine, and the generators run over it.
class GeneratorScene {
public:
    // The layer tells the kinds of object apart: Ground uses Terrain, Block uses Blocks, and
    // markers and generators stay on Default.
    engine::GameObject *Object(const char *name, const engine::Vector3 &position, const char *layer = "Default",
                               engine::Transform *parent = nullptr) {
        engine::GameObject *go = t.scene().CreateObject(name, parent);
        go->SetLayer(t.engine().layers().Define(layer));
        go->transform()->SetPosition(position);
        return go;
    }
    // Flat ground at height y over the rectangle from (x0, z0) to (x1, z1).
    void Ground(float x0, float z0, float x1, float z1, float y) {
        // A height field is placed by its corner, while the box in Block is placed by its centre.
        // Ground(-3, -2, 0, 2, 0.05f) therefore sits at (-3, 0.05, -2) with size (3, 1, 4).
        auto *field = Object("ground", {x0, y, z0}, "Terrain")->AddComponent<engine::HeightFieldCollider>();
        field->size = {x1 - x0, 1.0f, z1 - z0};
    }
    void Block(const engine::Vector3 &centre, const engine::Vector3 &size) {
        Object("block", centre, "Blocks")->AddComponent<engine::BoxCollider>()->size = size;
    }
    // A grid generator over 2 x 1 cells of side 2 around the origin, cellPrecision 10.
    GridCreator *Grid(int16_t columns = 2, int16_t rows = 1) {
        // Only fills in settings; nothing is sampled until CreateGridAndCells, so a test can still
        // change a field. With a half length of 1, the default 2 x 1 cells cover x -2..2 and z
        // -1..1.
        GridCreator *grid = Object("grid", {0, 0, 0})->AddComponent<GridCreator>();
        grid->id = 1;
        grid->cellSizeX = columns;
        grid->cellSizeZ = rows;
        grid->cellHalfLength = 1.0f;
        grid->heightTop = 2.0f;
        grid->heightBottom = 2.0f;
        grid->world = &world;
        return grid;
    }
    // Searches by index because a hole has no entry in cellList, so a cell's place in the list
    // cannot be computed from x and z. Null means a hole. The pointer leads into the list and
    // lasts only until that list changes.
    const CellData *Cell(const GridCreator &grid, int x, int z) const {
        for (const CellData &cell : grid.gridData.cellList)
            if (cell.indexXInGrid == x && cell.indexZInGrid == z)
                return &cell;
        return nullptr;
    }

    test::TestEngine t;
    World world;
};

uint8_t Bit(SideType side) {
    return SideBit(side);
}

} // namespace

TEST(GeneratorTest, FlatGroundAtTheBaseHeightOpensEveryWay) {
    GeneratorScene s;
    s.Ground(-3, -3, 3, 3, 0.05f);
    GridCreator *grid = s.Grid(2, 2);
    ASSERT_TRUE(grid->CreateGridAndCells());
    ASSERT_EQ(grid->gridData.cellList.size(), 4u);
    struct Case {
        int x;
        int z;
        uint8_t sides;
    };
    // In a 2 x 2 grid each cell has three neighbours, and the sides facing outwards stay closed.
    // The whole byte is compared, so one side too many fails as well as one too few.
    const Case cases[] = {
        {0, 0, static_cast<uint8_t>(Bit(SideType::Right) | Bit(SideType::Top) | Bit(SideType::RightTop))},
        {1, 0, static_cast<uint8_t>(Bit(SideType::Left) | Bit(SideType::Top) | Bit(SideType::LeftTop))},
        {0, 1, static_cast<uint8_t>(Bit(SideType::Right) | Bit(SideType::Bottom) | Bit(SideType::RightBottom))},
        {1, 1, static_cast<uint8_t>(Bit(SideType::Left) | Bit(SideType::Bottom) | Bit(SideType::LeftBottom))},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.z));
        const CellData *cell = s.Cell(*grid, c.x, c.z);
        ASSERT_NE(cell, nullptr);
        // Ground at 0.05 over a grid at y 0 counts as base height, so the cell stores no samples.
        // The raised cells in the next test do.
        EXPECT_TRUE(cell->hightDic.empty());
        EXPECT_FALSE(cell->isBlocked);
        EXPECT_EQ(cell->neighbors, c.sides);
    }
    EXPECT_EQ(grid->gridData.positionInWorld, Vector3());
    // Creating the cells also registers the grid in the world set on the generator.
    EXPECT_NE(s.world.GetGrid(1), nullptr);
}

TEST(GeneratorTest, TerrainDecidesCellsSamplesAndSteps) {
    struct Case {
        const char *name;
        std::function<void(GeneratorScene &)> build;
        std::size_t cells;
        bool blocked;
        bool open;
        std::size_t samples;
    };
    // The ground changes at x 0, right on the border of the two cells. 0.65 - 0.05 = 0.6 is too
    // high a step and 0.45 - 0.05 = 0.4 is not, so the limit lies between them. The 100 samples
    // are cellPrecision squared, 10 x 10, and are expected of the right cell only.
    const Case cases[] = {
        {"a step of 0.6 closes both sides",
         [](GeneratorScene &s) {
             s.Ground(-3, -2, 0, 2, 0.05f);
             s.Ground(0, -2, 3, 2, 0.65f);
         },
         2, false, false, 100},
        {"a step of 0.4 stays open",
         [](GeneratorScene &s) {
             s.Ground(-3, -2, 0, 2, 0.05f);
             s.Ground(0, -2, 3, 2, 0.45f);
         },
         2, false, true, 100},
        {"ground missing under a sample leaves a hole", [](GeneratorScene &s) { s.Ground(-3, -2, 0.5f, 2, 0.05f); }, 1,
         false, false, 0},
        {"a block over a cell blocks it",
         [](GeneratorScene &s) {
             s.Ground(-3, -2, 3, 2, 0.05f);
             // The box spans x 0.5..1.5 and z -0.5..0.5, just the middle of the right cell (x
             // 0..2), yet the whole cell is blocked. Unlike a hole, it stays in the list, so two
             // cells are still expected.
             s.Block({1, 0.5f, 0}, {1, 1, 1});
         },
         2, true, false, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        GeneratorScene s;
        c.build(s);
        GridCreator *grid = s.Grid();
        ASSERT_TRUE(grid->CreateGridAndCells());
        EXPECT_EQ(grid->gridData.cellList.size(), c.cells);
        const CellData *left = s.Cell(*grid, 0, 0);
        const CellData *right = s.Cell(*grid, 1, 0);
        ASSERT_NE(left, nullptr);
        EXPECT_EQ((left->neighbors & Bit(SideType::Right)) != 0, c.open);
        // Null only in the hole case: that ground ends at x 0.5, so the right cell is covered for
        // a quarter of its width, and one missing sample is enough to leave the cell out.
        if (!right)
            continue;
        EXPECT_EQ(right->isBlocked, c.blocked);
        // The shared side is stored in both cells, so it is checked from each; they have to agree.
        EXPECT_EQ((right->neighbors & Bit(SideType::Left)) != 0, c.open);
        EXPECT_EQ(right->hightDic.size(), c.samples);
    }
}

TEST(GeneratorTest, SizesTheMapFilesCannotHoldAreRefusedWithOneLine) {
    GeneratorScene s;
    s.Ground(-3, -3, 3, 3, 0.05f);
    GridCreator *grid = s.Grid();
    grid->cellPrecision = 0;
    engine::LogCapture log;
    EXPECT_FALSE(grid->CreateGridAndCells());
    EXPECT_EQ(log.CountContaining("Grid generator 1 on grid: cellPrecision must be 1 to 181"), 1) << log.Dump();
    // Made valid again first, so that the second refusal can come only from the column count.
    grid->cellPrecision = 10;
    grid->cellSizeX = 0;
    EXPECT_FALSE(grid->CreateGridAndCells());
    EXPECT_EQ(log.CountContaining("cell sizes must be above 0"), 1) << log.Dump();
    // The capture spans both calls, so two errors in all means that each refusal wrote a single
    // line.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
}

TEST(GeneratorTest, PortalsAreNumberedByMeshSkippingDestroyedMarkers) {
    GeneratorScene s;
    test::TempDir root;
    PortalCreator *creator = s.Object("portals", {})->AddComponent<PortalCreator>();
    creator->id = 3;
    engine::GameObject *a = s.Object("A", {1, 0, 2});
    engine::GameObject *gone = s.Object("gone", {5, 0, 5});
    engine::GameObject *b = s.Object("B", {3, 0, 4});
    creator->portalList = {a, gone, b};
    // Destroyed after the list was filled, so the creator meets an entry whose object is no longer
    // alive.
    s.t.scene().Destroy(gone);
    ASSERT_TRUE(creator->CreatePortals(root.path()));
    std::optional<PortalMeshData> mesh = MapFileStorage::ReadPortalLineData(root.path(), 3);
    ASSERT_TRUE(mesh);
    // Ids are the mesh id times 10 plus a running number. The destroyed marker uses up no number,
    // so B gets 31, not 32.
    EXPECT_EQ(mesh->portalDataList, (std::vector<PortalData>{{30, {1, 0, 2}}, {31, {3, 0, 4}}}));
}

// One-way links become mutual once the authoring tool has drawn the points; ids are child indices.
TEST(GeneratorTest, WayPointsLinkBothWaysAfterTheToolDrawsThem) {
    GeneratorScene s;
    test::TempDir root;
    s.Ground(-5, -5, 5, 5, 0.0f);
    engine::GameObject *netObject = s.Object("net", {});
    NavLineCreator *net = netObject->AddComponent<NavLineCreator>();
    net->id = 2;
    auto point = [&](const char *name, const engine::Vector3 &at) {
        return s.Object(name, at, "Default", netObject->transform())->AddComponent<PointDrawArea>();
    };
    // The order of creation under the net gives the child indices: A is 0, B is 1 and C is 2.
    PointDrawArea *a = point("A", {-2, 3, 0});
    PointDrawArea *b = point("B", {2, 3, 0});
    PointDrawArea *c = point("C", {0, 3, 2});
    // Only A names its neighbours. That B and C save index 0 as theirs is the work of the drawing
    // below.
    a->neighbors = {b, c};
    // Drawing has to come before SaveAllPoint, since the file must hold the links and heights that
    // it settles. The points start at y 3 over ground at 0 and are expected at 0.2.
    for (PointDrawArea *p : {a, b, c})
        p->OnDrawGizmos();
    net->OnDrawGizmos();
    ASSERT_TRUE(net->SaveAllPoint(root.path()));
    std::optional<PointNetData> data = MapFileStorage::ReadPointNetData(root.path(), 2);
    ASSERT_TRUE(data);
    ASSERT_EQ(data->pointList.size(), 3u);
    EXPECT_EQ(data->pointList[0].neighbors, (std::vector<int16_t>{1, 2}));
    EXPECT_EQ(data->pointList[1].neighbors, (std::vector<int16_t>{0}));
    EXPECT_EQ(data->pointList[2].neighbors, (std::vector<int16_t>{0}));
    // Snapped 0.2 above the ground.
    EXPECT_NEAR(data->pointList[1].position.y, 0.2f, 1e-5f);
}

TEST(GeneratorTest, CreateAllSavesGridsNetsAndMeshes) {
    GeneratorScene s;
    test::TempDir root;
    s.Ground(-3, -2, 3, 2, 0.05f);
    engine::GameObject *top = s.Object("scene", {});
    CreateAll *all = top->AddComponent<CreateAll>();
    // Grid makes its object at the top of the scene, so it is moved under the CreateAll object
    // afterwards; the other two get that parent on creation.
    s.Grid()->transform()->SetParent(top->transform());
    s.Object("net", {}, "Default", top->transform())->AddComponent<NavLineCreator>()->id = 4;
    PortalCreator *portals = s.Object("portals", {}, "Default", top->transform())->AddComponent<PortalCreator>();
    portals->id = 5;
    std::vector<std::filesystem::path> written;
    ASSERT_TRUE(all->Save(root.path(), &s.world, &written));
    // The order is part of the check: grids, then nets, then portal meshes. The net has no points
    // and the mesh no portals, but each still gets its file.
    EXPECT_EQ(written, (std::vector<std::filesystem::path>{MapFileStorage::GridFile(root.path(), 1),
                                                           MapFileStorage::PointNetFile(root.path(), 4),
                                                           MapFileStorage::PortalFile(root.path(), 5)}));
    EXPECT_TRUE(MapFileStorage::ReadGridData(root.path(), 1));
}
