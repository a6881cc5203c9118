#pragma once

#include <cstdint>
#include <string_view>

// The stories: the home map's opening story and the four boss stories. The value name is part
// of the story's settings key.
enum class StoryType : int32_t { Enter = 0, FengBoss = 1, HuoBoss = 2, BingBoss = 3, TuBoss = 4 };

// The value name; empty for other values.
constexpr std::string_view StoryTypeName(StoryType type) {
    switch (type) {
    case StoryType::Enter:
        return "Enter";
    case StoryType::FengBoss:
        return "FengBoss";
    case StoryType::HuoBoss:
        return "HuoBoss";
    case StoryType::BingBoss:
        return "BingBoss";
    case StoryType::TuBoss:
        return "TuBoss";
    }
    return "";
}
