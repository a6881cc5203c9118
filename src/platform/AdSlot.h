#pragma once

#include <string>

// How a rewarded-video request describes its slot to the advertisement service. The code id, the
// user id and the media extra come from the settings; the code id is an account identifier and
// is never logged.
struct AdSlot {
    enum class Orientation { Horizontal, Vertical };

    std::string codeId;
    bool supportDeepLink = true;
    int imageAcceptedWidth = 1080;
    int imageAcceptedHeight = 1920;
    std::string rewardName = "金币";
    int rewardAmount = 3;
    std::string userId;
    std::string mediaExtra;
    Orientation orientation = Orientation::Horizontal;
};
