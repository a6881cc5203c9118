// Plays levels headless as the game does and reports how they end: one battle (--level), a sweep
// (--all or --chapter) with a table of level x difficulty, or the recorded battles of a file
// (--check, --record). Exits 1 when any battle logs an error or does not end within the time
// limit (or, with --check, differs from its record), 2 on a usage error or an unknown level.
#include <cinttypes>
#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "CampaignSim.h"
#include "engine/core/CommandLine.h"
#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"

namespace {

using campaignsim::Battle;
using campaignsim::BattleResult;

// Difficulties run from 0 to kDifficulties - 1. The check of --difficulty and the sweep's loop
// share this count, but the help text and the error message spell out "0 to 4" and have to change
// with it.
constexpr int kDifficulties = 5;

// Sixteen hex digits padded with zeros, plus the terminator: 255 becomes "00000000000000ff". The
// fixed form matters because --check compares hashes as text with what --record wrote.
std::string HashText(uint64_t hash) {
    char text[17];
    std::snprintf(text, sizeof text, "%016" PRIx64, hash);
    return text;
}

std::string Describe(const BattleResult &r) {
    std::string line = "level " + std::to_string(r.battle.level) + " difficulty " +
                       std::to_string(r.battle.difficulty) + " seed " + std::to_string(r.battle.seed) + ": " + r.result;
    char figures[160];
    // The percentage is cut, not rounded: 2 of 3 hit points give 66. A battle without a crystal
    // maximum shows 0 instead of dividing by zero.
    int crystal = r.crystalMaxHp > 0 ? static_cast<int>(100 * r.crystalHp / r.crystalMaxHp) : 0;
    std::snprintf(figures, sizeof figures, ", %.1f s, crystal %d%%, log hash %s", r.battleSeconds, crystal,
                  HashText(r.logHash).c_str());
    line += figures;
    if (!r.firstError.empty())
        line += ", first error: " + r.firstError;
    return line;
}

// A recorded battle: "LEVEL DIFFICULTY SEED RESULT... HASH" ('#' starts a comment).
struct Recorded {
    Battle battle;
    std::string result;
    // Kept as text in the form HashText gives, and empty when the line lists a battle without its
    // outcome.
    std::string hash;
};

// Keeps the records in file order. The first line that does not parse ends the reading with a
// message and false; the vectors may then be partly filled, so the caller must give up, as main
// does.
bool ReadRecords(const std::string &path, std::vector<Recorded> &records, std::vector<std::string> &comments) {
    std::ifstream in(path);
    if (!in) {
        std::fprintf(stderr, "campaign_sim: cannot read %s\n", path.c_str());
        return false;
    }
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        // Blank lines and lines whose first character is '#' are kept as they are, so that
        // --record can write them back. It puts them all ahead of the battles, wherever they stood
        // before.
        if (line.empty() || line[0] == '#') {
            comments.push_back(line);
            continue;
        }
        std::istringstream words(line);
        Recorded r;
        std::vector<std::string> rest;
        if (!(words >> r.battle.level >> r.battle.difficulty >> r.battle.seed)) {
            std::fprintf(stderr, "campaign_sim: %s:%d: expected LEVEL DIFFICULTY SEED\n", path.c_str(), number);
            return false;
        }
        for (std::string w; words >> w;)
            rest.push_back(w);
        // The hash is the last word and all words before it form the result, which may therefore
        // have several: "5 0 1 a b 00000000000000ff" gives the result "a b". With fewer than two
        // words both fields stay empty, which is enough for a list given to --record but can never
        // match in --check.
        if (rest.size() >= 2) {
            r.hash = rest.back();
            rest.pop_back();
            for (size_t i = 0; i < rest.size(); ++i)
                r.result += (i ? " " : "") + rest[i];
        }
        records.push_back(r);
    }
    return true;
}

} // namespace

