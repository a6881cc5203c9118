/*
 * Plays battles in forked child processes and condenses their results into a Markdown table.
 * PlayAll starts the children through Launch; each runs PlayBattle and sends its result through a
 * pipe as one line of text, which Collect reads and decodes in the parent. Summarise then groups
 * the results by level and difficulty, and FormatTable prints the groups. The assumed team is
 * worked out from the character table, a process-wide map that has to be loaded before
 * AssumedCareers or AssumedTeamLevels can find any career.
 */
#include "CampaignSim.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <sstream>

#include "app/BattleLauncher.h"
#include "app/GameApplication.h"
#include "data/CharacterInfoConfig.h"
#include "data/GameLevelConfig.h"
#include "data/configTables.h"
#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "platform/adsOption.h"

namespace campaignsim {

namespace {

// The first launch logs the device language at error level, as designed; it is not a fault.
constexpr const char *kLanguage = "English";
// Converts chapters behind into levels; with the four chapters assumed below, the last level is
// 48.
constexpr int kLevelsPerChapter = 12;
// Frames the set-up may take before the rounds start, beyond the battle's own limit.
constexpr float kLoadingSeconds = 30.0f;

// Tabs and line breaks separate the cells and lines of the pipe format, so free text must not
// contain them.
std::string OneLine(std::string text) {
    std::replace_if(
        text.begin(), text.end(), [](char c) { return c == '\t' || c == '\n' || c == '\r'; }, ' ');
    return text;
}

// A child's result travels to the parent as one tab-separated line.
std::string Encode(const BattleResult &r) {
    // Decode reads these cells by position, so a change to their order or number has to be made in
    // both functions.
    std::ostringstream out;
    out << OneLine(r.result) << '\t' << r.victory << '\t' << r.stars << '\t' << r.crystalHp << '\t' << r.crystalMaxHp
        << '\t' << r.battleSeconds << '\t' << r.logHash << '\t';
    for (size_t i = 0; i < r.team.size(); ++i)
        out << (i ? "," : "") << r.team[i];
    // The error comes last because it may be empty: the line then ends in a tab, and Decode sees
    // eight cells instead of nine.
    out << '\t' << OneLine(r.firstError) << '\n';
    return out.str();
}

bool Decode(std::string line, BattleResult &r) {
    while (!line.empty() && line.back() == '\n')
        line.pop_back();
    std::vector<std::string> cells;
    std::string cell;
    std::istringstream in(line);
    while (std::getline(in, cell, '\t'))
        cells.push_back(cell);
    // Eight cells are the least a complete line gives, since getline yields no cell after a final
    // tab. An empty team still counts as a cell, as a tab follows it. A child that stopped early
    // fails here.
    if (cells.size() < 8)
        return false;
    r.result = cells[0];
    r.victory = cells[1] == "1";
    r.stars = std::atoi(cells[2].c_str());
    r.crystalHp = std::atoll(cells[3].c_str());
    r.crystalMaxHp = std::atoll(cells[4].c_str());
    r.battleSeconds = std::atof(cells[5].c_str());
    r.logHash = std::strtoull(cells[6].c_str(), nullptr, 10);
    std::istringstream team(cells[7]);
    for (std::string t; std::getline(team, t, ',');)
        r.team.push_back(std::atoi(t.c_str()));
    r.firstError = cells.size() > 8 ? cells[8] : std::string();
    return true;
}

// pid stays -1 when the pipe or the fork failed, which is how PlayAll recognises a battle that
// never started. index is the battle's place in the results.
struct Child {
    pid_t pid = -1;
    int fd = -1;
    size_t index = 0;
    std::string text;
};

// Forks a child that plays the battle with its output silenced and writes its result line.
Child Launch(const Options &options, const Battle &battle, size_t index) {
    Child child;
    child.index = index;
    int fds[2];
    if (pipe(fds) != 0)
        return child;
    // Text still in the buffers would be copied into the child by fork and could be written twice.
    std::fflush(stdout);
    std::fflush(stderr);
    pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        if (FILE *null = std::fopen("/dev/null", "w")) {
            dup2(fileno(null), STDOUT_FILENO);
            dup2(fileno(null), STDERR_FILENO);
        }
        std::string line = Encode(PlayBattle(options, battle));
        size_t written = 0;
        // write may accept only part of the line, so it is repeated from where it stopped. If it
        // fails, the parent gets a shortened line.
        while (written < line.size()) {
            ssize_t n = write(fds[1], line.data() + written, line.size() - written);
            if (n <= 0)
                break;
            written += static_cast<size_t>(n);
        }
        close(fds[1]);
        std::fflush(stdout);
        // Leaves without running the exit handlers and static destructors that the child inherited
        // from the parent.
        _exit(0);
    }
    // The parent must give up its copy of the write end, or the read in Collect would never see
    // the end of the data.
    close(fds[1]);
    if (pid < 0) {
        close(fds[0]);
        return child;
    }
    child.pid = pid;
    child.fd = fds[0];
    return child;
}

BattleResult Collect(Child &child, const Battle &battle) {
    char buffer[4096];
    ssize_t n;
    // Reads to the end before waiting for the process, so a child cannot block on a full pipe
    // while the parent waits for it. An interrupted read is tried again.
    while ((n = read(child.fd, buffer, sizeof buffer)) > 0 || (n < 0 && errno == EINTR))
        if (n > 0)
            child.text.append(buffer, static_cast<size_t>(n));
    close(child.fd);
    int status = 0;
    while (waitpid(child.pid, &status, 0) < 0 && errno == EINTR) {
    }
    BattleResult r;
    r.battle = battle;
    // A signal overrides whatever text arrived. A child that exited normally but sent no complete
    // line is reported as crashed too.
    if (WIFSIGNALED(status)) {
        r.result = "crashed (signal " + std::to_string(WTERMSIG(status)) + ")";
        r.firstError = r.result;
    } else if (!Decode(child.text, r)) {
        r.result = "crashed (no result)";
        r.firstError = r.result;
    }
    r.battle = battle;
    return r;
}

} // namespace

