#pragma once

#include "data/LanguageType.h"

// The current display language, read by every text lookup of "config/translate". The progress
// code that loads it from the settings store and changes it (SetLanguage) extends this class;
// it lives here because the text table reads it on every call.
class LanguageManager {
public:
    static inline LanguageType Language = LanguageType::english;
};
