#pragma once

// A buff given with a chance.
class BuffRateInfo {
public:
    // Percent.
    float rate = 100.0f;
    int buffID = 0;
};
