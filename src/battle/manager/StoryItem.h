#pragma once

#include <string>

// One line of a story dialogue: who speaks (a character type, or an enemy type for a boss line)
// and the already translated text. The story manager builds them; "OpenStoryView" carries a list.
struct StoryItem {
    bool isEnemy = false;
    int characterType = 0;
    std::string content;
};
