/*
 * Passes a career item's check and its switch on to the hero slot; a slot already gone holds no
 * hero and yields NotOffered.
 */
#include "ui/screens/battle/SwitchZhujueItem.h"

#include "battle/manager/SlotPlayerEntity.h"

bool SwitchZhujueItem::SlotHolds(int type) const {
    const SlotPlayerEntity *slot = slotEntity.Get();
    return slot && slot->HoldsHero(type);
}

SlotTurn SwitchZhujueItem::SlotTurnTo(int type) {
    SlotPlayerEntity *slot = slotEntity.Get();
    return slot ? slot->TurnTo(type) : SlotTurn::NotOffered;
}
