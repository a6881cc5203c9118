/*
 * Runs the path map command in the test's own process and checks its exit status, its two text
 * streams and the files it leaves. The helpers build the argument list, catch the output and split
 * or read text for comparison. The shipped maps are reproduced by two routes, from a text picture
 * and from a scene's generators, and both must give the same bytes. Runs that write maps use a
 * temporary root, so the source tree stays as it is.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>

#include "engine/render/PixelBuffer.h"
#include "pathfinding/MapFileStorage.h"
#include "pathfinding/MapText.h"
#include "pathmap/PathMapTool.h"
#include "support/PathMapFixtures.h"
#include "support/TestEngine.h"

using namespace Lattice::PathFinding;
namespace fs = std::filesystem;

namespace {

const fs::path kSource(QUILLON_SOURCE_DIR);

struct ToolRun {
    int status = 0;
    std::string out;
    std::string err;
};

ToolRun PathMap(std::vector<std::string> args) {
    // The program name has to come first, as in a real argv. It is inserted before the pointers
    // below are taken, because they point into these strings and a later insertion could move
    // them.
    args.insert(args.begin(), "pathmap");
    std::vector<const char *> argv;
    for (const std::string &arg : args)
        argv.push_back(arg.c_str());
    std::ostringstream out;
    std::ostringstream err;
    ToolRun run;
    // The array has no null pointer after the last argument, so the tool has to go by the count.
    run.status = pathmap::RunPathMap(static_cast<int>(argv.size()), argv.data(), out, err);
    run.out = out.str();
    run.err = err.str();
    return run;
}

std::vector<std::string> Lines(const std::string &text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    // getline drops the line ends: "a\n" gives one line and an empty text gives none, so the size
    // is the number of messages.
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

std::string FileText(const fs::path &file) {
    // Binary mode keeps line ends as they are on disk, which a byte comparison needs. A file that
    // cannot be opened reads as an empty string.
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace

TEST(PathMapToolTest, TheSampleWorldLoadsWithoutARefusal) {
    test::TempDir out;
    const fs::path png = out.path() / "view.png";
    ToolRun run = PathMap({"--root", (kSource / "assets").string(), "--grid", "1,2", "--portal", "1", "--net", "1",
                           "--png", png.string()});
    EXPECT_EQ(run.status, 0);
    // Checked besides the status, since a complaint that did not stop the run would otherwise pass
    // unseen.
    EXPECT_EQ(run.err, "");
    EXPECT_NE(run.out.find("grid 1: 16 x 10 cells"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("grid 2: 12 x 10 cells"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("portals: 2 (10 in grid 1, 11 in grid 2)"), std::string::npos) << run.out;
    // One search text over two output lines also proves that the detail line follows straight
    // after its count.
    EXPECT_NE(run.out.find("lines: 1\n  11 - 10: 2 points, length 1\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("net 1: 6 points, 12 paths (0 empty)"), std::string::npos) << run.out;
    std::optional<engine::PixelBuffer> image = engine::PixelBuffer::LoadPng(png);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width(), 1200);
}

TEST(PathMapToolTest, EachMalformedFileGivesOneLineNamingItAndAFailure) {
    for (const test::MalformedMap &row : test::MalformedMaps()) {
        SCOPED_TRACE(row.name);
        test::TempDir root;
        const fs::path file = test::WriteMalformedRoot(root.path(), row);
        std::vector<std::string> args = {"--root", root.path().string(), "--grid", "1"};
        // args.back() is the "1" after --grid. A bad grid with id 7 makes it "1,7", so it is
        // loaded beside the good one; a bad portal or net keeps grid 1 and gets an option of its
        // own.
        if (row.kind == test::MalformedMap::Kind::Grid)
            args.back() = "1," + std::to_string(row.id);
        else
            args.insert(args.end(),
                        {row.kind == test::MalformedMap::Kind::Portal ? "--portal" : "--net", std::to_string(row.id)});
        ToolRun run = PathMap(args);
        EXPECT_EQ(run.status, 1);
        std::vector<std::string> lines = Lines(run.err);
        // Has to stop here on a failure, because lines[0] is read next.
        ASSERT_EQ(lines.size(), 1u) << run.err;
        EXPECT_NE(lines[0].find(file.string()), std::string::npos) << lines[0];
        EXPECT_NE(lines[0].find(row.reason), std::string::npos) << lines[0];
    }
}

// The shipped map files are exactly what the tool writes from the sample picture.
TEST(PathMapToolTest, TheShippedMapsAreTheSamplePicturesOutput) {
    test::TempDir root;
    ToolRun run =
        PathMap({"--root", root.path().string(), "--from-text", (kSource / "tools/pathmap/sampleWorld.txt").string()});
    ASSERT_EQ(run.status, 0) << run.err;
    std::vector<fs::path> shipped;
    for (const auto &entry : fs::recursive_directory_iterator(kSource / "assets/pathdata"))
        if (entry.is_regular_file())
            shipped.push_back(entry.path().lexically_relative(kSource / "assets"));
    std::vector<fs::path> written;
    for (const auto &entry : fs::recursive_directory_iterator(root.path() / "pathdata"))
        if (entry.is_regular_file())
            written.push_back(entry.path().lexically_relative(root.path()));
    // Directory iteration comes in no fixed order, so both lists are sorted before they are
    // compared.
    std::sort(shipped.begin(), shipped.end());
    std::sort(written.begin(), written.end());
    // Equal lists rule out missing and surplus files; the contents are compared in the loop below.
    EXPECT_EQ(shipped, written);
    for (const fs::path &file : written) {
        SCOPED_TRACE(file.string());
        EXPECT_EQ(FileText(kSource / "assets" / file), FileText(root.path() / file));
    }
}

// The generators, run over the sample scene, write exactly the shipped map files.
TEST(PathMapToolTest, TheSampleScenesGeneratorsWriteTheShippedMaps) {
    test::TempDir root;
    ToolRun run =
        PathMap({"--root", root.path().string(), "--generate", (kSource / "tools/pathmap/sampleScene.json").string(),
                 "--grid", "1,2", "--portal", "1", "--net", "1"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    std::size_t files = 0;
    for (const auto &entry : fs::recursive_directory_iterator(kSource / "assets/pathdata")) {
        if (!entry.is_regular_file())
            continue;
        const fs::path file = entry.path().lexically_relative(kSource / "assets");
        SCOPED_TRACE(file.string());
        EXPECT_NE(run.out.find("wrote " + (root.path() / file).string()), std::string::npos) << run.out;
        EXPECT_EQ(FileText(root.path() / file), FileText(entry.path()));
        ++files;
    }
    // The loop would pass without comparing anything if the folder were empty, so the count is
    // fixed too.
    EXPECT_EQ(files, 4u);
    // The same summary line as the first test expects from the shipped maps.
    EXPECT_NE(run.out.find("net 1: 6 points, 12 paths (0 empty)"), std::string::npos) << run.out;
}

TEST(PathMapToolTest, AGeneratorSceneWithoutCreateAllWritesNothing) {
    test::TempDir scene;
    // Well-formed JSON with a grid creator in it, so the refusal comes from the absent CreateAll
    // and not from an unreadable scene.
    const fs::path file = scene.Write("bare.json", R"({"name": "Bare", "children": [{"name": "Grid",
        "components": [{"type": "GridCreator", "fields": {"id": 1, "cellSizeX": 2, "cellSizeZ": 2}}]}]})");
    test::TempDir root;
    ToolRun run = PathMap({"--root", root.path().string(), "--generate", file.string()});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("no CreateAll component"), std::string::npos) << run.err;
    // Not even the folder may be left behind.
    EXPECT_FALSE(fs::exists(root.path() / "pathdata"));
}

// A search from grid 1 into grid 2: its walk is printed and drawn over the top view.
TEST(PathMapToolTest, ASearchPrintsItsWalkAndDrawsIt) {
    test::TempDir out;
    const fs::path png = out.path() / "search.png";
    // A point is given as x and z, and the output adds a height of 0: -14.5,0.5 is printed as
    // (-14.5, 0, 0.5).
    ToolRun run = PathMap({"--root", (kSource / "assets").string(), "--grid", "1,2", "--portal", "1", "--from",
                           "-14.5,0.5", "--to", "5.5,0.5", "--png", png.string()});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("search (-14.5, 0, 0.5) to (5.5, 0, 0.5): 9 points, the target is reached\n"),
              std::string::npos)
        << run.out;
    // Through both portals and ending at the target's cell centre.
    EXPECT_NE(run.out.find("  (-0.5, 0, 0.5)\n  (0.5, 0, 0.5)\n"), std::string::npos) << run.out;
    // The heading that follows directly shows that this is the last point of the walk.
    EXPECT_NE(run.out.find("  (5.5, 0, 0.5)\nturning cells: "), std::string::npos) << run.out;
    std::optional<engine::PixelBuffer> image = engine::PixelBuffer::LoadPng(png);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width(), 1200);

    // A search that finds no way fails with status 1, yet its result still goes to the normal
    // output.
    ToolRun nowhere =
        PathMap({"--root", (kSource / "assets").string(), "--grid", "1", "--from", "-14.5,0.5", "--to", "40,40"});
    EXPECT_EQ(nowhere.status, 1);
    EXPECT_NE(nowhere.out.find(": no path\n"), std::string::npos) << nowhere.out;
}

// A wrong command line gives 2, which sets it apart from the 1 of a run that failed on its data.
// Asking for help is no error and gives 0.
TEST(PathMapToolTest, UsageErrorsExitWithTwo) {
    EXPECT_EQ(PathMap({"--from", "1,2"}).status, 2);
    EXPECT_EQ(PathMap({"--from", "1;2", "--to", "3,4"}).status, 2);
    EXPECT_EQ(PathMap({"--grid", "1,x"}).status, 2);
    EXPECT_EQ(PathMap({"--nonsense"}).status, 2);
    EXPECT_EQ(PathMap({"--help"}).status, 0);
}
