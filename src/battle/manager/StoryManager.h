#pragma once

// The story progress, held by Main, which creates it last. Its flags live in the settings store
// and arrive with the story screens.
class StoryManager {
public:
    StoryManager() = default;
};
