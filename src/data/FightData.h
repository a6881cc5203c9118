#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "data/AttributeType.h"
#include "engine/core/Handle.h"

class FightParty;

namespace engine {
class Object;
class Random;
}  // namespace engine

// The combat attribute block of a fighting entity: hit points, speed and nineteen attribute
// slots (base, percent and final value of six groups), with the damage and crit formula. All
// arithmetic is single-precision float truncated toward zero, exactly as the balance tables
// assume. Attack objects fight with a Clone of their caster's block taken at launch.
class FightData {
public:
    // Talents the formula fires on a crit by a player-side attacker, in this order.
    static constexpr int kCritSlowTalent = 3;
    static constexpr int kAddCritTalent = 8;
    // The crit effect: shown 0.5 above the defender's head socket for 10 seconds.
    static constexpr const char *kCritEffectPath = "Go/state_effect/crit/crit";
    static constexpr int kCritEffectSocket = 2;
    static constexpr float kCritEffectDuration = 10.0f;
    static constexpr float kCritEffectHeight = 0.5f;

    // What a crit calls into; the talent and effect code install these at start-up. An unset
    // service does nothing.
    struct Services {
        std::function<void(int talentType, FightParty &defender)> dealTalent;
        std::function<void(FightParty &defender)> showCritEffect;
    };
    static inline Services services;

    // Stores the owner (an object implementing FightParty) and makes the 19 slots, all 0.
    void OnInit(engine::Object *owner);
    void SetOwner(engine::Object *owner) { _owner = engine::Handle<engine::Object>(owner); }
    // The owner's side of the formula, or null when it is gone or not a FightParty.
    FightParty *owner() const;
    // hp, maxHP, the slots, rootParam and the filled mark; speed 0 and no owner.
    FightData Clone() const;

    // (rootParam + 1) x slot, truncated; 0 (logged) for an index that is not a slot.
    int getAttr(int index) const;
    int getAttr(AttributeType type) const { return getAttr(static_cast<int>(type)); }
    // Recomputes the final slot of a base or percent index, then the speed.
    void SetAttr(int idx);
    int setAttr(int16_t idx, int value);
    int setAttr(AttributeType type, int value) { return setAttr(static_cast<int16_t>(type), value); }
    int addAttr(int16_t idx, int value);
    int addAttr(AttributeType type, int value) { return addAttr(static_cast<int16_t>(type), value); }
    // Recomputes every final slot, then the speed.
    void refreshFightPerData();

    // The damage this block's owner deals to defender with a skill coefficient: at least 1, and
    // doubled on a crit. One draw from the random source per call.
    int Calculate(FightParty &defender, float skillCof);
    int Calculate(FightParty &defender, float skillCof, engine::Random &random);
    // The crit talent hooks (nothing for an enemy-side owner).
    void Crit(FightParty &defender);

    // Sets hit points and their maximum and marks them as filled.
    void SetHitPoints(int64_t hitPoints, int64_t maxHitPoints);
    // True once hit points were set through SetHitPoints (or copied from a block that had them);
    // a new block holds 100 without counting as filled.
    bool isHpFilled() const { return _hpFilled; }

    float rootParam = 0.0f;
    int64_t hp = 100;
    int64_t maxHP = 0;
    float speed = 0.0f;
    // The slots by AttributeType 0 to 18; empty until OnInit.
    std::vector<int32_t> fightData;

private:
    bool IsSlot(int index) const { return index >= 0 && index < static_cast<int>(fightData.size()); }
    void RefreshGroup(int finalIndex);
    void RefreshSpeed();
    void ShowCritEffect(FightParty &defender);

    engine::Handle<engine::Object> _owner;
    bool _hpFilled = false;
};
