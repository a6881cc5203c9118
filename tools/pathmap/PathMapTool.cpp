/*
 * Runs one command-line request from start to finish: it checks the options, writes map files if
 * asked, loads the wanted ids into a fresh World, prints its summary, then searches a path and
 * draws a picture on demand. The writing steps come before the load, so files made in a run can be
 * loaded by the same run. Engine messages gather in a log capture that is emptied to err between
 * stages, and an error entry there turns the exit status to 1. The search fills one optional
 * overlay, which the renderer later draws.
 */
#include "PathMapTool.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <vector>

#include "PathMapView.h"
#include "engine/core/CommandLine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "pathfinding/Grid.h"
#include "pathfinding/IPathListener.h"
#include "pathfinding/MapText.h"
#include "pathfinding/PathRequestData.h"
#include "pathfinding/PathSearch.h"
#include "pathfinding/PointNet.h"
#include "pathfinding/Portal.h"
#include "pathfinding/World.h"
#include "pathfinding/authoring/CreateAll.h"
#include "pathfinding/pathFindingComponents.h"

namespace pathmap {

using namespace Lattice::PathFinding;

namespace {

std::string Number(double value) {
    // %g keeps six significant digits and drops trailing zeros: 2.50 prints as 2.5 and 1234567 as
    // 1.23457e+06, well within 32 characters.
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

std::string Point(const Vector3 &p) {
    return "(" + Number(p.x) + ", " + Number(p.y) + ", " + Number(p.z) + ")";
}

// "1,2,5" as ids; none when a part is not a whole number.
std::optional<std::vector<int>> IdList(const std::string &text) {
    std::vector<int> ids;
    std::size_t start = 0;
    // The <= lets an empty last part be seen: for "1," start becomes 2, equal to the size, and
    // that part is refused below. For "1,2" start ends at 4, past the size of 3.
    while (start <= text.size()) {
        std::size_t comma = text.find(',', start);
        if (comma == std::string::npos)
            comma = text.size();
        int id = 0;
        const char *begin = text.data() + start;
        const char *end = text.data() + comma;
        auto result = std::from_chars(begin, end, id);
        // from_chars skips no spaces and stops at the first character it cannot use, so the
        // pointer check refuses "1x". An id too large for int fails through ec. Duplicates stay in
        // the list.
        if (begin == end || result.ec != std::errc() || result.ptr != end)
            return std::nullopt;
        ids.push_back(id);
        start = comma + 1;
    }
    return ids;
}

// "X,Z" on the ground: y is the height of the first grid whose rectangle holds (X, Z), else 0.
std::optional<Vector3> GroundPoint(const World &world, const std::string &text) {
    const std::size_t comma = text.find(',');
    if (comma == std::string::npos)
        return std::nullopt;
    float x = 0.0f;
    float z = 0.0f;
    const char *end = text.data() + text.size();
    auto first = std::from_chars(text.data(), text.data() + comma, x);
    auto second = std::from_chars(text.data() + comma + 1, end, z);
    // Both numbers must use up their text, so "1,2,3" fails at the second comma. from_chars also
    // reads "inf" and "nan", hence the finite test.
    if (first.ec != std::errc() || first.ptr != text.data() + comma || second.ec != std::errc() || second.ptr != end ||
        !std::isfinite(x) || !std::isfinite(z))
        return std::nullopt;
    // Edges count as inside, so a point on the border of two touching grids takes the height of
    // the one listed first.
    for (const Grid *grid : world.Grids())
        if (grid->LeftSide() <= x && x <= grid->RightSide() && grid->BottomSide() <= z && z <= grid->TopSide())
            return Vector3(x, grid->height, z);
    return Vector3(x, 0.0f, z);
}

// Runs the generators of a scene file (an object template) in a headless engine rooted at the
// file's folder and writes their map files under root. False when the scene did not load, holds no
// CreateAll or a generator failed (all logged).
bool Generate(const std::filesystem::path &scene, const std::filesystem::path &root,
              std::vector<std::filesystem::path> &written) {
    if (scene.extension() != ".json") {
        engine::Log::Error(scene.string() + ": a scene is a .json object template");
        return false;
    }
    engine::EngineOptions options;
    // The template is found by its stem below this root: maps/town.json gives root maps and name
    // town. A bare town.json has no parent path, so the current folder is used.
    options.assetRoot = scene.has_parent_path() ? scene.parent_path() : std::filesystem::path(".");
    options.inMemorySettings = true;
    options.headless = true;
    engine::Engine engine(options);
    RegisterPathFindingComponents(engine.components());
    engine::GameObject *top = engine.Instantiate(scene.stem().string());
    if (!top)
        return false;
    std::vector<CreateAll *> savers = top->GetComponentsInChildren<CreateAll>(true);
    if (savers.empty()) {
        engine::Log::Error(scene.string() + ": no CreateAll component to save the generators");
        return false;
    }
    // The generators register their grids in a world of their own, not the game's.
    World generated;
    bool ok = true;
    // Save stands to the left of && so that one failure does not keep the later savers from
    // running.
    for (CreateAll *saver : savers)
        ok = saver->Save(root, &generated, &written) && ok;
    return ok;
}

// Keeps copies of a search's answer, since the pooled result passed in ends with the callback.
// path stays unset when the result is null.
class Collector : public IPathListener {
public:
    void OnPathCallback(PooledPathData result) override {
        answered = true;
        if (result) {
            path = result->path;
            reached = result->isReached;
        }
    }
    bool answered = false;
    std::optional<std::vector<Vector3>> path;
    bool reached = false;
};

// Restores the log's stderr output when the command ends.
struct QuietLog {
    QuietLog() { engine::Log::SetStderrEnabled(false); }
    ~QuietLog() { engine::Log::SetStderrEnabled(true); }
};

} // namespace

std::string Summary(const World &world) {
    std::ostringstream out;
    for (const Grid *grid : world.Grids()) {
        std::size_t blocked = 0;
        for (std::size_t i = 0; i < grid->CellCount(); ++i)
            blocked += grid->CellAt(i).IsBlocked() ? 1 : 0;
        // Widened before multiplying, so large precisions do not overflow int. Slots without a
        // stored cell are holes: 10 x 8 with 76 cells stored gives 4.
        const long long slots = static_cast<long long>(grid->precisionX) * grid->precisionZ;
        out << "grid " << grid->id << ": " << grid->precisionX << " x " << grid->precisionZ << " cells of side "
            << Number(grid->cellLength) << " around " << Point(grid->positionInWorld) << ", " << grid->CellCount()
            << " stored (" << blocked << " blocked), " << slots - static_cast<long long>(grid->CellCount())
            << " holes, " << (grid->IsDense() ? "dense" : "sparse") << ", " << grid->portalList.size() << " portals\n";
    }
    out << "portals: " << world.Portals().size();
    for (std::size_t i = 0; i < world.Portals().size(); ++i) {
        const Portal *portal = world.Portals()[i];
        out << (i == 0 ? " (" : ", ") << portal->id << " in grid " << portal->gridID;
    }
    out << (world.Portals().empty() ? "\n" : ")\n");
    const std::vector<const PortalLine *> lines = world.StoredPortalLines();
    out << "lines: " << lines.size() << "\n";
    for (const PortalLine *line : lines)
        out << "  " << line->portal1->id << " - " << line->portal2->id << ": " << line->path.size()
            << " points, length " << Number(line->distance) << "\n";
    for (const PointNet *net : world.PointNets()) {
        std::size_t empty = 0;
        for (const PointNetPath *path : net->Paths())
            empty += path->path.empty() ? 1 : 0;
        out << "net " << net->id << ": " << net->PointCount() << " points, " << net->Paths().size() << " paths ("
            << empty << " empty)\n";
    }
    return out.str();
}

// Usage errors return 2 at once, and an error logged while writing maps ends the run with 1.
// Errors during the load merely set the status, so the summary, search and picture still follow
// and the code is returned at the end.
int RunPathMap(int argc, const char *const *argv, std::ostream &out, std::ostream &err) {
    engine::CommandLine cli({
        {"help", "", "show this help and exit"},
        {"root", "DIR", "data root holding pathdata/ (default: the source tree's assets/)"},
        {"grid", "IDS", "grid ids to load, comma separated"},
        {"portal", "IDS", "portal mesh ids to load"},
        {"net", "IDS", "way-point net ids to load"},
        {"png", "FILE", "write a top view of what loaded"},
        {"from-text", "FILE", "write the map files a text picture describes under the root, then load"},
        {"generate", "SCENE", "run the map generators of a scene (.json template), write their files, then load"},
        {"from", "X,Z", "search a path from this ground point (with --to) and print it; --png draws it"},
        {"to", "X,Z", "the target of --from"},
    });
    if (!cli.Parse(argc, argv)) {
        err << "pathmap: " << cli.error() << "\n\n" << cli.Usage("pathmap");
        return 2;
    }
    if (cli.Has("help")) {
        out << cli.Usage("pathmap");
        return 0;
    }
    // Same order as names and as the arguments of Load below; an option that was not given leaves
    // its list empty.
    std::vector<int> lists[3];
    const char *names[3] = {"grid", "portal", "net"};
    for (int i = 0; i < 3; ++i)
        if (auto text = cli.Value(names[i])) {
            auto ids = IdList(*text);
            if (!ids) {
                err << "pathmap: --" << names[i] << " wants ids like 1,2\n";
                return 2;
            }
            lists[i] = *ids;
        }
    const std::filesystem::path root = cli.Value("root").value_or(QUILLON_DEFAULT_ASSET_DIR);

    // Messages reach the user through err instead of the log's own stderr output. Declared before
    // the capture, so that output comes back after the capture has ended, whichever return is
    // taken.
    QuietLog quiet;
    engine::LogCapture log;
    int status = 0;
    // Prints entries that are not Info, but only Error entries change the status. Clearing the log
    // keeps the next call from printing them again.
    auto reportLog = [&] {
        for (const engine::LogEntry &entry : log.Entries())
            if (entry.level != engine::LogLevel::Info) {
                err << entry.message << "\n";
                if (entry.level == engine::LogLevel::Error)
                    status = 1;
            }
        log.Clear();
    };

    if (auto picture = cli.Value("from-text")) {
        std::ifstream in(*picture, std::ios::binary);
        if (!in) {
            err << "pathmap: cannot read " << *picture << "\n";
            return 1;
        }
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::string error;
        std::optional<MapText> map = ParseMapText(text, &error);
        if (!map) {
            err << *picture << ": " << error << "\n";
            return 1;
        }
        std::vector<std::filesystem::path> written;
        WriteMapText(*map, root, &written);
        for (const auto &file : written)
            out << "wrote " << file.string() << "\n";
        reportLog();
        if (status != 0)
            return status;
    }

    if (auto scene = cli.Value("generate")) {
        std::vector<std::filesystem::path> written;
        // Generate can fail after some files were written, so their names are printed before the
        // result is judged.
        const bool generated = Generate(*scene, root, written);
        for (const auto &file : written)
            out << "wrote " << file.string() << "\n";
        reportLog();
        if (!generated || status != 0)
            return 1;
    }
    if (cli.Has("from") != cli.Has("to")) {
        err << "pathmap: --from and --to go together\n";
        return 2;
    }

    // Created after both writers so that it reads their files from disk; the ids still have to be
    // named by --grid, --portal or --net.
    World world;
    world.SetFileRoot(root);
    world.Load(lists[0], lists[1], lists[2]);
    reportLog();
    out << Summary(world);

    std::optional<SearchOverlay> search;
    if (cli.Has("from")) {
        std::optional<Vector3> from = GroundPoint(world, *cli.Value("from"));
        std::optional<Vector3> to = GroundPoint(world, *cli.Value("to"));
        if (!from || !to) {
            err << "pathmap: --from and --to want points like 2.5,-1\n";
            return 2;
        }
        search.emplace();
        search->from = *from;
        search->to = *to;
        // The searcher writes turning cells straight into the overlay. They point into world,
        // which is declared earlier and so outlives the overlay.
        PathSearch searcher(&world);
        searcher.SetTurningCellTrace(&search->turningCells);
        Collector collector;
        PathRequestData request;
        request.fromPosition = *from;
        request.toPosition = *to;
        request.isSmooth = true;
        request.pathListener = &collector;
        // The answer is read right below, so the callback has to run before Request returns.
        // Without a result the path stays unset, "no path" is printed and the status becomes 1.
        searcher.Request(&request);
        out << "search " << Point(*from) << " to " << Point(*to) << ": ";
        if (collector.path) {
            search->path = *collector.path;
            out << search->path.size() << " points, "
                << (collector.reached ? "the target is reached" : "to the reachable cell nearest the target") << "\n";
            for (const Vector3 &point : search->path)
                out << "  " << Point(point) << "\n";
            out << "turning cells: " << search->turningCells.size() << "\n";
        } else {
            out << "no path\n";
            status = 1;
        }
        reportLog();
    }
    // Works with or without a search. After a failed one the overlay still carries both end
    // points, with an empty path.
    if (auto png = cli.Value("png")) {
        if (RenderTopView(world, search ? &*search : nullptr).SavePng(*png))
            out << "top view: " << *png << "\n";
        reportLog();
    }
    return status;
}

} // namespace pathmap
