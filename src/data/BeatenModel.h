#pragma once

// What a hit does to the victim's body. The six PVP values are carried through the files;
// nothing reads them. Knock-up, pull and knock-back are read by the enemies' hit handling.
class BeatenModel {
public:
    float beatenRatePVP = 0.0f;
    float beatenBackRatePVP = 0.0f;
    float beatenDownRatePVP = 0.0f;
    float backDistancePVP = 0.0f;
    float maxBackDistancePVP = 0.0f;
    float backDirectionPVP = 0.0f;
    float breakupDuration = 0.0f;
    float breakupSpeed = 0.0f;
    float attractPercent = 0.0f;
    float backDuration = 0.0f;
    float backSpeed = 0.0f;
};
