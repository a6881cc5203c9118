#pragma once

#include "engine/core/Handle.h"
#include "ui/screens/battle/CareerItem.h"

class SlotEntity;

// A career of the guard popup: it switches a guard slot.
class SwitchCareerItem : public CareerItem {
public:
    engine::Handle<SlotEntity> slotEntity;

protected:
    bool SlotHolds(int type) const override;
    SlotTurn SlotTurnTo(int type) override;
};
