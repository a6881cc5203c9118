/*
 * Forwards a career item's slot questions to its guard slot; without a slot, nothing is held or
 * offered.
 */
#include "ui/screens/battle/SwitchCareerItem.h"

#include "battle/entity/SlotEntity.h"

bool SwitchCareerItem::SlotHolds(int type) const {
    const SlotEntity *slot = slotEntity.Get();
    return slot && slot->HoldsLivingGuard(type);
}

SlotTurn SwitchCareerItem::SlotTurnTo(int type) {
    SlotEntity *slot = slotEntity.Get();
    return slot ? slot->TurnTo(type) : SlotTurn::NotOffered;
}
