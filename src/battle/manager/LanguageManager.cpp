/*
 * Keeps the static current language and its stored setting in step: one method loads or creates
 * the setting, the other changes it.
 */
#include "battle/manager/LanguageManager.h"

#include "app/SettingsKeys.h"
#include "engine/assets/SettingsStore.h"
#include "progress/storedValues.h"

void LanguageManager::InitLanguage() {
    std::optional<int> stored =
        storedvalues::ReadInt(_settings, SettingsKeys::language, static_cast<int>(LanguageType::chinese),
                              static_cast<int>(LanguageType::spanish), static_cast<int>(LanguageType::english));
    if (stored) {
        Language = static_cast<LanguageType>(*stored);
        return;
    }
    // Storing the default means the next start finds a value and takes the branch above.
    _settings.SetInt(SettingsKeys::language, static_cast<int>(LanguageType::english));
    Language = LanguageType::english;
}

bool LanguageManager::SetLanguage(LanguageType languageType) {
    // The store is written first, so a failed save leaves the current language unchanged.
    if (!_settings.SetInt(SettingsKeys::language, static_cast<int>(languageType)))
        return false;
    Language = languageType;
    return true;
}
