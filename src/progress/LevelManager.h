#pragma once

#include <map>
#include <string_view>

class LevelDropConfig;

// Which level is played and how far the player has come: the chosen difficulty, the highest
// level cleared in order at each difficulty (the reached level), the wins of each level and the
// best stars of each level at each difficulty. Levels are the ids of the level drop table. The
// state is class-wide; MyGameManager creates the one object, initialises it and forwards to it.
class LevelManager {
public:
    static constexpr std::string_view Chapter_Number = "Chapter_Number";
    static constexpr std::string_view Level_Number = "Level_Number";
    // The reached level never advances beyond it.
    static constexpr int maxLevelCount = 48;
    static constexpr int kDifficulties = 5;

    // Loads all progress, checking every stored value; the defaults are written in one change.
    // Once per run (a second call starts over from the store).
    void OnInit();
    // Sets and stores the difficulty; a value outside 0..4 is refused with a log line. False
    // when refused or not saved.
    bool SetDifficulty(int diff);
    // The drop-table row of currentFightLevel; null when the id is not in the table.
    const LevelDropConfig *GetLevelDropConfig() const;
    // One more win of currentFightLevel; nothing for an id outside the table. False when not saved.
    bool PassLevel();
    // Wins of currentFightLevel at all difficulties together; 0 outside the table.
    int GetLevelPassCount() const;
    // Best stars of the level at the current difficulty; 0 without a record.
    static int GetLevelStar(int level);
    // Records a star result at the current difficulty; a better one adds the difference to the
    // star total in the same change. False when not saved.
    static bool SetLevelStar(int level, int star);
    // Advances the reached level of the current difficulty after a win of the level right after
    // it, and stores it; sends "RefreshGameView" once saved. False when not saved.
    bool ToNextLevel();
    // The reached level of a difficulty; 0 for none.
    static int GetReachedLevel(int diff);

    // Level id being played or last chosen, chapter chosen on the home map, scene number of the
    // open level panel: not persisted, 0 after a restart.
    static inline int currentFightLevel = 0;
    static inline int currentFightCapture = 0;
    static inline int scene = 0;
    static inline int difficulty = 0;
    // Difficulty to reached level; difficulty to stored chapter (read by nothing).
    static inline std::map<int, int> diffLevelDic;
    static inline std::map<int, int> diffChapterDic;
    // Level id to wins; every id of the drop table.
    static inline std::map<int, int> levelPassCountMap;
    // Difficulty to (level id to best stars).
    static inline std::map<int, std::map<int, int>> levelStarDic;
};
