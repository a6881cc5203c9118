#include <utility>

#include "data/AOESkillEventModel.h"
#include "data/AddBuffSkillEventModel.h"
#include "data/AreaRandomAttackSkillEventModel.h"
#include "data/AttackByTurnSkillEventModel.h"
#include "data/AttackSkillEventModel.h"
#include "data/CallEntitySkillEventModel.h"
#include "data/EffectSkillEventModel.h"
#include "data/FindTargetsSkillEventModel.h"
#include "data/LaserSkillEventModel.h"
#include "data/LightingSkillEventModel.h"
#include "data/LineMoveInfo.h"
#include "data/MissileSkillEventModel.h"
#include "data/MoveToEnemySkillEventModel.h"
#include "data/PlayAudioSkillEventModel.h"
#include "data/PostEffectSkillEventModel.h"
#include "data/RoundShape.h"
#include "data/SetBrightSkillEventModel.h"
#include "data/SetDarkSkillEventModel.h"
#include "data/SkillFinishSkillEventModel.h"
#include "data/SocketID.h"
#include "data/StillInfo.h"
#include "ownContent.h"

namespace owncontent {

namespace {

// The one attack clip every own body has.
constexpr const char *kAttackClip = "pugong01";

SkillResourceModel NewSkill(int id, float cd, const std::string &name) {
    SkillResourceModel skill;
    skill.skillID = id;
    skill.propertyModel.cd = cd;
    skill.propertyModel.name = name;
    SkillAnimationResourceModel step;
    step.skillAnimationName = kAttackClip;
    step.length = 0.6f;
    skill.animationListModel.skillAnimationModelList.push_back(std::move(step));
    return skill;
}

void Slot(SkillResourceModel &skill, float time, std::unique_ptr<BaseSkillEventModel> event) {
    auto &slots = skill.eventListModel.skillEventContainerListModel;
    for (SkillEventContainerModel &slot : slots)
        if (slot.time == time) {
            slot.skillEventList.push_back(std::move(event));
            return;
        }
    SkillEventContainerModel slot;
    slot.time = time;
    slot.skillEventList.push_back(std::move(event));
    slots.push_back(std::move(slot));
}

std::unique_ptr<BaseSkillEventModel> Sound(const std::string &path) {
    auto audio = std::make_unique<PlayAudioSkillEventModel>();
    audio->audioPath = path;
    return audio;
}

std::unique_ptr<BaseSkillEventModel> Finish() {
    return std::make_unique<SkillFinishSkillEventModel>();
}

BeatenEffectModel Spark(const Career &c) {
    BeatenEffectModel spark;
    spark.effectName = HitSpark(c.weapon);
    spark.socketID = SocketID::BosomSocket;
    return spark;
}

// A swing that strikes the nearest two opponents close to the caster.
std::unique_ptr<AttackSkillEventModel> Swing(const Career &c, float radius, float percent, int victims) {
    auto attack = std::make_unique<AttackSkillEventModel>();
    auto round = std::make_unique<RoundShape>();
    round->radius = radius;
    attack->areaShapeInfo = std::move(round);
    attack->hitAmountsInfo.attackAmountsType = AttackAmountsType::nearest;
    attack->hitAmountsInfo.numbers = victims;
    attack->percent = percent;
    attack->beatenEffectInfo = Spark(c);
    attack->targetTypeList = {TargetType::enemy};
    return attack;
}

std::unique_ptr<MissileSkillEventModel> Shot(const Career &c, const std::string &picture, float percent,
                                             AttackAmountsType victims, int numbers) {
    auto missile = std::make_unique<MissileSkillEventModel>();
    missile->missileName = MissileBody(picture);
    missile->speed = 14.0f;
    missile->socketID = SocketID::WeapenSocket;
    missile->hitAmountInfo.attackAmountsType = victims;
    missile->hitAmountInfo.numbers = numbers;
    missile->percent = percent;
    missile->beatenEffectInfo = Spark(c);
    return missile;
}

std::string HitSound(const Career &c) {
    std::string weapon = c.weapon;
    if (weapon == "fire" || weapon == "ice")
        weapon = "magic";
    return "audio/skill/hit_" + weapon;
}

std::string ShootSound(const Career &c) {
    std::string weapon = c.weapon;
    if (weapon == "bow" || weapon == "gun")
        return "audio/skill/shoot_" + weapon;
    return "audio/skill/shoot_magic";
}

// A guard's normal attack has no cooldown: the tree paces it and the finish frees the skill. A
// hero's skill finish writes an error line (kept as designed), so the hero's attack frees itself
// by a cooldown just over the 10 s the runtime takes off.
SkillResourceModel NormalAttack(const Career &c) {
    SkillResourceModel skill = NewSkill(NormalSkill(c.type), c.hero ? 10.5f : 0.0f, std::string(c.slug) + " attack");
    if (*c.missile) {
        Slot(skill, 0.25f, Sound(ShootSound(c)));
        Slot(skill, 0.25f, Shot(c, c.missile, 1.0f, AttackAmountsType::target, 1));
    } else {
        Slot(skill, 0.3f, Sound(HitSound(c)));
        Slot(skill, 0.3f, Swing(c, c.attackRange + 0.6f, 1.0f, 2));
    }
    if (!c.hero)
        Slot(skill, 0.55f, Finish());
    return skill;
}

SkillResourceModel Cooling(int id, float seconds, const std::string &name) {
    // The runtime frees a skill 10 s before its cooldown ends, so the file holds 10 s more.
    return NewSkill(id, seconds + 10.0f, name);
}

std::unique_ptr<BaseSkillEventModel> Dark() {
    return std::make_unique<SetDarkSkillEventModel>();
}
std::unique_ptr<BaseSkillEventModel> Bright() {
    return std::make_unique<SetBrightSkillEventModel>();
}

std::unique_ptr<BaseSkillEventModel> Buff(TargetType who, int buff, float radius = 0.0f, int numbers = 0) {
    auto add = std::make_unique<AddBuffSkillEventModel>();
    BuffItemInSkillEvent item;
    item.targetType = who;
    item.buffID = buff;
    item.radius = radius;
    item.numbers = numbers;
    add->buffList.push_back(item);
    return add;
}

std::unique_ptr<BaseSkillEventModel> Glow(const std::string &effect, int socket) {
    auto glow = std::make_unique<EffectSkillEventModel>();
    glow->effectName = effect;
    glow->socket = socket;
    return glow;
}

// A round area: on the caster, or announced by a warning ring and then on its target.
std::unique_ptr<AOESkillEventModel> Blast(const Career &c, const std::string &kind, PositionType where, float radius,
                                          float percent, int hits, std::vector<BuffRateInfo> buffs = {}) {
    auto area = std::make_unique<AOESkillEventModel>();
    area->areaName = AreaBody(kind);
    area->areaPositionInfo.positionType = where;
    area->areaPositionInfo.socketID = SocketID::RootSocket;
    area->areaPositionInfo.findTargetType = AttackAmountsType::nearest;
    if (where == PositionType::target) {
        area->alertArea = AreaBody("warning");
        area->effectDelayTime = 0.5f;
        area->delayTime = 0.5f;
    }
    auto round = std::make_unique<RoundShape>();
    round->radius = radius;
    area->areaShapeInfo = std::move(round);
    area->hitAmountsInfo.attackAmountsType = AttackAmountsType::all;
    area->hitInfo.hitCount = hits;
    area->hitInfo.hitInterval = 0.5f;
    area->hitInfo.percent = percent;
    area->beatenEffectInfo = Spark(c);
    area->targetTypeList = {TargetType::enemy};
    area->hitBuffIDList = std::move(buffs);
    auto still = std::make_unique<StillInfo>();
    still->time = hits > 1 ? 0.5f * hits + 0.1f : 0.6f;
    area->moveInfoList.push_back(std::move(still));
    return area;
}

// A fire wave rolling from the caster toward the enemies' side.
std::unique_ptr<AOESkillEventModel> Wave(const Career &c, float percent) {
    auto area = Blast(c, "fire", PositionType::socket, 1.2f, percent, 1);
    area->hitInfo.hitCount = 2;
    area->hitInfo.hitInterval = 0.25f;
    area->moveInfoList.clear();
    auto line = std::make_unique<LineMoveInfo>();
    line->time = 1.5f;
    line->speed = 6.0f;
    area->moveInfoList.push_back(std::move(line));
    return area;
}

std::unique_ptr<LaserSkillEventModel> Beam(const Career &c, const std::string &colour, int targets, float percent) {
    auto laser = std::make_unique<LaserSkillEventModel>();
    laser->laserName = LaserBody(colour);
    laser->socketId = SocketID::WeapenSocket;
    laser->targetCount = targets;
    laser->hitPercent = percent;
    laser->isTargetPause = true;
    laser->pauseDuration = 0.6f;
    laser->beatenEffectInfo = Spark(c);
    return laser;
}

std::unique_ptr<LightingSkillEventModel> Chain(int targets, int shockBuff) {
    auto bolt = std::make_unique<LightingSkillEventModel>();
    bolt->effect = "Go/lightning/chain_lightning";
    bolt->socket = SocketID::WeapenSocket;
    bolt->targetNumber = targets;
    bolt->radius = 12.0f;
    bolt->targetType = TargetType::enemy;
    bolt->attackIntervel = 0.15f;
    bolt->effectDuration = 0.4f;
    bolt->beatEffect = HitSpark("magic");
    bolt->beatEffectSocket = SocketID::BosomSocket;
    bolt->hitBuffList = {BuffRateInfo{100.0f, shockBuff}};
    return bolt;
}

std::unique_ptr<AreaRandomAttackSkillEventModel> Rain(const Career &c, const std::string &effect, float seconds,
                                                      float percent, std::vector<BuffRateInfo> buffs = {}) {
    auto rain = std::make_unique<AreaRandomAttackSkillEventModel>();
    rain->duration = seconds;
    rain->minX = -1.0f;
    rain->maxX = 7.5f;
    rain->minY = -3.0f;
    rain->maxY = 3.0f;
    rain->minDuration = 0.12f;
    rain->maxDuration = 0.25f;
    rain->effectPath = effect;
    rain->radius = 1.3f;
    rain->hitPercent = percent;
    rain->hitBuffIDList = std::move(buffs);
    rain->beatenEffectInfo = Spark(c);
    return rain;
}

std::unique_ptr<AttackByTurnSkillEventModel> Volley(const Career &c, float percent) {
    auto turn = std::make_unique<AttackByTurnSkillEventModel>();
    turn->effectSocket = SocketID::WeapenSocket;
    turn->socketId = SocketID::WeapenSocket;
    turn->missilePath = MissileBody(c.missile);
    turn->missileDelayTime = 0.3f;
    turn->delayTime = 0.15f;
    turn->hitPercent = percent;
    turn->beatenEffectInfo = Spark(c);
    return turn;
}

std::unique_ptr<FindTargetsSkillEventModel> FindNearest(int count) {
    auto find = std::make_unique<FindTargetsSkillEventModel>();
    find->findTargetWay = FindTargetWay::nearest;
    find->number = count;
    return find;
}

std::unique_ptr<MoveToEnemySkillEventModel> Dash(float seconds) {
    auto move = std::make_unique<MoveToEnemySkillEventModel>();
    move->moveDuration = seconds;
    return move;
}

std::unique_ptr<PostEffectSkillEventModel> Blur(float seconds) {
    auto blur = std::make_unique<PostEffectSkillEventModel>();
    blur->motionBlurDuration = seconds;
    return blur;
}

std::unique_ptr<CallEntitySkillEventModel> Summon(float seconds, float share) {
    auto call = std::make_unique<CallEntitySkillEventModel>();
    call->path = SummonBody();
    call->dead_audio = "audio/character/zhaohuanshi/dead";
    call->canBeAttack = true;
    call->duration = seconds;
    call->positionType = PositionType::socket;
    call->socketId = SocketID::RootSocket;
    call->xDistance = 1.2f;
    call->hp_percnet = 100.0f * share;
    call->atk_percnet = 100.0f * share;
    call->mag_percnet = 100.0f * share;
    return call;
}

// The special and skill-bar skills of each career; power scales damage and durations for the
// awakening forms.
SkillResourceModel Special(const Career &c, int id, float power) {
    SkillResourceModel s = Cooling(id, 10.0f, std::string(c.slug) + " special");
    float p = power;
    switch (c.type) {
    case 100: // a spin under the spotlight: every enemy around the hero
        Slot(s, 0.05f, Dark());
        Slot(s, 0.3f, Sound("audio/skill/hit_sword"));
        Slot(s, 0.3f, Blast(c, "slash", PositionType::socket, 2.8f, 1.8f * p, 2));
        Slot(s, 1.4f, Bright());
        break;
    case 101: // a ground slam on the target that stuns
        Slot(s, 0.2f, Sound("audio/skill/spell_earth"));
        Slot(s, 0.2f, Blast(c, "earth", PositionType::target, 2.2f, 1.6f * p, 0, {BuffRateInfo{100.0f, kStun}}));
        break;
    case 102: // lightning jumping between enemies
        Slot(s, 0.2f, Sound("audio/skill/spell_lightning"));
        Slot(s, 0.2f, Chain(static_cast<int>(3 * p + 0.5f), kShock));
        break;
    case 200: // a volley at the five nearest
        Slot(s, 0.2f, Sound("audio/skill/shoot_bow"));
        Slot(s, 0.25f, Shot(c, c.missile, 1.4f * p, AttackAmountsType::nearest, 5));
        break;
    case 201: // a piercing beam
        Slot(s, 0.2f, Sound("audio/skill/shoot_gun"));
        Slot(s, 0.3f, Beam(c, "blue", 2, 2.5f * p));
        break;
    case 300: // a burning blast on the target
        Slot(s, 0.2f, Sound("audio/skill/spell_fire"));
        Slot(s, 0.2f, Blast(c, "fire", PositionType::target, 2.0f, 1.5f * p, 0, {BuffRateInfo{100.0f, kBurn}}));
        break;
    case 301: // a spirit wolf fights beside the guards
        Slot(s, 0.3f, Sound("audio/skill/spell_summon"));
        Slot(s, 0.3f, Summon(12.0f * p, 0.6f * p));
        break;
    case 400: // arrows raining over the field
        Slot(s, 0.2f, Sound("audio/skill/shoot_bow"));
        Slot(s, 0.3f, Rain(c, HitSpark("bow"), 2.5f * p, 0.8f * p));
        break;
    case 401: // dragon fire: a red beam through three enemies
        Slot(s, 0.2f, Sound("audio/skill/spell_fire"));
        Slot(s, 0.3f, Beam(c, "red", 3, 2.0f * p));
        break;
    case 500: // a frost ring that slows
        Slot(s, 0.2f, Sound("audio/skill/spell_ice"));
        Slot(s, 0.2f, Blast(c, "ice", PositionType::target, 2.4f, 1.2f * p, 0, {BuffRateInfo{100.0f, kSlow}}));
        break;
    case 501: // a rolling fire wave
        Slot(s, 0.2f, Sound("audio/skill/spell_fire"));
        Slot(s, 0.2f, Wave(c, 1.4f * p));
        break;
    default:
        break;
    }
    return s;
}

SkillResourceModel Bar(const Career &c, int which) {
    int id = BarSkill(c.type, which);
    SkillResourceModel s =
        Cooling(id, which == 1 ? 14.0f : 18.0f, std::string(c.slug) + " skill " + std::to_string(which));
    switch (c.type * 10 + which) {
    case 1001: // a dash to the target and a cut
        Slot(s, 0.0f, Dash(0.25f));
        Slot(s, 0.35f, Sound("audio/skill/hit_sword"));
        Slot(s, 0.35f, Swing(c, 2.4f, 2.2f, 3));
        break;
    case 1002: // battle fury
        Slot(s, 0.1f, Sound("audio/skill/spell_wind"));
        Slot(s, 0.1f, Buff(TargetType::self, kFury));
        Slot(s, 0.1f, Glow(HitSpark("sword"), SocketID::WeapenSocket));
        break;
    case 1011: // stone skin
        Slot(s, 0.1f, Sound("audio/skill/spell_earth"));
        Slot(s, 0.1f, Buff(TargetType::self, kStoneSkin));
        break;
    case 1012: { // a wide blow that knocks enemies up
        auto blow = Swing(c, 3.0f, 2.0f, 4);
        blow->beatenInfo.breakupDuration = 0.5f;
        blow->beatenInfo.breakupSpeed = 4.0f;
        Slot(s, 0.35f, Sound("audio/skill/hit_blunt"));
        Slot(s, 0.35f, std::move(blow));
        break;
    }
    case 1021: // spears falling around the field
        Slot(s, 0.2f, Rain(c, HitSpark("spear"), 1.5f, 0.9f));
        break;
    case 1022: // a blur of speed and a thrust
        Slot(s, 0.0f, Blur(0.4f));
        Slot(s, 0.05f, Buff(TargetType::self, kHaste));
        Slot(s, 0.3f, Sound("audio/skill/hit_spear"));
        Slot(s, 0.3f, Swing(c, 3.0f, 1.8f, 3));
        break;
    case 2001: // arrows at three enemies in turn
        Slot(s, 0.05f, FindNearest(3));
        Slot(s, 0.2f, Sound("audio/skill/shoot_bow"));
        Slot(s, 0.2f, Volley(c, 1.5f));
        break;
    case 2002: // a rallying call: every ally hits harder
        Slot(s, 0.1f, Sound("audio/skill/spell_wind"));
        Slot(s, 0.1f, Buff(TargetType::Friend, kRally));
        break;
    case 2011: { // a slowing shot
        auto shot = Shot(c, "bullet", 1.2f, AttackAmountsType::target, 1);
        shot->hitBuffIDList = {BuffRateInfo{100.0f, kSlow}};
        Slot(s, 0.25f, Sound("audio/skill/shoot_gun"));
        Slot(s, 0.25f, std::move(shot));
        break;
    }
    case 2012: // a heavy round
        Slot(s, 0.3f, Sound("audio/skill/shoot_gun"));
        Slot(s, 0.3f, Shot(c, "bullet", 3.2f, AttackAmountsType::target, 1));
        break;
    case 3001: // mends the weakest ally
        Slot(s, 0.2f, Sound("audio/skill/spell_heal"));
        Slot(s, 0.2f, Buff(TargetType::minHpFriend, kHeal));
        break;
    case 3002:
        Slot(s, 0.2f, Sound("audio/skill/spell_lightning"));
        Slot(s, 0.2f, Chain(2, kShock));
        break;
    case 3011: // a mending halo
        Slot(s, 0.2f, Sound("audio/skill/spell_heal"));
        Slot(s, 0.2f, Buff(TargetType::self, kMendHalo));
        break;
    case 3012:
        Slot(s, 0.25f, Sound("audio/skill/shoot_magic"));
        Slot(s, 0.25f, Shot(c, "magic_orb", 1.3f, AttackAmountsType::nearest, 3));
        break;
    case 4001: { // an arrow that may stun
        auto shot = Shot(c, "arrow", 1.6f, AttackAmountsType::target, 1);
        shot->hitBuffIDList = {BuffRateInfo{60.0f, kStun}};
        Slot(s, 0.25f, Sound("audio/skill/shoot_bow"));
        Slot(s, 0.25f, std::move(shot));
        break;
    }
    case 4002: // keen eye
        Slot(s, 0.1f, Buff(TargetType::self, kKeenEye));
        break;
    case 4011: // steadfast: allies shrug off control
        Slot(s, 0.1f, Sound("audio/skill/spell_wind"));
        Slot(s, 0.1f, Buff(TargetType::Friend, kSteadfast));
        break;
    case 4012:
        Slot(s, 0.2f, Sound("audio/skill/spell_fire"));
        Slot(s, 0.2f, Blast(c, "fire", PositionType::target, 1.8f, 1.7f, 0));
        break;
    case 5001: // a frost halo slowing the enemies near the spirit
        Slot(s, 0.2f, Sound("audio/skill/spell_ice"));
        Slot(s, 0.2f, Buff(TargetType::self, kFrostHalo));
        break;
    case 5002: // cleanses and heals every ally
        Slot(s, 0.2f, Sound("audio/skill/spell_heal"));
        Slot(s, 0.2f, Buff(TargetType::Friend, kCleanse));
        Slot(s, 0.2f, Buff(TargetType::minHpFriend, kHeal));
        break;
    case 5011: // meteors under a darkened sky
        Slot(s, 0.05f, Dark());
        Slot(s, 0.3f, Sound("audio/skill/spell_fire"));
        Slot(s, 0.3f, Rain(c, HitSpark("fire"), 1.6f, 1.1f, {BuffRateInfo{30.0f, kBurn}}));
        Slot(s, 1.0f, Bright());
        break;
    case 5012: { // a cursed orb that breaks armour
        auto shot = Shot(c, "magic_orb", 1.2f, AttackAmountsType::target, 1);
        shot->hitBuffIDList = {BuffRateInfo{100.0f, kSunder}};
        Slot(s, 0.25f, Sound("audio/skill/shoot_magic"));
        Slot(s, 0.25f, std::move(shot));
        break;
    }
    default:
        break;
    }
    return s;
}

// The summoned wolf's bite.
SkillResourceModel Bite() {
    Career wolf{301, "spirit_wolf", false, "claw", "", 1.5f, 5.0f, 1.2f};
    SkillResourceModel skill = NewSkill(kWolfBite, 0.0f, "spirit wolf bite");
    Slot(skill, 0.3f, Sound("audio/skill/hit_claw"));
    Slot(skill, 0.3f, Swing(wolf, 1.8f, 1.0f, 1));
    Slot(skill, 0.55f, Finish());
    return skill;
}
// The crystal's counter: a bolt at the enemy that struck it (the hit makes it the crystal's
// target). The crystal has no strike clip, so the counter never holds it in the skill state,
// and a second hit in the same frame leaves the first counter running. A cooldown of at most
// 10 s frees it at the crystal's next frame.
SkillResourceModel CrystalCounterSkill() {
    SkillResourceModel skill = NewSkill(kCrystalCounter, 1.0f, "crystal counter");
    skill.animationListModel.skillAnimationModelList.clear();
    Career crystal{0, "crystal", false, "magic", "", 1.0f, 1.0f, 1.0f};
    auto bolt = std::make_unique<AttackSkillEventModel>();
    bolt->hitAmountsInfo.attackAmountsType = AttackAmountsType::target;
    bolt->hitAmountsInfo.numbers = 1;
    bolt->percent = 0.6f;
    bolt->beatenEffectInfo = Spark(crystal);
    bolt->targetTypeList = {TargetType::enemy};
    Slot(skill, 0.05f, Sound("audio/skill/spell_lightning"));
    Slot(skill, 0.05f, std::move(bolt));
    return skill;
}

} // namespace

std::vector<SkillResourceModel> Skills() {
    std::vector<SkillResourceModel> skills;
    auto wear = [](SkillResourceModel skill, const SkillFace &face) {
        skill.propertyModel.image = face.icon;
        skill.propertyModel.nameTranslateID = face.nameText;
        skill.propertyModel.discripTranslateID = face.descriptionText;
        return skill;
    };
    for (const Career &c : Careers()) {
        skills.push_back(NormalAttack(c));
        skills.push_back(wear(Special(c, SpecialSkill(c.type), 1.0f), FaceOf(c, 0)));
        skills.push_back(wear(Bar(c, 1), FaceOf(c, 1)));
        skills.push_back(wear(Bar(c, 2), FaceOf(c, 2)));
        std::vector<int> awakened = AwakeningSkills(c.type);
        for (size_t level = 0; level < awakened.size(); ++level)
            skills.push_back(wear(Special(c, awakened[level], 1.2f + 0.15f * static_cast<float>(level)), FaceOf(c, 0)));
    }
    skills.push_back(Bite());
    skills.push_back(CrystalCounterSkill());
    return skills;
}

int CrystalUpgradeSkill(int index) {
    return 9000 + index;
}

// The crystal has no strike clip, so its upgrades play none; each is bought once a battle.
std::vector<SkillResourceModel> CrystalUpgradeSkills() {
    Career crystal{0, "crystal", false, "magic", "", 1.0f, 1.0f, 1.0f};
    std::vector<SkillResourceModel> skills;
    for (int index = 1; index <= kCrystalUpgrades; ++index) {
        bool mend = index <= 3;
        int level = mend ? index : index - 3;
        SkillResourceModel s =
            NewSkill(CrystalUpgradeSkill(index), 1.0f,
                     std::string(mend ? "crystal mending " : "crystal shock ") + std::to_string(level));
        s.animationListModel.skillAnimationModelList.clear();
        if (mend) {
            // Every own character, the crystal among them, gets hit points back; then stone skin
            // for the team and at the top level a mending halo around the crystal.
            Slot(s, 0.05f, Sound("audio/skill/spell_heal"));
            Slot(s, 0.05f, Buff(TargetType::Friend, kCrystalMend + level - 1));
            if (level >= 2)
                Slot(s, 0.05f, Buff(TargetType::Friend, kStoneSkin));
            if (level >= 3)
                Slot(s, 0.05f, Buff(TargetType::self, kMendHalo));
        } else {
            // A ring on the crystal's foot striking every enemy in it, once more at each level;
            // the top level also stuns.
            std::vector<BuffRateInfo> stun;
            if (level >= 3)
                stun.push_back(BuffRateInfo{100.0f, kStun});
            Slot(s, 0.05f, Sound("audio/skill/spell_lightning"));
            Slot(s, 0.05f,
                 Blast(crystal, "ice", PositionType::socket, 3.0f + static_cast<float>(level),
                       1.0f + 0.5f * static_cast<float>(level), level, std::move(stun)));
        }
        skills.push_back(std::move(s));
    }
    return skills;
}

} // namespace owncontent
