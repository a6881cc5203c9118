#pragma once

#include <string>

// One line of a story dialogue: who speaks (a character type, or an enemy type for a boss line),
// on which side, and the text already translated. The story manager builds them;
// "OpenStoryView" carries a list.
struct StoryItem {
    bool isEnemy = false;
    int characterType = 0;
    std::string content;
};
