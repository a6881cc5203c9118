#pragma once

#include <vector>

#include "data/RoundModel.h"

// One level of a round template: its id and rounds. The starting spar and the award fields are
// carried but nothing reads them.
class LevelModel {
public:
    int levelID = 0;
    int originalJingshi = 0;
    std::vector<RoundModel> roundList;
    int awardMoneng = 0;
    int awardXinghun = 0;
    float reawardMonengPercent = 0.0f;
    float reawardXinghunPercent = 0.0f;
};
