#pragma once

#include "battle/manager/LanguageType.h"

namespace engine {
class SettingsStore;
}

// The battle-wide settings, held by Main: the pause flag, the values talents write, the drop
// tallies of the running battle and the display language. Its sub-managers (level progress,
// unlocks, character levels, kill counts) arrive with the battle's progress.
class MyGameManager {
public:
    explicit MyGameManager(engine::SettingsStore &settings);

    // Called once at start-up, third, right before the bus is initialised: it must send no
    // notification. Loads the display language, writing english when none is stored.
    void OnInit();
    // Sets the display language and stores it.
    void SetLanguage(LanguageType languageType);

    // True while the battle is held for a boss story or a tutorial step.
    bool isPause = false;

    // Set at load and written by talents; never reset between battles.
    static inline float CD_SLOW = 1.0f;
    static inline float selfCurvePercent = 0.0f;
    static inline int MAX_ATTRACT_NUMBER = 2;
    // Drops of the running battle, reset by the battle start.
    static inline int dropXunzhang = 0;
    static inline int dropTianfushiType = -1;
    static inline int dropJinbi = 0;
    static inline int dropZuanshi = 0;

private:
    engine::SettingsStore &_settings;
};
