/*
 * Builds the buff records that enemy skills refer to by id and returns them for the generator to
 * save. Most go through Attribute, which turns a Change into a one-item attribute buff; the daze
 * is filled in by hand because it is a state buff. Asking for an aura also registers its template
 * in the shared EnemyEffects, so All must run before those templates are written out.
 */
#include "enemyBuffs.h"

#include <string>

#include "EnemyEffects.h"
#include "data/AttributeBuffModel.h"
#include "data/SocketID.h"
#include "data/StateBuffModel.h"
#include "enemyKinds.h"

namespace enemybuffs {

namespace {

// All fills this by position, so the order of the fields matters. Fields left out keep their
// defaults: a change made once and undone at the end.
struct Change {
    AttributeType attribute = AttributeType::HP;
    // Given without a sign: Weakened passes 20 with positive false, Enraged 40 with positive true.
    int value = 0;
    bool positive = false;
    // Every interval seconds (0: once).
    float interval = 0.0f;
    // A change made once is undone at the end.
    bool undone = true;
};

std::unique_ptr<BaseBuffModel> Attribute(int id, const std::string &name, const std::string &text, float duration,
                                         const Change &change, const std::string &effect) {
    auto buff = std::make_unique<AttributeBuffModel>();
    buff->id = id;
    buff->name = name;
    buff->discription = text;
    buff->effect = effect;
    buff->effectSocketID = SocketID::HeadSocket;
    buff->duration = duration;
    buff->interval = change.interval;
    buff->positive = change.positive;
    buff->buffAddType = BuffAddType::FreshTime;
    // Relies on a new AttributeBuffModel already holding one item, as front() on an empty list is
    // undefined.
    AttributeBuffItem &item = buff->buffItemList.front();
    item.attributeType = change.attribute;
    item.value = change.value;
    item.isAdd = true;
    item.once = change.interval == 0.0f;
    // Only a change made once can be undone. Chilled (no interval) gets once and recover, Burning
    // (interval 1) gets neither, and Shocked gets once alone.
    item.recover = change.interval == 0.0f && change.undone;
    return buff;
}

} // namespace

std::vector<std::unique_ptr<BaseBuffModel>> All(EnemyEffects &effects) {
    using namespace enemykinds;
    std::vector<std::unique_ptr<BaseBuffModel>> buffs;
    buffs.push_back(Attribute(kBurnBuff, "Burning", "Loses health while it burns", 3.0f,
                              {AttributeType::MAX_HP_PER, 1, false, 1.0f}, ""));
    buffs.push_back(Attribute(kChillBuff, "Chilled", "Moves slower in the cold", 2.5f,
                              {AttributeType::SPEED_PER, 30, false}, effects.Aura("speed")));
    auto daze = std::make_unique<StateBuffModel>();
    daze->id = kDazeBuff;
    daze->name = "Dazed";
    daze->discription = "Cannot act for a moment";
    daze->effect = effects.Aura("stun");
    daze->effectSocketID = SocketID::HeadSocket;
    daze->duration = 0.8f;
    daze->finishSound = "audio/buff/stun";
    daze->stateBuffType = StateBuffType::Control;
    buffs.push_back(std::move(daze));
    buffs.push_back(Attribute(kGuardUpBuff, "Braced", "Takes less physical damage", 3.0f,
                              {AttributeType::PHYSICS_DEF_PER, 50, true}, effects.Aura("defence")));
    buffs.push_back(Attribute(kRageBuff, "Enraged", "Hits much harder", 8.0f, {AttributeType::PHYSICS_AP_PER, 40, true},
                              effects.Aura("attack")));
    // The empty effect means no aura is asked for, so this buff adds no template.
    buffs.push_back(
        Attribute(kWeakenBuff, "Weakened", "Hits softer", 3.0f, {AttributeType::PHYSICS_AP_PER, 20, false}, ""));
    // The interval is spelled out only to reach the last field: undone is false, so the health
    // lost stays lost when the half second ends.
    buffs.push_back(Attribute(kShockBuff, "Shocked", "Struck by lightning", 0.5f,
                              {AttributeType::MAX_HP_PER, 4, false, 0.0f, false}, ""));
    // A grower's bigger body, for the rest of its life.
    buffs.push_back(Attribute(kGrownBuff, "Grown", "Swollen to a bigger body that hits harder", 600.0f,
                              {AttributeType::PHYSICS_AP_PER, 30, true}, effects.Aura("attack")));
    return buffs;
}

} // namespace enemybuffs
