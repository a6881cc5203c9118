/*
 * Holds level progress in static maps that mirror the settings store. OnInit has to run first,
 * because PassLevel counts only levels that it has entered. Each later change keeps the old value
 * in a StoreTransaction, alters memory, writes the key and commits, so a failed save puts memory
 * back. Wins are counted per level, while star results and the reached level are recorded under
 * the current difficulty, which must therefore be set before a result comes in.
 */
#include "progress/LevelManager.h"

#include <limits>
#include <string>

#include "app/GlobalUIVariables.h"
#include "app/Main.h"
#include "app/NotificationManager.h"
#include "app/SettingsKeys.h"
#include "data/LevelDropConfig.h"
#include "engine/core/Log.h"
#include "progress/CoinManager.h"
#include "progress/StoreTransaction.h"
#include "progress/storedValues.h"

namespace {

// Without a notification bus the refresh is skipped.
void SendRefreshGameView() {
    if (NotificationManager *bus = Main::GetNotificationManager())
        bus->SendNotification(GlobalUIVariables::RefreshGameView);
}

} // namespace

void LevelManager::OnInit() {
    diffLevelDic.clear();
    diffChapterDic.clear();
    levelPassCountMap.clear();
    levelStarDic.clear();
    currentFightLevel = currentFightCapture = scene = difficulty = 0;

    StoreTransaction tx;
    engine::SettingsStore &store = tx.store();
    for (int d = 0; d < kDifficulties; ++d) {
        std::string chapterKey = SettingsKeys::ChapterNumber(d);
        std::string levelKey = SettingsKeys::LevelNumber(d);
        // Kept: the chapter number is loaded and never read.
        int chapter = storedvalues::ReadInt(store, chapterKey, 1).value_or(0);
        int level = storedvalues::ReadClamped(store, levelKey, 0, maxLevelCount).value_or(0);
        if (store.GetInt(levelKey, -1) == 0 || !store.HasKey(levelKey))
            store.SetInt(levelKey, 0);
        // 0 here means that no usable chapter number was read; chapter 1 then goes into both
        // memory and the store.
        if (chapter == 0) {
            store.SetInt(chapterKey, 1);
            chapter = 1;
        }
        diffLevelDic[d] = level;
        diffChapterDic[d] = chapter;
    }
    // No default is written for a missing win count: it is 0 in memory only, until PassLevel
    // stores the first win.
    for (const auto &[id, row] : LevelDropConfig::dataMap)
        levelPassCountMap[id] =
            storedvalues::ReadClamped(store, SettingsKeys::PassLevel(id), 0, std::numeric_limits<int>::max())
                .value_or(0);
    if (std::optional<int> stored = storedvalues::ReadInt(store, SettingsKeys::difficulty, 0, kDifficulties - 1, 0))
        difficulty = *stored;
    else
        store.SetInt(SettingsKeys::difficulty, 0);
    // Each level of the drop table gets an entry at each difficulty, with 0 for a missing record.
    // SetLevelStar relies on these entries to tell a known level from one outside the table.
    for (int d = 0; d < kDifficulties; ++d) {
        std::map<int, int> &stars = levelStarDic[d];
        for (const auto &[id, row] : LevelDropConfig::dataMap) {
            std::string key = SettingsKeys::LevelStar(d, id);
            if (std::optional<int> stored = storedvalues::ReadClamped(store, key, 0, 3)) {
                stars[id] = *stored;
            } else {
                stars[id] = 0;
                store.SetInt(key, 0);
            }
        }
    }
    tx.Commit("the level progress defaults");
}

bool LevelManager::SetDifficulty(int diff) {
    if (diff < 0 || diff >= kDifficulties) {
        engine::Log::Error("SetDifficulty: no difficulty " + std::to_string(diff));
        return false;
    }
    StoreTransaction tx;
    tx.Keep(difficulty);
    difficulty = diff;
    tx.store().SetInt(SettingsKeys::difficulty, diff);
    return tx.Commit("the difficulty " + std::to_string(diff));
}

const LevelDropConfig *LevelManager::GetLevelDropConfig() const {
    return LevelDropConfig::dataMap.Find(currentFightLevel);
}

bool LevelManager::PassLevel() {
    auto it = levelPassCountMap.find(currentFightLevel);
    // An id without a counter has nothing to save, which counts as success.
    if (it == levelPassCountMap.end())
        return true;
    StoreTransaction tx;
    tx.Keep(it->second);
    it->second += 1;
    tx.store().SetInt(SettingsKeys::PassLevel(currentFightLevel), it->second);
    return tx.Commit("the win of level " + std::to_string(currentFightLevel));
}

int LevelManager::GetLevelPassCount() const {
    auto it = levelPassCountMap.find(currentFightLevel);
    return it == levelPassCountMap.end() ? 0 : it->second;
}

int LevelManager::GetLevelStar(int level) {
    // Looked up with find, so that asking about an unknown difficulty or level adds no entry.
    auto diff = levelStarDic.find(difficulty);
    if (diff == levelStarDic.end())
        return 0;
    auto it = diff->second.find(level);
    return it == diff->second.end() ? 0 : it->second;
}

bool LevelManager::SetLevelStar(int level, int star) {
    StoreTransaction tx;
    std::string key = SettingsKeys::LevelStar(difficulty, level);
    // Undo steps run newest first, so on a failure the level's entry is removed before the
    // difficulty's whole map is erased. The level's step holds a reference to that map and would
    // dangle in the opposite order.
    if (!levelStarDic.count(difficulty))
        tx.KeepEntry(levelStarDic, difficulty);
    std::map<int, int> &stars = levelStarDic[difficulty];
    auto it = stars.find(level);
    if (it == stars.end()) {
        // A level outside the drop table: recorded as given, the star total unchanged.
        tx.KeepEntry(stars, level);
        stars[level] = star;
        tx.store().SetInt(key, star);
    } else if (star > it->second) {
        // Only the improvement is paid out: going from 1 star to 3 adds 2 to the total, and an
        // equal or lower result changes nothing. AddStar is called while tx is open, so that the
        // record and the total are saved together.
        int gain = star - it->second;
        tx.Keep(it->second);
        it->second = star;
        tx.store().SetInt(key, star);
        CoinManager::GetInstance().AddStar(gain);
    }
    return tx.Commit("the stars of level " + std::to_string(level));
}

bool LevelManager::ToNextLevel() {
    // A reference into the map, so the increment below changes the entry itself; a difficulty
    // without an entry starts at 0.
    int &reached = diffLevelDic[difficulty];
    // At the cap nothing is saved, so the refresh is sent directly instead of waiting for a
    // commit.
    if (reached >= maxLevelCount) {
        SendRefreshGameView();
        return true;
    }
    // With level 7 reached, only a win of level 8 advances; a replay of level 5 returns true with
    // no write and no refresh.
    if (currentFightLevel != reached + 1)
        return true;
    StoreTransaction tx;
    tx.Keep(reached);
    reached += 1;
    // Mended: written whatever the id, so what the home map shows survives a restart.
    tx.store().SetInt(SettingsKeys::LevelNumber(difficulty), reached);
    tx.AfterCommit(SendRefreshGameView);
    return tx.Commit("the reached level " + std::to_string(reached));
}

int LevelManager::GetReachedLevel(int diff) {
    auto it = diffLevelDic.find(diff);
    return it == diffLevelDic.end() ? 0 : it->second;
}