// Works in stages: check the whole command line, turn the chosen mode into one flat list of
// battles, play the list, then report in the way of that mode. Every usage error returns before
// the first battle starts.
int main(int argc, char **argv) {
    engine::CommandLine cli({
        {"help", "", "show this help and exit"},
        {"assets", "DIR", "asset folder (default: the source tree's assets/)"},
        {"level", "ID", "play one battle of this level (with --seeds: a sweep of it)"},
        {"difficulty", "D", "difficulty 0 to 4 (one battle: default 0; a sweep: default all five)"},
        {"seed", "N", "seed of one battle (default 1)"},
        {"all", "", "sweep every level of config/game_level"},
        {"chapter", "N", "sweep the levels of chapter N"},
        {"seeds", "N", "a sweep plays seeds 1 to N (default 10)"},
        {"time-limit", "SECONDS", "battle seconds after which a battle counts as not ended (default 600)"},
        {"jobs", "N", "battles played at once, each in its own process (default 1)"},
        {"behind", "CHAPTERS", "set the team up CHAPTERS chapters under-levelled (default 0)"},
        {"table", "FILE", "write the sweep's table to FILE as well as to standard output"},
        {"screenshot-at", "SECONDS", "draw the frame SECONDS into the run offscreen to --screenshot"},
        {"screenshot", "FILE", "the PNG of --screenshot-at"},
        {"battle-log", "FILE", "write one battle's per-frame log to FILE"},
        {"check", "FILE", "play the battles recorded in FILE and compare their results and log hashes"},
        {"record", "FILE", "play the battles listed in FILE and write their results and log hashes into it"},
    });
    if (!cli.Parse(argc, argv)) {
        std::fprintf(stderr, "campaign_sim: %s\n\n%s", cli.error().c_str(), cli.Usage("campaign_sim").c_str());
        return 2;
    }
    if (cli.Has("help")) {
        std::printf("%s", cli.Usage("campaign_sim").c_str());
        return 0;
    }
    std::optional<long long> level = cli.IntValue("level"), difficulty = cli.IntValue("difficulty"),
                             seed = cli.IntValue("seed"), chapter = cli.IntValue("chapter"),
                             seeds = cli.IntValue("seeds"), jobs = cli.IntValue("jobs"),
                             behind = cli.IntValue("behind");
    campaignsim::Options options;
    options.assets = cli.Value("assets").value_or(engine::EngineOptions{}.assetRoot.string());
    // Has three outcomes: none when the option is absent, so the default stands; the value when it
    // is a positive number; and -1 after printing a message, which the caller turns into exit code
    // 2.
    auto seconds = [&cli](const char *name) -> std::optional<float> {
        if (auto text = cli.Value(name)) {
            char *end = nullptr;
            float value = std::strtof(text->c_str(), &end);
            // The whole text must be a number: "10s" stops at the 's' and is refused. "nan" is
            // refused too, since it does not compare greater than zero.
            if (end && *end == '\0' && value > 0.0f)
                return value;
            std::fprintf(stderr, "campaign_sim: --%s must be a positive number of seconds\n", name);
            return -1.0f;
        }
        return std::nullopt;
    };
    std::optional<float> limit = seconds("time-limit"), shotAt = seconds("screenshot-at");
    // Parse has succeeded by now, so this single test comes after all the number lookups above and
    // covers them together.
    if (!cli.error().empty()) {
        std::fprintf(stderr, "campaign_sim: %s\n", cli.error().c_str());
        return 2;
    }
    if ((limit && *limit < 0) || (shotAt && *shotAt < 0))
        return 2;
    // Counts the modes given, since exactly one must be chosen. --seeds is not a mode of its own;
    // it only turns --level into a sweep.
    int modes = (level ? 1 : 0) + (cli.Has("all") ? 1 : 0) + (chapter ? 1 : 0) + (cli.Has("check") ? 1 : 0) +
                (cli.Has("record") ? 1 : 0);
    if (modes != 1) {
        std::fprintf(stderr, "campaign_sim: give one of --level, --all, --chapter, --check, --record\n\n%s",
                     cli.Usage("campaign_sim").c_str());
        return 2;
    }
    if (difficulty && (*difficulty < 0 || *difficulty >= kDifficulties)) {
        std::fprintf(stderr, "campaign_sim: --difficulty must be 0 to 4\n");
        return 2;
    }
    // The seed must not be negative because it is cast to an unsigned 64-bit value further down,
    // where -1 would become a huge seed.
    if ((seeds && *seeds < 1) || (jobs && *jobs < 1) || (behind && *behind < 0) || (seed && *seed < 0)) {
        std::fprintf(stderr, "campaign_sim: --seeds and --jobs must be at least 1, --seed and --behind not negative\n");
        return 2;
    }
    // The first half wants both screenshot options or neither. The second half ties the picture
    // and the battle log to a single battle, as each names just one output file.
    if (shotAt.has_value() != cli.Has("screenshot") || ((shotAt || cli.Has("battle-log")) && (!level || seeds))) {
        std::fprintf(stderr, "campaign_sim: --screenshot-at and --screenshot go together, and with --battle-log "
                             "only with one --level battle\n");
        return 2;
    }
    if (limit)
        options.timeLimit = *limit;
    options.jobs = jobs ? static_cast<int>(*jobs) : 1;
    options.chaptersBehind = behind ? static_cast<int>(*behind) : 0;
    options.screenshotAt = shotAt;
    options.screenshot = cli.Value("screenshot").value_or("");
    options.battleLog = cli.Value("battle-log").value_or("");

    // Keeps what the engine logs while the level list is read off standard error. It has to be
    // switched on again before any battle is played.
    engine::Log::SetStderrEnabled(false);
    std::map<int, std::vector<int>> chapters = campaignsim::LevelsByChapter(options.assets);
    engine::Log::SetStderrEnabled(true);
    // The levels of all chapters in one set, against which both --level and the levels of a record
    // file are checked.
    std::set<int> known;
    for (const auto &[c, levels] : chapters)
        known.insert(levels.begin(), levels.end());
    auto refuse = [](const std::string &what) {
        std::fprintf(stderr, "campaign_sim: %s has no data in config/game_level\n", what.c_str());
        return 2;
    };

    std::vector<Battle> battles;
    std::vector<Recorded> records;
    std::vector<std::string> comments;
    // One name serves both modes, because the count of modes above lets only one of --check and
    // --record through. An empty name means that neither was given.
    const std::string checkFile = cli.Value("check").value_or(cli.Value("record").value_or(""));
    // One level with --seeds is a sweep of that level.
    bool single = level && !seeds;
    if (level && !known.count(static_cast<int>(*level)))
        return refuse("level " + std::to_string(*level));
    if (single) {
        battles.push_back({static_cast<int>(*level), difficulty ? static_cast<int>(*difficulty) : 0,
                           seed ? static_cast<uint64_t>(*seed) : 1});
    } else if (!checkFile.empty()) {
        if (!ReadRecords(checkFile, records, comments))
            return 2;
        // Battles are added in the order of the records; --check later pairs results[i] with
        // records[i] by position.
        for (const Recorded &r : records) {
            if (!known.count(r.battle.level))
                return refuse("level " + std::to_string(r.battle.level) + " of " + checkFile);
            battles.push_back(r.battle);
        }
    } else {
        std::vector<int> levels;
        if (level) {
            levels.push_back(static_cast<int>(*level));
        } else if (chapter) {
            auto found = chapters.find(static_cast<int>(*chapter));
            if (found == chapters.end())
                return refuse("chapter " + std::to_string(*chapter));
            levels = found->second;
        } else {
            for (const auto &[c, list] : chapters)
                levels.insert(levels.end(), list.begin(), list.end());
        }
        int n = seeds ? static_cast<int>(*seeds) : 10;
        // Two levels with the default seeds make 2 x 5 x 10 = 100 battles, or 20 when --difficulty
        // picks one column. --seed plays no part here: the seeds are always 1 to n.
        for (int l : levels)
            for (int d = 0; d < kDifficulties; ++d)
                if (!difficulty || d == *difficulty)
                    for (int s = 1; s <= n; ++s)
                        battles.push_back({l, d, static_cast<uint64_t>(s)});
    }

    bool sweep = !single && checkFile.empty();
    // Progress goes to standard error, so that standard output carries only the report. A single
    // battle prints no progress, as its one line follows below.
    std::vector<BattleResult> results = campaignsim::PlayAll(options, battles, [&](const BattleResult &r, size_t done) {
        if (!single)
            std::fprintf(stderr, "[%zu/%zu] %s\n", done, battles.size(), Describe(r).c_str());
    });

    // Set from the battles first; the branches below may raise it to 1 but do not lower it.
    int exitCode = 0;
    for (const BattleResult &r : results)
        if (!r.Clean())
            exitCode = 1;
    if (single) {
        std::printf("%s\n", Describe(results.front()).c_str());
        std::string team;
        for (int t : results.front().team)
            team += " " + std::to_string(t);
        // Each chapter behind takes 12 off the level number: level 30 with --behind 2 reports the
        // character level assumed for level 6.
        std::printf("team:%s at level %d\n", team.c_str(),
                    campaignsim::AssumedCharacterLevel(results.front().battle.level - 12 * options.chaptersBehind));
    } else if (sweep) {
        std::string table = campaignsim::FormatTable(campaignsim::Summarise(results));
        std::printf("%s", table.c_str());
        if (auto path = cli.Value("table")) {
            std::ofstream out(*path);
            out << table;
            // Testing the stream after the write also catches a file that could not be opened. The
            // table has already been printed by then, so only the exit code changes.
            if (!out) {
                std::fprintf(stderr, "campaign_sim: cannot write %s\n", path->c_str());
                exitCode = std::max(exitCode, 1);
            }
        }
    } else if (cli.Has("check")) {
        for (size_t i = 0; i < results.size(); ++i) {
            const BattleResult &r = results[i];
            // Both the result text and the log hash must agree, so a battle that ends the same way
            // with a different log still counts as differing.
            bool same = r.result == records[i].result && HashText(r.logHash) == records[i].hash;
            std::printf("%s %s\n", same ? "same" : "DIFFERS", Describe(r).c_str());
            if (!same) {
                std::printf("  recorded: %s, log hash %s\n", records[i].result.c_str(), records[i].hash.c_str());
                exitCode = 1;
            }
        }
    } else {
        // Opening the file empties it, so this must come after ReadRecords has taken in its
        // comments and battles. The lines written have the form that ReadRecords parses.
        std::ofstream out(checkFile);
        for (const std::string &c : comments)
            out << c << '\n';
        for (const BattleResult &r : results)
            out << r.battle.level << ' ' << r.battle.difficulty << ' ' << r.battle.seed << ' ' << r.result << ' '
                << HashText(r.logHash) << '\n';
        std::printf("recorded %zu battles in %s\n", results.size(), checkFile.c_str());
    }
    std::printf("peak resident memory: %.1f MiB (largest battle process), %.1f MiB (the simulator's own)\n",
                campaignsim::PeakResidentMiB(true), campaignsim::PeakResidentMiB(false));
    return exitCode;
}
