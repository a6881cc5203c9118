#pragma once

#include "battle/manager/LanguageType.h"

namespace engine {
class SettingsStore;
}

// Holds the current display language, read by every translated text on each call. MyGameManager
// owns the one object, which loads it from "language" and stores a change; Main sets it on the
// very first launch.
class LanguageManager {
public:
    explicit LanguageManager(engine::SettingsStore &settings) : _settings(settings) {}

    void OnInit() { InitLanguage(); }
    // Loads the stored language (a value outside 0..10 counts as english and is reported), or
    // writes english when none is stored.
    void InitLanguage();
    // Sets and stores the language. False when not saved.
    bool SetLanguage(LanguageType languageType);

    static inline LanguageType Language = LanguageType::english;

private:
    engine::SettingsStore &_settings;
};
