#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/manager/LanguageType.h"
#include "battle/manager/PauseReason.h"
#include "engine/core/Sequence.h"
#include "progress/progressSettings.h"

class CharacterLevelManager;
class KillEnemyCountManager;
class LanguageManager;
class LevelDropConfig;
class LevelManager;
class UnlockManager;

namespace engine {
class SettingsStore;
}

// The battle-wide settings, held by Main, and the front door to the progress: the pause flag,
// the values talents write, what the running battle dropped, the loading counters of a battle
// start and the rewarded-video countdown. Owns the level, unlock, character level, kill count
// and language managers and binds the settings store they keep their keys in.
class MyGameManager {
public:
    explicit MyGameManager(engine::SettingsStore &settings);
    ~MyGameManager();
    MyGameManager(const MyGameManager &) = delete;
    MyGameManager &operator=(const MyGameManager &) = delete;

    // Called once at start-up, third, right before the bus is initialised: it sends nothing.
    // Loads the progress in its fixed order and resumes a stored positive "videoDuration".
    void OnInit();

    // Forwarded to the character levels, the level progress, the language and the counters.
    int GetLevel(int type) const;
    int Upgrade(int type);
    bool ToNextLevel();
    bool PassLevel();
    int GetLevelPassCount() const;
    const LevelDropConfig *GetLevelDropConfig() const;
    bool SetDifficulty(int difficulty);
    bool SetLanguage(LanguageType languageType);
    bool AddKillEnemyCount();
    // Starts the countdown of the stored "videoDuration" on Main (one second per step, each
    // step stored). Kept: nothing but the start-up starts it and nothing reads it.
    void VideoDurationUpdate(int seconds);

    // The battle start clears what the last battle dropped: all four tallies and both icons.
    static void ResetBattleDrops();
    // Pays the running battle's drops (gold, diamonds, the medal, the talent stone) as one change
    // and clears the tallies. The victory and defeat screens call it; leaving through the pause
    // screen pays nothing. False, with nothing paid and the tallies kept, when not saved.
    static bool CreditBattleDrops();

    // The battle pause: paused while any reason holds. The first reason freezes every entity with
    // the pause's freeze reason, the last resume thaws them; a reason held twice counts once.
    bool isPause() const { return !_pauseReasons.empty(); }
    bool IsPausedBy(PauseReason reason) const;
    void Pause(PauseReason reason);
    void Resume(PauseReason reason);
    // Lifts every reason at once (a battle's end or start).
    void ClearPause();

    // Battle sequences (rounds, tutorials, the win's follow-ups) run on Main and carry the
    // generation of the battle that started them: leaving or starting a battle stops them all and
    // begins a new generation, and a body checks its generation after every wait.
    static inline uint64_t battleGeneration = 1;
    static bool IsCurrentBattle(uint64_t generation) { return generation == battleGeneration; }
    // Starts the body on Main and keeps its handle; an empty handle (logged) without Main.
    engine::SequenceHandle StartBattleSequence(engine::Sequence body);
    // Stops every battle sequence and begins a new generation.
    void EndBattleSequences();
    size_t runningBattleSequences() const;

    // The way back from a battle to the home map (victory and defeat screens, the pause screen's
    // leave): battle sequences stopped, the registry emptied, every world bar cleared, the battle
    // view hidden, the home map opened, the scene's and the boss music stopped.
    void BackToMainView();

    // Stars for the crystal's remaining share: above 0.85 three, above 0.5 two, above 0 one,
    // else 0 (nothing is recorded then).
    static int StarsFor(int64_t hp, int64_t maxHp);

    KillEnemyCountManager &killEnemyCountManager() { return *_killEnemyCountManager; }
    UnlockManager &unlockManager() { return *_unlockManager; }
    LevelManager &levelManager() { return *_levelManager; }
    CharacterLevelManager &characterLevelManager() { return *_characterLevelManager; }
    LanguageManager &languageManager() { return *_languageManager; }

    // Objects the battle start waits for, and how many have loaded.
    static inline int loadingObjectNumberStartFightScene = 0;
    static inline int currentLoadedNumberStartFightScene = 0;
    // Set at the start of a run and written by talents; never reset between battles.
    static inline int MAX_ATTRACT_NUMBER = 2;
    static inline float CD_SLOW = 1.0f;
    static inline float selfCurvePercent = 0.0f;
    // The battlefield's bounds in world units.
    static constexpr float LEFT_X = -8.0f;
    static constexpr float LEFT_MOVE_X = -8.0f;
    static constexpr float RIGHT_X = 8.8f;
    static constexpr float RIGHT_MOVE_X = 8.0f;
    static constexpr float TOP_Y = 4.0f;
    static constexpr float BOTTOM_Y = -4.0f;
    // What the running battle found. Nothing is paid until CreditBattleDrops.
    static inline int dropXunzhang = 0;
    // The medal's kind once the top bar has picked it (CoinManager::DropXunzhang), else -1.
    static inline int dropXunzhangType = -1;
    static inline std::string fightDropXunzhangIcon;
    static inline std::string fightDropTianfushiIcon;
    // The talent stone: talent type (-1 none) and stone level.
    static inline int dropTianfushiType = -1;
    static inline int dropTianfushiLevel = 0;
    static inline int dropJinbi = 0;
    static inline int dropZuanshi = 0;
    // Seconds left of the countdown.
    static inline int videoDuration = 0;

private:
    std::vector<PauseReason> _pauseReasons;
    std::vector<engine::SequenceHandle> _battleSequences;
    engine::SettingsStore &_settings;
    progress::SettingsBinding _binding;
    std::unique_ptr<KillEnemyCountManager> _killEnemyCountManager;
    std::unique_ptr<UnlockManager> _unlockManager;
    std::unique_ptr<LevelManager> _levelManager;
    std::unique_ptr<CharacterLevelManager> _characterLevelManager;
    std::unique_ptr<LanguageManager> _languageManager;
};
