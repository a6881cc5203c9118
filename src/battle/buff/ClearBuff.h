#pragma once

#include "battle/buff/BaseBuff.h"

// Ends one running buff of each listed id at its start; the controller ends it at once and
// never lists it.
class ClearBuff : public BaseBuff {
public:
    void OnStart() override;
};
