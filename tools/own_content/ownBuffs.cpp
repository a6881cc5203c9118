/*
 * Builds the buffs that the skills and the crystal's upgrades give, as model objects made in code.
 * A shared helper fills the common fields, two more shape the attribute changes and the halos, and
 * the rarer kinds are set up by hand in the list. Buffs point at each other by id, so a changed id
 * or removed entry also affects the halos, the stun and the cleanse that name it. Each call makes
 * new objects, and the caller owns them.
 */
#include "data/AttributeBuffModel.h"
#include "data/ClearBuffModel.h"
#include "data/HaloBuffModel.h"
#include "data/ImmuneBuffModel.h"
#include "data/RoundShape.h"
#include "data/SocketID.h"
#include "data/StateBuffModel.h"
#include "ownContent.h"

namespace owncontent {

namespace {

// T is the concrete model, so the caller can go on to set its own fields before it is handed over
// as a base pointer. An empty effect leaves the effect and its socket at the model's defaults.
template <class T> std::unique_ptr<T> Head(int id, const std::string &name, float seconds, const std::string &effect) {
    auto buff = std::make_unique<T>();
    buff->id = id;
    buff->name = name;
    buff->duration = seconds;
    if (!effect.empty()) {
        buff->effect = BuffEffect(effect);
        // The stun effect sits on the head; the other effects stand at the root.
        buff->effectSocketID = effect == "stun" ? SocketID::HeadSocket : SocketID::RootSocket;
    }
    return buff;
}

// One attribute change; helpful ones count as positive (the value is added), harmful ones take
// the value away.
std::unique_ptr<BaseBuffModel> Attribute(int id, const std::string &name, float seconds, const std::string &effect,
                                         AttributeType type, int value, bool helpful, float interval = 0.0f) {
    auto buff = Head<AttributeBuffModel>(id, name, seconds, effect);
    buff->positive = helpful;
    buff->interval = interval;
    buff->buffAddType = BuffAddType::FreshTime;
    AttributeBuffItem &item = buff->buffItemList[0];
    item.attributeType = type;
    item.value = value;
    item.isAdd = true;
    // No interval means the change is applied once. kBurn passes 1.0 and so is marked as
    // repeating.
    item.once = interval == 0.0f;
    // Hit points stay changed; the other attributes return when the buff ends.
    item.recover = type != AttributeType::HP && type != AttributeType::MAX_HP_PER;
    return buff;
}

std::unique_ptr<BaseBuffModel> Halo(int id, const std::string &name, float seconds, const std::string &effect,
                                    float radius, TargetType who, int gives) {
    auto buff = Head<HaloBuffModel>(id, name, seconds, effect);
    buff->interval = 1.0f;
    auto round = std::make_unique<RoundShape>();
    round->radius = radius;
    buff->areaShapeInfo = std::move(round);
    // gives is the id of another buff, not an amount: kMendHalo hands out kMendPulse and
    // kFrostHalo hands out kSlow. What a victim or friend feels is therefore tuned in that other
    // buff.
    buff->haloBuffItemList.push_back(HaloBuffItem{who, 8, gives});
    return buff;
}

} // namespace

std::string BuffEffect(const std::string &kind) {
    return "Go/own/buff/" + kind;
}

std::vector<std::unique_ptr<BaseBuffModel>> Buffs() {
    std::vector<std::unique_ptr<BaseBuffModel>> buffs;
    buffs.push_back(Attribute(kFury, "Battle fury", 8, "attack", AttributeType::PHYSICS_AP_PER, 30, true));
    {
        auto stun = Head<StateBuffModel>(kStun, "Stunned", 1.5f, "stun");
        stun->stateBuffType = StateBuffType::Control;
        stun->buffTargetType = BuffTargetType::Monster;
        stun->finishSound = "audio/buff/stun";
        // The end of the stun starts kSlow, so 1.5 seconds of stun lead into that buff's 3
        // seconds.
        stun->endBuffList = {kSlow};
        buffs.push_back(std::move(stun));
    }
    buffs.push_back(Attribute(kStoneSkin, "Stone skin", 8, "defence", AttributeType::PHYSICS_DEF_PER, 50, true));
    // With neither duration nor interval this is a single loss of 70 hit points, and as HP is not
    // recovered it stays lost.
    buffs.push_back(Attribute(kShock, "Shock", 0, "", AttributeType::HP, 70, false));
    buffs.push_back(Attribute(kHaste, "Haste", 6, "speed", AttributeType::SPEED_PER, 40, true));
    buffs.push_back(Attribute(kRally, "Rally", 8, "attack", AttributeType::PHYSICS_AP_PER, 20, true));
    buffs.push_back(Attribute(kSlow, "Slowed", 3, "", AttributeType::SPEED_PER, 40, false));
    buffs.push_back(Attribute(kBurn, "Burning", 4, "", AttributeType::HP, 25, false, 1.0f));
    buffs.push_back(Attribute(kHeal, "Mended", 0.5f, "heal", AttributeType::MAX_HP_PER, 15, true));
    buffs.push_back(Halo(kMendHalo, "Mending halo", 8, "heal", 3.5f, TargetType::Friend, kMendPulse));
    buffs.push_back(Attribute(kMendPulse, "Mending", 6, "", AttributeType::MAX_HP_PER, 3, true, 1.0f));
    buffs.push_back(Attribute(kKeenEye, "Keen eye", 8, "attack", AttributeType::CRIT_PER, 40, true));
    {
        auto steadfast = Head<ImmuneBuffModel>(kSteadfast, "Steadfast", 6, "shield");
        steadfast->immuneType = ImmuneType::Control;
        buffs.push_back(std::move(steadfast));
    }
    buffs.push_back(Halo(kFrostHalo, "Frost halo", 6, "speed", 3.5f, TargetType::enemy, kSlow));
    buffs.push_back(Attribute(kSunder, "Sundered", 6, "", AttributeType::PHYSICS_DEF_PER, 30, false));
    {
        auto cleanse = Head<ClearBuffModel>(kCleanse, "Cleansed", 0, "");
        // Only the ids listed here are ended, so a new harmful buff has to be added to be
        // cleansed. kStun is not among them.
        cleanse->clearBuffIDList = {kSlow, kBurn, kSunder};
        buffs.push_back(std::move(cleanse));
    }
    // Gives the common ending sound to buffs that last, show an effect and have no sound yet. The
    // stun keeps its own, kSlow has no effect and stays without, and kCleanse has no duration. It
    // runs last so that it sees the whole list.
    for (auto &buff : buffs)
        if (buff->finishSound.empty() && buff->duration > 0.0f && !buff->effect.empty())
            buff->finishSound = "audio/buff/buff_down";
    return buffs;
}

// The first crystal line's mending, one buff per level.
std::vector<std::unique_ptr<BaseBuffModel>> CrystalUpgradeBuffs() {
    constexpr int kShare[] = {20, 35, 50};
    std::vector<std::unique_ptr<BaseBuffModel>> buffs;
    // Level 1 gets id 30120 and a share of 20, level 3 gets 30122 and 50, so the two ids after
    // kCrystalMend must stay free. These buffs do not pass through the sound step in Buffs.
    for (int level = 1; level <= 3; ++level)
        buffs.push_back(Attribute(kCrystalMend + level - 1, "Crystal mending " + std::to_string(level), 0.5f, "heal",
                                  AttributeType::MAX_HP_PER, kShare[level - 1], true));
    return buffs;
}

} // namespace owncontent
