/*
 * Holds a fighter's attribute slots and hit points and works out the damage of a hit. Slots come
 * in groups of base, percent and final; setAttr and addAttr recompute the final slot of the group
 * they touch, and refreshFightPerData recomputes six groups at once. Calculate reads final slots
 * of both sides, rolls for a critical hit and, on one, triggers talents and the effect through the
 * services callbacks. OnInit has to size the slots before they are used.
 */
#include "data/FightData.h"

#include <limits>

#include "data/FightParty.h"
#include "data/valuetext.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/runtime/Engine.h"

namespace {

constexpr int kSlotCount = static_cast<int>(AttributeType::COUNT);

// The final slot of the group a base or percent slot belongs to; -1 for any other index.
int FinalOf(int idx) {
    if (idx < static_cast<int>(AttributeType::PHYSICS_AP) || idx > static_cast<int>(AttributeType::SPEED_PER))
        return -1;
    // Index 1 has offset 0 and index 2 has offset 1, and both lead to 3. Index 3 is itself a final
    // slot, so it gives -1.
    int offset = (idx - 1) % 3;
    return offset == 2 ? -1 : idx + (2 - offset);
}

}  // namespace

void FightData::OnInit(engine::Object *owner) {
    SetOwner(owner);
    fightData.assign(kSlotCount, 0);
}

// Null when the owner is gone or is not a FightParty, so callers check it.
FightParty *FightData::owner() const { return dynamic_cast<FightParty *>(_owner.Get()); }

FightData FightData::Clone() const {
    // The owner is not carried over. Without one, Calculate uses the physical stats and Crit runs
    // no talents.
    FightData copy;
    copy.hp = hp;
    copy.maxHP = maxHP;
    copy.fightData = fightData;
    copy.rootParam = rootParam;
    copy._hpFilled = _hpFilled;
    return copy;
}

int FightData::getAttr(int index) const {
    if (!IsSlot(index)) {
        engine::Log::Error("FightData has no attribute slot " + std::to_string(index));
        return 0;
    }
    // rootParam scales every slot on reading and leaves the stored number alone: 200 with a
    // rootParam of 0.5 reads as 300.
    return valuetext::TruncToInt32((rootParam + 1.0f) * static_cast<float>(fightData[index]));
}

void FightData::RefreshGroup(int finalIndex) {
    int32_t base = fightData[finalIndex - 2];
    int32_t percent = fightData[finalIndex - 1];
    // A base of 200 with 25 percent gives a factor of 1.25 and a final value of 250. The sum is
    // made in 64 bits because adding 100 to a very large percent would overflow an int.
    float factor = static_cast<float>(static_cast<int64_t>(percent) + 100) / 100.0f;
    fightData[finalIndex] = valuetext::TruncToInt32(factor * static_cast<float>(base));
}

void FightData::RefreshSpeed() {
    // speed is a cached copy that goes through getAttr, so it includes rootParam: a reading of 150
    // becomes 1.5.
    if (IsSlot(static_cast<int>(AttributeType::SPEED_FINAL)))
        speed = static_cast<float>(getAttr(AttributeType::SPEED_FINAL)) / 100.0f;
}

void FightData::SetAttr(int idx) {
    // Writing a final slot directly gives -1 here, so the written value stays until its group is
    // next recomputed.
    int finalIndex = FinalOf(idx);
    if (finalIndex >= 0 && IsSlot(finalIndex))
        RefreshGroup(finalIndex);
    RefreshSpeed();
}

int FightData::setAttr(int16_t idx, int value) {
    if (!IsSlot(idx)) {
        engine::Log::Error("FightData has no attribute slot " + std::to_string(idx));
        return value;
    }
    fightData[idx] = value;
    SetAttr(idx);
    return value;
}

