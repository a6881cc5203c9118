#pragma once

#include "battle/manager/LanguageType.h"

// Holds the current display language, read by every translated text on each call. Loaded from
// "language" by MyGameManager, changed by MyGameManager::SetLanguage, and written directly by
// Main on the very first launch.
class LanguageManager {
public:
    static inline LanguageType Language = LanguageType::english;
};
