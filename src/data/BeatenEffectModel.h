#pragma once

#include <string>

// The effect shown on a victim for 0.5 s at one of its sockets.
class BeatenEffectModel {
public:
    // Asset path; empty means none.
    std::string effectName;
    int socketID = 0;
};
