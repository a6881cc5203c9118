#pragma once

#include "battle/buff/BaseBuff.h"

// Puts the carrier under control or sets one of its status flags for the buff's duration. A
// control holds the carrier in ControlState with its animation frozen until the buff ends, and
// leaves it idle. Kept as designed: the flags are plain booleans, so of two overlapping buffs of
// one type the first to end clears the flag.
class StateBuff : public BaseBuff {
public:
    void OnStart() override;
    StateBuffType stateBuffType() const;

protected:
    void OnDestroy() override;

private:
    void ControlStart(CharacterEntity &carrier);
    void SilenceStart(CharacterEntity &carrier);
    void ControlEnd(CharacterEntity &carrier);
    void SilenceEnd(CharacterEntity &carrier);
};
