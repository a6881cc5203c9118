/*
 * Checks what the progress managers write to the settings store and what they make of its contents
 * at the next start. A fresh install must hold exactly the default keys, a restart must rebuild
 * the same state, and a store from an earlier release must load without complaints. Bad values are
 * replaced in memory while their rows stay untouched. Game start loads most of the state, but the
 * currencies are loaded on first use, so the tests call coins() before they look at the store or
 * the log.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>

#include "app/Main.h"
#include "app/SettingsKeys.h"
#include "battle/manager/LanguageManager.h"
#include "battle/manager/MyGameManager.h"
#include "battle/manager/NewTeachManager.h"
#include "battle/manager/TaskManager.h"
#include "battle/talent/TalentType.h"
#include "data/BaseTaskModel.h"
#include "data/CharacterInfoConfig.h"
#include "data/LevelDropConfig.h"
#include "engine/assets/SettingsStore.h"
#include "engine/core/Log.h"
#include "progress/BaseTaskItem.h"
#include "progress/CharacterLevelManager.h"
#include "progress/CoinManager.h"
#include "progress/KillEnemyCountManager.h"
#include "progress/LevelManager.h"
#include "progress/ProgressTestGame.h"
#include "progress/WatchMovieManager.h"

namespace {

namespace fs = std::filesystem;

// Copied into a temporary directory before use, so a run never writes to the fixture itself.
const fs::path kEarlierRelease = fs::path(QUILLON_TEST_FIXTURES) / "progress" / "earlier_release_settings.db";

// Reduces the rows to their keys for an exact comparison of sets. rfind with position 0 matches at
// the start of the key only, so it works as a prefix test.
std::set<std::string> Keys(const std::map<std::string, std::string> &rows) {
    std::set<std::string> keys;
    for (const auto &[key, value] : rows)
        // The talents keep their own levels.
        if (key.rfind(SettingsKeys::talentLevelPrefix, 0) != 0)
            keys.insert(key);
    return keys;
}

// What a first start and a first use of the currencies leave in the store, from the tables.
std::set<std::string> FreshInstallKeys(const TaskManager &tasks) {
    std::set<std::string> keys = {
        "firstEnter", "language",         "music_mute",         "sound_mute",        "volume",
        "difficulty", "kill_enemy_count", "xunhua_enemy_count", "watch_movie_count", "zuanshi_total"};
    // Tutorial steps are numbered from 0 to 11.
    for (int step = 0; step < 12; ++step)
        keys.insert(SettingsKeys::NewTeach(step));
    // Each of the five difficulties has its own reached level and chapter, and a star record for
    // every level in the drop table.
    for (int d = 0; d < 5; ++d) {
        keys.insert(SettingsKeys::LevelNumber(d));
        keys.insert(SettingsKeys::ChapterNumber(d));
        for (const auto &[id, row] : LevelDropConfig::dataMap)
            keys.insert(SettingsKeys::LevelStar(d, id));
    }
    for (const auto &[type, row] : CharacterInfoConfig::characterInfoMap) {
        keys.insert(SettingsKeys::CharacterLevel(type));
        keys.insert(SettingsKeys::CharacterIsUnlock(type));
        // A negative unlockLevel marks a character that is bought instead of unlocked by progress;
        // only those have a purchase key.
        if (row->unlockLevel < 0)
            keys.insert(SettingsKeys::CharacterBuy(type));
    }
    // The keys come from the loaded tasks, so the game must have started before this function is
    // called.
    for (const auto &item : tasks.taskList())
        keys.insert(item->key);
    for (XunzhangType kind : kXunzhangTypes)
        keys.insert(SettingsKeys::Xunzhang(static_cast<int>(kind)));
    for (std::string_view name : kTalentTypeNames)
        for (int level = 1; level <= 3; ++level)
            keys.insert(SettingsKeys::TalentStone(name, level));
    return keys;
}

TEST(PersistedStateTest, AFreshInstallStoresExactlyItsDefaults) {
    test::ProgressTestGame g;
    // This first use writes the default rows of the currencies; without it the medal, talent stone
    // and zuanshi_total keys would be missing below.
    CoinManager &coins = g.coins();
    EXPECT_EQ(coins.GetCoin(CoinType::zuanshi), 1000) << "in memory only";
    // Guards the comparison: with an empty task list, both sides would lack the task keys and
    // still agree.
    ASSERT_EQ(g.tasks().taskList().size(), 9u) << "the shipped task file";
    std::map<std::string, std::string> rows = test::ReadStoreFile(g.storeFile());
    // Exact, so "zuanshi", "jinbi", "totalstar", "passLevel", "story_", "XunzhangTime" and
    // "videoDuration" are absent.
    EXPECT_EQ(Keys(rows), FreshInstallKeys(g.tasks()));
    // A row reads as a type tag and a value, so the integer 1 is "0:1" and the float volume is
    // "1:1.0".
    for (const auto &[key, value] : rows) {
        SCOPED_TRACE(key);
        std::string expected = "0:0";
        // The "level" ending picks out character levels such as 100level. A key like 0_levelStar_1
        // does not end that way and keeps the default "0:0".
        if (key.rfind("Chapter_Number", 0) == 0 || key == "firstEnter" || key == "language" || key.ends_with("level"))
            expected = "0:1";
        else if (key == "volume")
            expected = "1:1.0";
        else if (key.ends_with("isUnlock"))
            expected = key == "100isUnlock" || key == "200isUnlock" || key == "300isUnlock" ? "0:1" : "0:0";
        EXPECT_EQ(value, expected);
    }
}

TEST(PersistedStateTest, ARestartGivesTheSameState) {
    test::ProgressTestGame g;
    g.coins().AddCoin(CoinType::jinbi, 250);
    g.coins().SetXunzhang(XunzhangType::sniper, 3);
    // Must be set before ToNextLevel and PassLevel, which read it. Level 1 directly follows the
    // fresh install's 0, so the reached level really advances.
    LevelManager::currentFightLevel = 1;
    LevelManager::SetLevelStar(1, 2);
    g.game().ToNextLevel();
    g.game().PassLevel();
    g.tasks().CheckTaskFinish(TaskType::FINISH_LEVEL);
    // Taken before the restart, since the managers' state is rebuilt from the store there.
    std::string before = g.Dump();
    std::map<std::string, std::string> rows = test::ReadStoreFile(g.storeFile());
    g.Restart();
    EXPECT_EQ(g.Dump(), before);
    EXPECT_EQ(test::ReadStoreFile(g.storeFile()), rows) << "a start over a kept store writes nothing new";
    // Makes sure the compared state contains a finished task, so the equality above is not merely
    // between two sets of defaults.
    EXPECT_NE(before.find("task 1 = Finish"), std::string::npos) << before;
}

// A store written before the progress managers existed keeps its keys and gains the defaults.
TEST(PersistedStateTest, AStoreOfTheEarlierReleaseLoadsWithoutRepairs) {
    test::TempDir dir;
    fs::copy_file(kEarlierRelease, dir.path() / engine::SettingsStore::kFileName);
    std::map<std::string, std::string> old = test::ReadStoreFile(dir.path() / engine::SettingsStore::kFileName);
    // Confirms that the fixture holds a language other than the default; it must come out as
    // france below.
    ASSERT_EQ(old.at("language"), "0:9");
    // Created before the game so that messages logged during loading are captured.
    engine::LogCapture log;
    test::ProgressTestGame g(dir.path());
    g.coins();
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << log.Dump();
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0) << log.Dump();
    EXPECT_EQ(LanguageManager::Language, LanguageType::france);
    std::map<std::string, std::string> now = test::ReadStoreFile(g.storeFile());
    for (const auto &[key, value] : old) {
        SCOPED_TRACE(key);
        // A key that has vanished yields an empty string from operator[], which differs from the
        // old row and fails the check.
        EXPECT_EQ(now[key], value);
    }
    for (const char *key :
         {"Level_Number0", "difficulty", "task1", "kill_enemy_count", "zuanshi_total", "Xunzhang_100"})
        EXPECT_EQ(now[key], "0:0") << key;
    EXPECT_EQ(now["100level"], "0:1");
    EXPECT_EQ(now["Chapter_Number4"], "0:1");
}

// Each bad value starts the game, logs one line naming the key and the value, is replaced in
// memory and stays in the store as it was.
TEST(PersistedStateTest, BadStoredValuesAreRepairedInMemoryWithOneLineEach) {
    // One bad row: the value to store, its text in the log line, where strings appear in quotes,
    // and a check of the value in use after the start.
    struct Case {
        const char *key;
        test::StoredValue stored;
        const char *shown;
        std::function<bool()> repaired;
    };
    // Looks the task up when called, because the task manager for the case exists only once its
    // game has started.
    auto task1 = [] { return Main::GetTaskManager()->Find(1)->taskFinishType == TaskFinishType::UnFinish; };
    // Numbers outside a range move to its nearest end: level 99 becomes 48, 5 stars become 3,
    // character level 11 becomes 10 and 0 becomes 1. Values that select something fall back to
    // their default instead, so difficulty 7 becomes 0, language 12 becomes english and task state
    // 3 becomes unfinished. Negative amounts and counts become 0.
    const Case cases[] = {
        {"difficulty", 7, "7", [] { return LevelManager::difficulty == 0; }},
        {"difficulty", std::string("hard"), "\"hard\"", [] { return LevelManager::difficulty == 0; }},
        {"Level_Number0", 99, "99", [] { return LevelManager::GetReachedLevel(0) == 48; }},
        {"Level_Number2", -4, "-4", [] { return LevelManager::GetReachedLevel(2) == 0; }},
        {"0_levelStar_1", 5, "5", [] { return LevelManager::levelStarDic[0][1] == 3; }},
        {"1_levelStar_3", -2, "-2", [] { return LevelManager::levelStarDic[1][3] == 0; }},
        {"task1", 3, "3", task1},
        {"task1", -1, "-1", task1},
        {"jinbi", -50, "-50", [] { return CoinManager::GetInstance().GetCoin(CoinType::jinbi) == 0; }},
        {"zuanshi", -1, "-1", [] { return CoinManager::GetInstance().GetCoin(CoinType::zuanshi) == 0; }},
        {"Xunzhang_100", -3, "-3", [] { return CoinManager::GetInstance().GetXunzhang(XunzhangType::pc) == 0; }},
        {"Talent_RootTalent_2", -1, "-1",
         [] { return CoinManager::GetInstance().GetTalentStone(TalentType::RootTalent, 2) == 0; }},
        {"totalstar", -5, "-5", [] { return CoinManager::GetInstance().GetTotalStars() == 0; }},
        {"passLevel1", -2, "-2", [] { return LevelManager::levelPassCountMap[1] == 0; }},
        {"kill_enemy_count", -1, "-1", [] { return KillEnemyCountManager::killEnemyCount == 0; }},
        {"watch_movie_count", -9, "-9", [] { return WatchMovieManager::watchMovieCount == 0; }},
        {"XunzhangTime", std::string("yesterday"), "\"yesterday\"",
         [] {
             // Text that is no number counts as no recorded drop, so a damaged time cannot block
             // medals for good.
             CoinManager &coins = CoinManager::GetInstance();
             return coins.GetDropXunzhangTime() == -1 && coins.CanDropXunzhang();
         }},
        {"100level", 0, "0", [] { return CharacterLevelManager::GetLevel(100) == 1; }},
        {"100level", 11, "11", [] { return CharacterLevelManager::GetLevel(100) == 10; }},
        {"language", 12, "12", [] { return LanguageManager::Language == LanguageType::english; }},
        {"videoDuration", -5, "-5", [] { return MyGameManager::videoDuration == 0; }},
        {"newTeach_3", 2, "2", [] { return !Main::GetNewTeachManager()->IsPass(NewTeachType::teach_4); }},
    };
    for (const Case &c : cases) {
        // Serves both as the trace label and as the text expected in the log, for example
        // "difficulty = 7".
        std::string name = std::string(c.key) + " = " + c.shown;
        SCOPED_TRACE(name);
        test::TempDir dir;
        test::SeedStore(dir.path(), {{"firstEnter", 1}, {c.key, c.stored}});
        // Read before the game opens the store, to have the untouched row for the last comparison.
        std::string storedRow = test::ReadStoreFile(dir.path() / engine::SettingsStore::kFileName).at(c.key);
        engine::LogCapture log;
        test::ProgressTestGame g(dir.path());
        // Loads the currencies; bad amounts of gold, diamonds, medals or stones are not reported
        // before this.
        g.coins();
        // Exactly one line: a repair must not be logged again on a later read, and the defaults
        // around the bad value must not be reported.
        EXPECT_EQ(log.CountContaining("Stored value repaired: "), 1) << log.Dump();
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Stored value repaired: " + name + " is ")) << log.Dump();
        EXPECT_TRUE(c.repaired());
        EXPECT_EQ(test::ReadStoreFile(g.storeFile()).at(c.key), storedRow) << "the store keeps the value";
    }
}

} // namespace
