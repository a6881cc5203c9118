#pragma once

#include <string_view>

// Kept: an empty guide; nothing creates it and Show does nothing.
class GuideManager {
public:
    void Show(std::string_view name) { (void)name; }
};
