#pragma once

// Carried by ViewInfo but never created in this game.
struct HorizonalVersionData {
    int type = 0;
    int subType = 0;
};
