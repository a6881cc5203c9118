#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

// The campaign simulator: plays levels headless through the game's own launcher path (fixed
// step, seeded, the behaviour trees playing both sides, no input), each battle in a child process
// of its own so that one battle's state never reaches the next and a crash costs one row, and sums
// the results per level and difficulty.
namespace campaignsim {

struct Battle {
    int level = 0;
    int difficulty = 0;
    uint64_t seed = 1;
};

struct BattleResult {
    Battle battle;
    // "victory, N stars", "defeat", "time limit", "refused", "no result" or "crashed (...)".
    std::string result;
    bool victory = false;
    int stars = 0;
    int64_t crystalHp = 0;
    int64_t crystalMaxHp = 0;
    double battleSeconds = 0.0;
    uint64_t logHash = 0;
    // The first error line the battle logged (the first launch's language line aside).
    std::string firstError;
    // The careers on the field: the hero's first, then the guards'.
    std::vector<int> team;

    // Every battle must end in a victory or a defeat without logging an error.
    bool Clean() const { return firstError.empty() && (victory || result == "defeat"); }
};

struct Options {
    std::filesystem::path assets;
    // Battle seconds after the rounds' start at which a battle counts as not ended.
    float timeLimit = 600.0f;
    // Battles played at once (child processes).
    int jobs = 1;
    // Chapters the assumed team is behind the level's own progress (the under-levelled check).
    int chaptersBehind = 0;
    // Seconds after the start of the run at which the frame is drawn offscreen to screenshot.
    std::optional<float> screenshotAt;
    std::filesystem::path screenshot;
    std::filesystem::path battleLog;
};

// Level ids by chapter, as config/game_level of the content lists them; empty (logged) when the
// table cannot be read.
std::map<int, std::vector<int>> LevelsByChapter(const std::filesystem::path &assets);

// The progression the simulator assumes: the level every own career has on reaching a level.
int AssumedCharacterLevel(int level);
// The careers' levels set up for a battle of level, chaptersBehind chapters under-levelled (the
// careers owned then, of the character table that LevelsByChapter loads).
std::map<int, int> AssumedTeamLevels(int level, int chaptersBehind);
// The careers the player owns on reaching level: the default ones and those unlocked by a level
// passed before it; none bought with diamonds.
std::set<int> AssumedCareers(int level, int chaptersBehind);

// Plays one battle in this process (call it in a child: the game's state is process-wide).
BattleResult PlayBattle(const Options &options, const Battle &battle);
// Plays the battles, up to options.jobs at a time, each in a child process; progress is called in
// the parent after each battle with the number done. Results are in the order of battles.
std::vector<BattleResult> PlayAll(const Options &options, const std::vector<Battle> &battles,
                                  const std::function<void(const BattleResult &, size_t done)> &progress);

// One row of the sweep's table: a level at one difficulty over all its seeds.
struct TableRow {
    int level = 0;
    int difficulty = 0;
    int battles = 0;
    int wins = 0;
    int timeLimits = 0;
    double meanSeconds = 0.0;
    // Mean share of the crystal's hit points left, over the won battles (0..100).
    double meanCrystalPercent = 0.0;
    double meanStars = 0.0;
    std::string firstError;
};
std::vector<TableRow> Summarise(const std::vector<BattleResult> &results);
// The table as Markdown, one row per level and difficulty.
std::string FormatTable(const std::vector<TableRow> &rows);

// The process's and its finished children's peak resident memory, in MiB.
double PeakResidentMiB(bool children);

} // namespace campaignsim
