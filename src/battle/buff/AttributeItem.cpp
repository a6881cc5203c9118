/*
 * Turns one record item into a change of the carrier's fight data and reverses it on recovery.
 * OnDeal runs Calculate, which takes the sign from the buff record and the field from the
 * attribute type, then SendMessage for the bar; AttributeBuff::Complete calls the two apart.
 * Hit-point changes pass through one helper that caps or kills, while the undo writes the fields
 * directly and checks for death last. Without a carrier or a record item nothing is changed.
 */
#include "battle/buff/AttributeItem.h"

#include <algorithm>

#include "battle/buff/AttributeBuff.h"
#include "battle/entity/CharacterEntity.h"
#include "data/AttributeBuffModel.h"

namespace {

void RefreshSpeed(CharacterEntity &carrier) {
    // The final speed attribute counts in hundredths: 150 gives a speed of 1.5.
    carrier.fightData.speed = static_cast<float>(carrier.fightData.getAttr(AttributeType::SPEED_FINAL)) / 100.0f;
}

// A new hit-point value: capped at the maximum, or a death at 0 and below.
void StoreHitPoints(CharacterEntity &carrier, int64_t hp) {
    if (hp > carrier.fightData.maxHP)
        hp = carrier.fightData.maxHP;
    if (hp <= 0) {
        // Dead runs while the old hit points are still stored; the zero is written after it, so it
        // stands whatever Dead leaves behind.
        carrier.Dead();
        carrier.fightData.hp = 0;
        return;
    }
    carrier.fightData.hp = hp;
    RefreshSpeed(carrier);
}

} // namespace

void AttributeItem::OnStart() {
    itemValue = attributeBuffItem ? attributeBuffItem->value : 0;
}

void AttributeItem::OnDeal() {
    CharacterEntity *carrier = attributeBuff ? attributeBuff->target.Get() : nullptr;
    int64_t lastHP = carrier ? carrier->fightData.hp : 0;
    Calculate();
    SendMessage(lastHP);
}

void AttributeItem::Calculate() {
    CharacterEntity *carrier = attributeBuff ? attributeBuff->target.Get() : nullptr;
    if (!carrier || !attributeBuffItem)
        return;
    const AttributeBuffItem &item = *attributeBuffItem;
    const AttributeBuffModel &buff = attributeBuff->record();
    FightData &fight = carrier->fightData;
    // Marked before the change: a death inside it ends the buff, and a recovery there must be able
    // to clear the mark.
    if (item.once)
        isFinish = true;
    int v = buff.positive ? itemValue : -itemValue;
    switch (item.attributeType) {
    case AttributeType::MAX_HP_PER:
        // Widened to 64 bits before the multiplication. With a maximum of 500 and 200 hit points
        // left, an added 10 gives 50 + 200 = 250, and the same item in a negative buff gives 150.
        StoreHitPoints(*carrier, static_cast<int64_t>(v) * fight.maxHP / 100 + (item.isAdd ? fight.hp : 0));
        return;
    case AttributeType::HP:
        // A curse turns a gain into a loss: +30 becomes -30.
        if (buff.positive && carrier->characterInfo.curse)
            v = -v;
        StoreHitPoints(*carrier, (item.isAdd ? fight.hp : 0) + v);
        return;
    case AttributeType::MAX_MP:
        // Kept: the maximum is not clamped, and the hit points are left as they are.
        fight.maxHP = (item.isAdd ? fight.maxHP : 0) + v;
        break;
    default:
        if (item.isAdd)
            fight.addAttr(item.attributeType, v);
        else
            fight.setAttr(item.attributeType, v);
        break;
    }
    RefreshSpeed(*carrier);
}

void AttributeItem::SendMessage(int64_t lastHP) {
    (void)lastHP;
    CharacterEntity *carrier = attributeBuff ? attributeBuff->target.Get() : nullptr;
    if (!carrier || !attributeBuffItem)
        return;
    AttributeType type = attributeBuffItem->attributeType;
    if (type == AttributeType::MAX_HP_PER || type == AttributeType::HP)
        carrier->ShowProgress();
}

void AttributeItem::recover() {
    CharacterEntity *carrier = attributeBuff ? attributeBuff->target.Get() : nullptr;
    if (!carrier || !attributeBuffItem || !attributeBuffItem->recover)
        return;
    const AttributeBuffItem &item = *attributeBuffItem;
    FightData &fight = carrier->fightData;
    // The buff's sign reversed: a positive buff of 20 takes 20 back, a negative one returns 20.
    int r = attributeBuff->record().positive ? -itemValue : itemValue;
    switch (item.attributeType) {
    case AttributeType::MAX_MP:
        fight.maxHP = (item.isAdd ? fight.maxHP : 0) + r;
        break;
    case AttributeType::HP:
        // Kept: no cap at the maximum when the change is undone.
        fight.hp = (item.isAdd ? fight.hp : 0) + r;
        break;
    case AttributeType::MAX_HP_PER:
        // The percentage is taken from the maximum as it is now, which may differ from the one at
        // the application.
        fight.hp = std::min(fight.maxHP, (item.isAdd ? fight.hp : 0) + static_cast<int64_t>(r) * fight.maxHP / 100);
        break;
    default:
        fight.addAttr(item.attributeType, r);
        break;
    }
    isFinish = false;
    RefreshSpeed(*carrier);
    // Undoing a gain can leave the carrier with nothing: it dies as any loss of hit points kills.
    bool hitPoints = item.attributeType == AttributeType::HP || item.attributeType == AttributeType::MAX_HP_PER;
    if (hitPoints && fight.hp <= 0) {
        carrier->Dead();
        fight.hp = 0;
    }
}
