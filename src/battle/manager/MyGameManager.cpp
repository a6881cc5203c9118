#include "battle/manager/MyGameManager.h"

#include <string>

#include "app/SettingsKeys.h"
#include "battle/manager/LanguageManager.h"
#include "engine/assets/SettingsStore.h"
#include "engine/core/Log.h"

MyGameManager::MyGameManager(engine::SettingsStore &settings) : _settings(settings) {}

void MyGameManager::OnInit() {
    if (!_settings.HasKey(SettingsKeys::language))
        _settings.SetInt(SettingsKeys::language, static_cast<int>(LanguageType::english));
    int stored = _settings.GetInt(SettingsKeys::language, static_cast<int>(LanguageType::english));
    if (stored < static_cast<int>(LanguageType::chinese) || stored > static_cast<int>(LanguageType::spanish)) {
        // The stored value is kept; a later choice in the settings screen replaces it.
        engine::Log::Error("Stored display language is out of range, using english: " + std::to_string(stored));
        stored = static_cast<int>(LanguageType::english);
    }
    LanguageManager::Language = static_cast<LanguageType>(stored);
}

void MyGameManager::SetLanguage(LanguageType languageType) {
    LanguageManager::Language = languageType;
    _settings.SetInt(SettingsKeys::language, static_cast<int>(languageType));
}
