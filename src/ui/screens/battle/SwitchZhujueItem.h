#pragma once

#include "engine/core/Handle.h"
#include "ui/screens/battle/CareerItem.h"

class SlotPlayerEntity;

// A career of the hero popup: it switches the hero slot.
class SwitchZhujueItem : public CareerItem {
public:
    engine::Handle<SlotPlayerEntity> slotEntity;

protected:
    bool SlotHolds(int type) const override;
    SlotTurn SlotTurnTo(int type) override;
};
