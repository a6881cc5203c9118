#pragma once

#include "battle/manager/StoryItem.h"
#include "battle/manager/StoryType.h"

namespace engine {
class SettingsStore;
}

// The story progress, held by Main, which creates it last: which stories were seen (flags kept
// only in the settings store, "story_" + name, non-zero once seen) and the lines of a dialogue.
class StoryManager {
public:
    explicit StoryManager(engine::SettingsStore &settings);

    bool IsPass(StoryType storyType) const;
    // Stores the flag. False when not saved.
    bool SetPass(StoryType storyType);
    // One dialogue line with the text of contentTranslateId in the current display language.
    StoryItem CreateStoryItem(int characterType, bool isEnemy, int contentTranslateId) const;

private:
    engine::SettingsStore &_settings;
};