int FightData::addAttr(int16_t idx, int value) {
    if (!IsSlot(idx)) {
        engine::Log::Error("FightData has no attribute slot " + std::to_string(idx));
        return value;
    }
    // Summed in 64 bits and then clamped, so a huge bonus stops at the int limit instead of
    // wrapping. The caller gets back the amount passed in, not the new total.
    int64_t sum = static_cast<int64_t>(fightData[idx]) + value;
    if (sum > std::numeric_limits<int32_t>::max())
        sum = std::numeric_limits<int32_t>::max();
    if (sum < std::numeric_limits<int32_t>::min())
        sum = std::numeric_limits<int32_t>::min();
    fightData[idx] = static_cast<int32_t>(sum);
    SetAttr(idx);
    return value;
}

void FightData::refreshFightPerData() {
    if (!IsSlot(static_cast<int>(AttributeType::SPEED_FINAL)))
        return;
    for (AttributeType group : {AttributeType::SPEED_FINAL, AttributeType::MAGIC_AP_FINAL,
                                AttributeType::MAGIC_DEF_FINAL, AttributeType::PHYSICS_AP_FINAL,
                                AttributeType::PHYSICS_DEF_FINAL, AttributeType::CRIT_FINAL})
        RefreshGroup(static_cast<int>(group));
    RefreshSpeed();
}

int FightData::Calculate(FightParty &defender, float skillCof) {
    return Calculate(defender, skillCof, engine::Engine::Current().random());
}

int FightData::Calculate(FightParty &defender, float skillCof, engine::Random &random) {
    FightParty *self = owner();
    // The attacker's kind picks the stats on both sides: magic attack meets magic defence,
    // physical meets physical. A missing owner counts as physical.
    bool isMagic = self && self->IsMagic();
    int attack = getAttr(isMagic ? AttributeType::MAGIC_AP_FINAL : AttributeType::PHYSICS_AP_FINAL);
    const FightData *defence = defender.GetFightData();
    int guard = 0;
    if (defence)
        guard = defence->getAttr(isMagic ? AttributeType::MAGIC_DEF_FINAL : AttributeType::PHYSICS_DEF_FINAL);
    // The difference is formed in 64 bits so extreme stats cannot overflow; every value that
    // fits 32 bits converts to the same float either way.
    float raw = static_cast<float>(static_cast<int64_t>(attack) - guard) * skillCof;
    int damage = valuetext::TruncToInt32(raw);
    // A hit deals at least 1, even when the guard is higher than the attack. Attack 120 against
    // guard 50 with a skillCof of 1.5 gives 105.
    if (damage <= 1)
        damage = 1;
    // Drawn on every hit, whatever the critical chance, so each call takes one roll from the
    // generator.
    int roll = random.Range(0, 100);
    if (roll >= getAttr(AttributeType::CRIT_FINAL))
        return damage;
    // Talents and effect run before the damage is returned, so they act on a defender that has not
    // yet taken this hit from here.
    Crit(defender);
    ShowCritEffect(defender);
    // Doubling stops at the int limit; half of it, 1073741823, is the largest damage that can
    // still be doubled.
    return damage > std::numeric_limits<int>::max() / 2 ? std::numeric_limits<int>::max() : damage * 2;
}

void FightData::Crit(FightParty &defender) {
    // An owner that is gone has no side; its talents are not known either.
    FightParty *self = owner();
    // Only attackers on the player's side trigger these talents; an enemy's critical hit still
    // doubles the damage and shows the effect.
    if (!self || self->IsEnemy() || !services.dealTalent)
        return;
    services.dealTalent(kCritSlowTalent, defender);
    services.dealTalent(kAddCritTalent, defender);
}

void FightData::ShowCritEffect(FightParty &defender) {
    // The effect needs the head socket (index 2), so three sockets; the log text is the
    // established one.
    if (defender.SocketCount() <= kCritEffectSocket) {
        engine::Log::Error("defender socketlist < 2 : " + defender.PartyName());
        return;
    }
    if (services.showCritEffect)
        services.showCritEffect(defender);
}

void FightData::SetHitPoints(int64_t hitPoints, int64_t maxHitPoints) {
    hp = hitPoints;
    maxHP = maxHitPoints;
    _hpFilled = true;
}