std::map<int, std::vector<int>> LevelsByChapter(const std::filesystem::path &assets) {
    engine::EngineOptions options;
    options.assetRoot = assets;
    options.inMemorySettings = true;
    options.headless = true;
    // The engine lives only for this call, while the tables it loads stay in their static maps;
    // the level map is returned as a copy.
    engine::Engine engine(options);
    configtables::LoadAll(engine.assets());
    return GameLevelConfig::dataMap;
}

int AssumedCharacterLevel(int level) {
    // From level 1 at the first level to 10 at the last boss, one step about every five levels.
    constexpr int kLastLevel = 4 * kLevelsPerChapter;
    // A team some chapters behind can come out at zero or below, which counts as the first level.
    level = std::clamp(level, 1, kLastLevel);
    // Integer division rounds down: level 1 gives 1, level 12 gives 1 + 99 / 47 = 3, and level 48
    // gives 1 + 423 / 47 = 10.
    return 1 + 9 * (level - 1) / (kLastLevel - 1);
}

std::map<int, int> AssumedTeamLevels(int level, int chaptersBehind) {
    std::map<int, int> levels;
    // For level 30 and one chapter behind, reached is 18, and the owned careers get level 1 + 153
    // / 47 = 4.
    int reached = level - chaptersBehind * kLevelsPerChapter;
    // Only the careers owned are raised; the others stay where a fresh store has them, so a boss
    // medal at the last level still has a career to go to.
    for (int type : AssumedCareers(level, chaptersBehind))
        levels[type] = AssumedCharacterLevel(reached);
    return levels;
}

std::set<int> AssumedCareers(int level, int chaptersBehind) {
    std::set<int> owned;
    int reached = level - chaptersBehind * kLevelsPerChapter;
    // Diamond careers (a negative unlock level) are assumed not bought.
    for (const auto &[type, row] : CharacterInfoConfig::characterInfoMap)
        if (row->isDefault || (row->unlockLevel > 0 && row->unlockLevel < reached))
            owned.insert(type);
    return owned;
}

BattleResult PlayBattle(const Options &options, const Battle &battle) {
    BattleResult result;
    result.battle = battle;
    // The sink writes into the local result, so it has to be detached before this function
    // returns. Only the first error is kept.
    int sink = engine::Log::AttachSink([&result](const engine::LogEntry &entry) {
        if (entry.level == engine::LogLevel::Error && result.firstError.empty() && entry.message != kLanguage)
            result.firstError = entry.message;
    });

    GameApplication::RunSettings settings;
    settings.engine.assetRoot = options.assets;
    settings.engine.inMemorySettings = true;
    settings.engine.headless = true;
    settings.engine.seed = battle.seed;
    settings.presentation.renderer.window = false;
    if (options.screenshotAt) {
        settings.presentation.screenshot = options.screenshot;
        // Turns seconds into a frame number, at least 1. With a step of 0.02, for example, 10
        // seconds would be frame 500.
        settings.presentation.screenshotFrame =
            std::max<int64_t>(1, std::llround(*options.screenshotAt / settings.engine.fixedStep));
        settings.presentation.quitAfterScreenshot = false;
    }
    // An upper bound for the whole run; the loading allowance keeps it from cutting off a battle
    // before its own time limit does.
    settings.frames =
        static_cast<int64_t>(std::ceil((options.timeLimit + kLoadingSeconds) / settings.engine.fixedStep));
    settings.language = kLanguage;
    settings.ads = adsoption::FactoryFor("off", false).value_or(AdsManager::ServiceFactory{});
    BattleLauncher::Options launcher;
    launcher.level = battle.level;
    launcher.difficulty = battle.difficulty;
    launcher.battleLog = options.battleLog.string();
    launcher.hashLog = true;
    launcher.timeLimit = options.timeLimit;
    launcher.characterLevels = AssumedTeamLevels(battle.level, options.chaptersBehind);
    launcher.ownedCareers = AssumedCareers(battle.level, options.chaptersBehind);
    // The assumed player has met every tutorial on the way; the AI would never tap one away.
    launcher.tutorialsDone = true;
    settings.battle = std::move(launcher);
    // Play takes a stop flag, and this one is never set, so a run is not ended through it.
    static volatile std::sig_atomic_t never = 0;
    GameApplication::Play(std::move(settings), &never);
    engine::Log::DetachSink(sink);

    const BattleLauncher::Outcome &outcome = BattleLauncher::lastOutcome;
    result.result = outcome.result.empty() ? "no result" : outcome.result;
    result.victory = outcome.victory;
    result.stars = outcome.stars;
    result.crystalHp = outcome.crystalHp;
    result.crystalMaxHp = outcome.crystalMaxHp;
    // Uses the default step, which the settings above leave unchanged.
    result.battleSeconds =
        static_cast<double>(outcome.battleFrames) * static_cast<double>(engine::EngineOptions{}.fixedStep);
    result.logHash = outcome.logHash;
    result.team = outcome.team;
    return result;
}

