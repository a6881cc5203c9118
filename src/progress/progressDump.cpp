/*
 * Prints the player's progress as text, section by section: currencies, medals and talents, then
 * levels, characters, counters, tasks, tutorial and stories. Most values come from the managers'
 * memory, while talent levels are read from the bound settings store. Sections whose manager comes
 * from Main are left out when that manager does not exist, so two dumps are comparable only when
 * taken with the same managers present.
 */
#include "progress/progressDump.h"

#include <ostream>
#include <string>

#include "app/Main.h"
#include "app/SettingsKeys.h"
#include "battle/manager/LanguageManager.h"
#include "battle/manager/MyGameManager.h"
#include "battle/manager/NewTeachManager.h"
#include "battle/manager/StoryManager.h"
#include "battle/manager/TaskManager.h"
#include "data/BaseTaskModel.h"
#include "data/CharacterInfoConfig.h"
#include "engine/assets/SettingsStore.h"
#include "progress/BaseTaskItem.h"
#include "progress/CharacterLevelManager.h"
#include "progress/CoinManager.h"
#include "progress/KillEnemyCountManager.h"
#include "progress/LevelManager.h"
#include "progress/UnlockManager.h"
#include "progress/WatchMovieManager.h"
#include "progress/progressSettings.h"

namespace progressdump {

namespace {

// The names are part of the dumped text, so changing one changes what a comparison sees.
const char *StateName(TaskFinishType state) {
    switch (state) {
    case TaskFinishType::UnFinish:
        return "UnFinish";
    case TaskFinishType::Finish:
        return "Finish";
    case TaskFinishType::Collect:
        return "Collect";
    }
    // Reached only by a number outside the enum, which a cast could produce.
    return "?";
}

} // namespace

void Write(std::ostream &out) {
    CoinManager &coins = CoinManager::GetInstance();
    out << "jinbi = " << coins.GetCoin(CoinType::jinbi) << "\n";
    out << "zuanshi = " << coins.GetCoin(CoinType::zuanshi) << "\n";
    out << "zuanshi_total = " << coins.GetZuanshiTotal() << "\n";
    out << "totalstar = " << coins.GetTotalStars() << "\n";
    // Follows the order of kXunzhangTypes, so a kind missing from that array would be missing here
    // too.
    for (XunzhangType kind : kXunzhangTypes)
        out << "medals " << static_cast<int>(kind) << " = " << coins.GetXunzhang(kind) << "\n";
    for (int t = 0; t < static_cast<int>(TalentType::Count); ++t) {
        auto talent = static_cast<TalentType>(t);
        out << "stones " << TalentTypeName(talent) << " =";
        // Stones come in levels 1 to 3, printed in that order on one line per talent.
        for (int level = 1; level <= 3; ++level)
            out << " " << coins.GetTalentStone(talent, level);
        out << "\n";
    }
    for (int t = 0; t < static_cast<int>(TalentType::Count); ++t) {
        const std::string_view name = TalentTypeName(static_cast<TalentType>(t));
        // Read by key from the store, so this shows the stored level and not a manager's copy.
        out << "talent " << name << " = " << progress::Settings().GetInt(SettingsKeys::TalentLevel(name)) << "\n";
    }
    int64_t dropTime = coins.GetDropXunzhangTime();
    // A negative time stands for no time at all; 0 is printed as a number.
    out << "medal time = " << (dropTime < 0 ? std::string("none") : std::to_string(dropTime)) << "\n";
    out << "difficulty = " << LevelManager::difficulty << "\n";
    for (int d = 0; d < LevelManager::kDifficulties; ++d) {
        out << "reached " << d << " = " << LevelManager::GetReachedLevel(d) << "\n";
        out << "stars " << d << " =";
        // Uses find because operator[] would add an empty entry for a difficulty without stars.
        // The line is still printed, with nothing after the equals sign.
        if (auto it = LevelManager::levelStarDic.find(d); it != LevelManager::levelStarDic.end())
            for (const auto &[id, stars] : it->second)
                if (stars != 0)
                    out << " " << id << ":" << stars;
        out << "\n";
    }
    // Zero counts are skipped, so an entry holding 0 and an absent entry look the same. Two wins
    // on level 5 appear as " 5:2".
    out << "wins =";
    for (const auto &[id, wins] : LevelManager::levelPassCountMap)
        if (wins != 0)
            out << " " << id << ":" << wins;
    out << "\n";
    for (const auto &[type, row] : CharacterInfoConfig::characterInfoMap) {
        out << "character " << type << " = level " << CharacterLevelManager::GetLevel(type);
        // The purchase state is shown just for characters that have to be bought.
        if (CharacterLevelManager::isNeedtoBuy(type))
            out << (CharacterLevelManager::isBuy(type) ? ", bought" : ", not bought");
        // Asks the live rule, not the stored unlock flag, so the two may differ.
        out << (UnlockManager::IsUnlock(type) ? ", available" : ", locked") << "\n";
    }
    out << "kills = " << KillEnemyCountManager::killEnemyCount << "\n";
    out << "tamed = " << KillEnemyCountManager::xunhuaEnemyCount << "\n";
    out << "videos = " << WatchMovieManager::watchMovieCount << "\n";
    out << "language = " << static_cast<int>(LanguageManager::Language) << "\n";
    // Follows the task list's own order, with the state each item holds in memory.
    if (TaskManager *tasks = Main::GetTaskManager())
        for (const auto &item : tasks->taskList())
            out << "task " << item->model->id << " = " << StateName(item->taskFinishType) << "\n";
    if (NewTeachManager *teach = Main::GetNewTeachManager()) {
        out << "tutorial passed =";
        // Lists the numbers of the passed steps, so renumbering NewTeachType changes the dump.
        for (int step = 0; step < static_cast<int>(NewTeachType::Count); ++step)
            if (teach->IsPass(static_cast<NewTeachType>(step)))
                out << " " << step;
        out << "\n";
    }
    if (StoryManager *stories = Main::GetStoryManager()) {
        out << "stories seen =";
        // The bound is inclusive because TuBoss is itself a story; a value added after it would
        // not be listed until this bound moves.
        for (int v = 0; v <= static_cast<int>(StoryType::TuBoss); ++v)
            if (stories->IsPass(static_cast<StoryType>(v)))
                out << " " << StoryTypeName(static_cast<StoryType>(v));
        out << "\n";
    }
    out << "videoDuration = " << MyGameManager::videoDuration << "\n";
}

} // namespace progressdump
