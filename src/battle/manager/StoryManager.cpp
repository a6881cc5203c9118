/*
 * Reads and writes the seen flag of each story directly in the settings store and builds dialogue
 * lines. Nothing is cached, so IsPass sees what SetPass stored without any loading step.
 */
#include "battle/manager/StoryManager.h"

#include "app/SettingsKeys.h"
#include "data/TranslateConfig.h"
#include "engine/assets/SettingsStore.h"

StoryManager::StoryManager(engine::SettingsStore &settings) : _settings(settings) {}

bool StoryManager::IsPass(StoryType storyType) const {
    // StoryType::HuoBoss, for example, gives the key "story_HuoBoss".
    std::string key = SettingsKeys::Story(StoryTypeName(storyType));
    return _settings.HasKey(key) && _settings.GetInt(key) != 0;
}

bool StoryManager::SetPass(StoryType storyType) {
    return _settings.SetInt(SettingsKeys::Story(StoryTypeName(storyType)), 1);
}

StoryItem StoryManager::CreateStoryItem(int characterType, bool isEnemy, int contentTranslateId) const {
    StoryItem item;
    item.isEnemy = isEnemy;
    item.characterType = characterType;
    item.content = TranslateConfig::GetLValue(contentTranslateId);
    return item;
}