std::vector<BattleResult> PlayAll(const Options &options, const std::vector<Battle> &battles,
                                  const std::function<void(const BattleResult &, size_t done)> &progress) {
    // Sized in advance so that each result can be stored at its battle's index.
    std::vector<BattleResult> results(battles.size());
    std::vector<Child> running;
    size_t next = 0, done = 0;
    int jobs = std::max(1, options.jobs);
    while (done < battles.size()) {
        while (next < battles.size() && static_cast<int>(running.size()) < jobs) {
            Child child = Launch(options, battles[next], next);
            if (child.pid < 0) {
                // A battle that could not be started still counts as done; otherwise the outer
                // loop would never end.
                results[next].battle = battles[next];
                results[next].result = "crashed (no process)";
                results[next].firstError = results[next].result;
                ++done;
                if (progress)
                    progress(results[next], done);
            } else {
                running.push_back(child);
            }
            ++next;
        }
        // Happens when every launch of this round failed, so there is no child to wait for.
        if (running.empty())
            continue;
        // The oldest first: results come back in order, and a child writes one short line, so
        // waiting on it does not stall the others.
        Child child = running.front();
        running.erase(running.begin());
        results[child.index] = Collect(child, battles[child.index]);
        ++done;
        if (progress)
            progress(results[child.index], done);
    }
    return results;
}

std::vector<TableRow> Summarise(const std::vector<BattleResult> &results) {
    // The map's key sorts the rows by level and then difficulty. The pointers refer to the
    // caller's vector, which outlives them.
    std::map<std::pair<int, int>, std::vector<const BattleResult *>> groups;
    for (const BattleResult &r : results)
        groups[{r.battle.level, r.battle.difficulty}].push_back(&r);
    std::vector<TableRow> rows;
    for (const auto &[key, group] : groups) {
        TableRow row;
        row.level = key.first;
        row.difficulty = key.second;
        row.battles = static_cast<int>(group.size());
        double seconds = 0.0, crystal = 0.0, stars = 0.0;
        for (const BattleResult *r : group) {
            seconds += r->battleSeconds;
            stars += r->stars;
            if (r->victory) {
                ++row.wins;
                // A win without a known maximum adds nothing to the sum but still counts in the
                // mean. Wins at 50 and 100 percent give 75.
                if (r->crystalMaxHp > 0)
                    crystal += 100.0 * static_cast<double>(r->crystalHp) / static_cast<double>(r->crystalMaxHp);
            }
            if (r->result == "time limit")
                ++row.timeLimits;
            if (row.firstError.empty() && !r->firstError.empty())
                row.firstError = r->firstError;
        }
        // A group exists only once a result was added, so battles is at least 1. Wins may be zero,
        // hence the check for the crystal's mean.
        row.meanSeconds = seconds / row.battles;
        row.meanStars = stars / row.battles;
        row.meanCrystalPercent = row.wins > 0 ? crystal / row.wins : 0.0;
        rows.push_back(row);
    }
    return rows;
}

std::string FormatTable(const std::vector<TableRow> &rows) {
    std::string out = "| level | difficulty | battles | win rate | time limits | mean battle s | crystal hp left % | "
                      "mean stars | first error |\n"
                      "| ---: | ---: | ---: | ---: | ---: | ---: | ---: | ---: | --- |\n";
    char line[512];
    for (const TableRow &row : rows) {
        // The cut to 120 characters keeps the row well within the buffer, and a "|" in the text
        // would otherwise begin a new table cell.
        std::string error = row.firstError.empty() ? "" : row.firstError.substr(0, 120);
        std::replace(error.begin(), error.end(), '|', '/');
        std::snprintf(line, sizeof line, "| %d | %d | %d | %d/%d | %d | %.1f | %.0f | %.2f | %s |\n", row.level,
                      row.difficulty, row.battles, row.wins, row.battles, row.timeLimits, row.meanSeconds,
                      row.meanCrystalPercent, row.meanStars, error.c_str());
        out += line;
    }
    return out;
}

// For children the system reports the largest single process already waited for, not their sum, so
// the figure is complete only after PlayAll has returned.
double PeakResidentMiB(bool children) {
    rusage usage{};
    getrusage(children ? RUSAGE_CHILDREN : RUSAGE_SELF, &usage);
    // Linux reports kilobytes.
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

} // namespace campaignsim
