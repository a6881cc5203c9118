#pragma once

#include <string>

// Navigation state of a stacked view; carried by ViewInfo but never created in this game.
struct VerticalVersionData {
    std::string currentNavId;
    std::string type;
    int currentPage = -1;
    std::string pageType;
};
