/*
 * Turns one Kind row into finished skill records plus the ids by which its body and tree refer to
 * them. ForKind builds the normal attack first, then the specials chosen by type, then the extras
 * chosen by role and flags, noting ids in BodySkills along the way. The skill builders share a few
 * helpers: NewSkill opens a record, Strike gives it the clip, Slot hangs events on its timeline,
 * and Area, Shot and Blow make the common hits. EnemyEffects is passed through to supply the
 * effect names that go into the events. Nothing is saved here; the records go back to the caller.
 */
#include "enemySkills.h"

#include <memory>
#include <string>
#include <utility>

#include "EnemyEffects.h"
#include "data/AOESkillEventModel.h"
#include "data/AddBuffSkillEventModel.h"
#include "data/AreaRandomAttackSkillEventModel.h"
#include "data/AttackSkillEventModel.h"
#include "data/BingBossMoveToTargetModel.h"
#include "data/CallEntitySkillEventModel.h"
#include "data/ChangeBodySkillEventModel.h"
#include "data/EffectSkillEventModel.h"
#include "data/KuangbaoSkillEventModel.h"
#include "data/LaserSkillEventModel.h"
#include "data/LightingSkillEventModel.h"
#include "data/LineMoveInfo.h"
#include "data/MissileSkillEventModel.h"
#include "data/PlayAudioSkillEventModel.h"
#include "data/RoundShape.h"
#include "data/SetBrightSkillEventModel.h"
#include "data/SetDarkSkillEventModel.h"
#include "data/SocketID.h"
#include "data/StillInfo.h"
#include "data/ThrowSkillEventModel.h"

namespace enemyskills {

namespace {

using enemykinds::Kind;
using enemykinds::Role;
using enemykinds::SkillId;

// The enemies' bodies have one strike clip.
constexpr const char *kStrikeClip = "pugong01";
// The strike clip's hit frame.
constexpr float kStrikeTime = 0.3f;

using Events = std::vector<std::unique_ptr<BaseSkillEventModel>>;

// The id comes from SkillId: type 7 in slot 2 gives 60702. Two builders given the same slot for
// one kind would produce the same id.
SkillResourceModel NewSkill(int id, float cd, const std::string &name) {
    SkillResourceModel skill;
    skill.skillID = id;
    skill.propertyModel.cd = cd;
    skill.propertyModel.name = name;
    return skill;
}

// Skills that skip this call play no strike clip: the rush, the hunt, the swell, the death burst,
// the shield break and the block.
void Strike(SkillResourceModel &skill) {
    SkillAnimationResourceModel step;
    step.skillAnimationName = kStrikeClip;
    skill.animationListModel.skillAnimationModelList.push_back(std::move(step));
}

// The fold runs left to right, so events in a slot keep their argument order. Events are taken by
// value, so a named unique_ptr has to be handed over with std::move. Slots are appended as called
// and not sorted by time; the builders here add them in rising or equal time.
template <class... E> void Slot(SkillResourceModel &skill, float time, E... events) {
    SkillEventContainerModel slot;
    slot.time = time;
    (slot.skillEventList.push_back(std::move(events)), ...);
    skill.eventListModel.skillEventContainerListModel.push_back(std::move(slot));
}

// Paths are given without a file extension.
std::unique_ptr<PlayAudioSkillEventModel> Sound(const std::string &path) {
    auto audio = std::make_unique<PlayAudioSkillEventModel>();
    audio->audioPath = path;
    return audio;
}

// Fire and ice reuse the path SpellSound builds for those elements. Other families go straight
// into the name, "claw" giving audio/skill/hit_claw, so a new spark family needs a sound of that
// name.
std::string HitSound(const std::string &spark) {
    if (spark == "fire")
        return "audio/skill/spell_fire";
    if (spark == "ice")
        return "audio/skill/spell_ice";
    return "audio/skill/hit_" + spark;
}

std::string SpellSound(const std::string &element) {
    return "audio/skill/spell_" + element;
}

// Only the arrow sounds like a bow; a fireball, a rock or an orb all get the magic shot.
std::string ShotSound(const std::string &missile) {
    return missile == "arrow" ? "audio/skill/shoot_bow" : "audio/skill/shoot_magic";
}

// A height curve over a throw's flight: up to peak halfway, back down at the end.
KeyedCurve Arc(float peak) {
    KeyedCurve curve;
    // The last two numbers of a key are slopes, taken from the parabola 4 * peak * t * (1 - t).
    // For a peak of 0.25 they are 1 at the start, 0 at the top and -1 at the end, which makes a
    // smooth arc instead of two straight lines.
    curve.SetKeys(
        {{0.0f, 0.0f, 4.0f * peak, 4.0f * peak}, {0.5f, peak, 0.0f, 0.0f}, {1.0f, 0.0f, -4.0f * peak, -4.0f * peak}});
    return curve;
}

// Area, Shot and MeteorRain use this; the other hits either carry no buff or set their own. When
// hitBuff is 0 the rate is ignored and the list stays empty.
std::vector<BuffRateInfo> HitBuffs(const Kind &kind) {
    if (kind.hitBuff == 0)
        return {};
    return {BuffRateInfo{kind.hitBuffRate, kind.hitBuff}};
}

// The family is a parameter of its own because some skills override the kind's: boulders spark
// "blunt" and the ice beam "ice".
BeatenEffectModel Spark(EnemyEffects &effects, const std::string &spark) {
    BeatenEffectModel hit;
    hit.effectName = effects.Hit(spark);
    hit.socketID = SocketID::BosomSocket;
    return hit;
}

// A blow at the caster's target, wherever it stands.
std::unique_ptr<AttackSkillEventModel> Blow(const Kind &kind, EnemyEffects &effects, float percent) {
    auto blow = std::make_unique<AttackSkillEventModel>();
    blow->hitAmountsInfo.attackAmountsType = AttackAmountsType::target;
    blow->hitAmountsInfo.numbers = 1;
    blow->beatenEffectInfo = Spark(effects, kind.spark);
    blow->percent = percent;
    return blow;
}

// Callers fill this by position, so the field order matters: {target, 1.2, 1.0, 0.0, 0.6} means
// radius 1.2, plain damage, no warning and a push of 0.6. A field inserted in the middle would
// change the meaning of those lists.
struct AreaSpec {
    // target places the area on an opponent, position on the caster's own spot.
    PositionType where = PositionType::target;
    float radius = 1.0f;
    // A multiplier, not hundredths: a normal attack passes 1.0 and the hunt's landing 1.8. Buff
    // rates, by contrast, run up to 100.
    float percent = 1.0f;
    // Seconds the warning ring shows before the area strikes; 0 for no warning.
    float warning = 0.0f;
    // A distance in units, which Area converts into a speed and a duration.
    float backDistance = 0.0f;
    // A time, not a height: Area copies it into breakupDuration and adds a fixed speed.
    float knockUp = 0.0f;
    AttackAmountsType victims = AttackAmountsType::all;
    // Stays 0 when everyone in the area is a victim; the single-target melee strike passes 1
    // together with nearest.
    int numbers = 0;
};

// A round area that strikes once: on the nearest opponent, or around the caster.
std::unique_ptr<AOESkillEventModel> Area(const Kind &kind, EnemyEffects &effects, const AreaSpec &spec) {
    auto area = std::make_unique<AOESkillEventModel>();
    // The blast picture and the hit are held back by the same time, so both come as the ring runs
    // out. A caster's attack starts its area at 0.2 with a warning of 0.8 and so lands at 1.0.
    if (spec.warning > 0.0f) {
        area->alertArea = effects.Warning(spec.radius);
        area->effectDelayTime = spec.warning;
        area->delayTime = spec.warning;
    }
    // The picture is asked for with the same radius as the hit shape below, so what is seen
    // matches what is struck.
    area->areaName = effects.Blast(kind.spark, spec.radius);
    area->areaPositionInfo.positionType = spec.where;
    area->areaPositionInfo.findTargetType = AttackAmountsType::nearest;
    area->areaPositionInfo.useSelected = false;
    auto round = std::make_unique<RoundShape>();
    round->radius = spec.radius;
    area->areaShapeInfo = std::move(round);
    area->hitAmountsInfo.attackAmountsType = spec.victims;
    area->hitAmountsInfo.numbers = spec.numbers;
    // The push lasts a fixed 0.3 seconds and the speed follows from the distance: 0.6 units gives
    // 0.6 / 0.3 = 2 units a second. With no distance both stay zero.
    area->beatenInfo.backDuration = spec.backDistance > 0.0f ? 0.3f : 0.0f;
    area->beatenInfo.backSpeed = spec.backDistance > 0.0f ? spec.backDistance / 0.3f : 0.0f;
    area->beatenInfo.breakupDuration = spec.knockUp;
    area->beatenInfo.breakupSpeed = spec.knockUp > 0.0f ? 4.0f : 0.0f;
    area->beatenEffectInfo = Spark(effects, kind.spark);
    // Zero goes with a single strike; Whirlwind overwrites it to hit repeatedly.
    area->hitInfo.hitCount = 0;
    area->hitInfo.percent = spec.percent;
    // The kind's buff rides on whatever is built from Area, so slams, crushes and death bursts can
    // give it as well as normal attacks.
    area->hitBuffIDList = HitBuffs(kind);
    auto still = std::make_unique<StillInfo>();
    // The area stays put for this long. Whirlwind has to clear this entry before adding its own
    // movement.
    still->time = 0.4f;
    area->moveInfoList.push_back(std::move(still));
    return area;
}

// With blastRadius left at 0 the missile hits just the target; a positive value adds a splash, as
// the bosses' shots do with 0.9.
std::unique_ptr<MissileSkillEventModel> Shot(const Kind &kind, EnemyEffects &effects, const std::string &picture,
                                             float percent, float blastRadius = 0.0f) {
    auto shot = std::make_unique<MissileSkillEventModel>();
    shot->missileName = effects.Missile(picture);
    shot->speed = 7.0f;
    shot->socketID = SocketID::WeapenSocket;
    shot->hitAmountInfo.attackAmountsType = AttackAmountsType::target;
    shot->hitAmountInfo.numbers = 1;
    shot->percent = percent;
    shot->beatenEffectInfo = Spark(effects, kind.spark);
    shot->hitBuffIDList = HitBuffs(kind);
    // The flag, the radius and the explosion picture go together, the picture being sized to the
    // splash.
    if (blastRadius > 0.0f) {
        shot->isArea = true;
        shot->radius = blastRadius;
        shot->boomEffect = effects.Blast(kind.spark, blastRadius);
    }
    return shot;
}

// Used for the rage of a rush and the growth of a swell, which change the caster itself rather
// than a victim.
std::unique_ptr<AddBuffSkillEventModel> SelfBuff(int buff) {
    auto add = std::make_unique<AddBuffSkillEventModel>();
    BuffItemInSkillEvent item;
    item.targetType = TargetType::self;
    item.numbers = 1;
    item.buffID = buff;
    add->buffList.push_back(item);
    return add;
}

// enemyTrees.cpp works out this id again from the type and kNormalSlot instead of reading it from
// BodySkills, so the normal attack must stay in that slot.
SkillResourceModel NormalAttack(const Kind &kind, EnemyEffects &effects) {
    SkillResourceModel skill = NewSkill(SkillId(kind.type, enemykinds::kNormalSlot), 1.0f, kind.slug + " attack");
    Strike(skill);
    // The role alone picks the shape of the attack, apart from the missile and buff tests below.
    // The kind's reach is not used here: it becomes the attack range in the tree.
    switch (kind.role) {
    case Role::Ranged:
        // A ranged row must name a missile, since the name is passed on without the test the boss
        // case makes.
        Slot(skill, kStrikeTime, Shot(kind, effects, kind.missile, 1.0f), Sound(ShotSound(kind.missile)));
        break;
    case Role::Caster:
        // The spell sound shares the area's slot, so it is heard as the warning ring appears and
        // not when the blow lands.
        Slot(skill, 0.2f, Area(kind, effects, {PositionType::target, 1.0f, 1.0f, 0.8f}),
             Sound(SpellSound(kind.element)));
        break;
    case Role::Elite:
        Slot(skill, kStrikeTime, Area(kind, effects, {PositionType::target, 1.2f, 1.0f, 0.0f, 0.6f}),
             Sound(HitSound(kind.spark)));
        break;
    case Role::Boss:
        if (!kind.missile.empty())
            Slot(skill, kStrikeTime, Shot(kind, effects, kind.missile, 1.0f, 0.9f), Sound(ShotSound(kind.missile)));
        else
            Slot(skill, kStrikeTime, Area(kind, effects, {PositionType::target, 1.4f, 1.0f, 0.0f, 0.8f}),
                 Sound(HitSound(kind.spark)));
        break;
    // Melee, shield and burrower kinds end up here. frost_goblin, with a 25 percent chill, takes
    // the area branch; goblin_scout, with no buff, takes the plain blow.
    default:
        // A blow carries no hit buffs; a kind with one strikes the nearest in an area on its target
        // instead, wide enough to reach the bosom of a tall target such as the crystal.
        if (kind.hitBuff != 0)
            Slot(skill, kStrikeTime,
                 Area(kind, effects,
                      {PositionType::target, 1.2f, 1.0f, 0.0f, 0.0f, 0.0f, AttackAmountsType::nearest, 1}),
                 Sound(HitSound(kind.spark)));
        else
            Slot(skill, kStrikeTime, Blow(kind, effects, 1.0f), Sound(HitSound(kind.spark)));
        break;
    }
    return skill;
}

// A shield unit raises its shield and braces the allies beside it.
SkillResourceModel ShieldWall(const Kind &kind, int slot) {
    SkillResourceModel skill = NewSkill(SkillId(kind.type, slot), 14.0f, kind.slug + " shield wall");
    Strike(skill);
    auto brace = std::make_unique<AddBuffSkillEventModel>();
    // Two entries in one event: the first braces the unit itself, the second three allies within 2
    // units.
    for (TargetType who : {TargetType::self, TargetType::Friend}) {
        BuffItemInSkillEvent item;
        item.targetType = who;
        item.radius = 2.0f;
        item.numbers = who == TargetType::self ? 1 : 3;
        item.buffID = enemykinds::kGuardUpBuff;
        brace->buffList.push_back(item);
    }
    Slot(skill, kStrikeTime, std::move(brace), Sound("audio/buff/shield"));
    return skill;
}

// A burst around the body as the kind dies.
SkillResourceModel DeathBurst(const Kind &kind, EnemyEffects &effects) {
    // The burst is centred on the dying body through PositionType::position. It goes through Area,
    // so an ember_imp's burst keeps its 30 percent chance to burn.
    SkillResourceModel skill = NewSkill(SkillId(kind.type, enemykinds::kDeathSlot), 1.0f, kind.slug + " death burst");
    Slot(skill, 0.2f, Area(kind, effects, {PositionType::position, 1.3f, 1.2f, 0.0f, 0.5f}),
         Sound(SpellSound(kind.element)));
    return skill;
}

// A shield unit whose shield breaks takes its unshielded body, with its low defences.
SkillResourceModel ShieldBreaks(const Kind &kind, EnemyEffects &effects) {
    // This takes the first special slot and the shield wall the second. They are free because
    // AddSpecials has no case for a shield kind; giving one a special there would need other
    // slots.
    SkillResourceModel skill =
        NewSkill(SkillId(kind.type, enemykinds::kSpecialSlot), 12.0f, kind.slug + " shield breaks");
    auto change = std::make_unique<ChangeBodySkillEventModel>();
    change->path = BrokenFormPath(kind);
    change->isPodun = true;
    auto spark = std::make_unique<EffectSkillEventModel>();
    spark->effectName = effects.Hit("blunt");
    spark->socket = SocketID::BosomSocket;
    // In the first slot: the tree tests the shield again on the next frame, after this slot fired.
    Slot(skill, 0.0f, std::move(change), std::move(spark), Sound("audio/buff/buff_down"));
    return skill;
}

// A shield unit's shield stops a hit from its front: a clang and a spark on the shield. It holds
// no clip, so the unit fights on; every hit from the left is stopped, and the unit falls only to
// hits from behind and to the strikes no shield stops (beams, falling strikes, dashes, splashes).
SkillResourceModel ShieldBlock(const Kind &kind, EnemyEffects &effects) {
    SkillResourceModel skill = NewSkill(SkillId(kind.type, enemykinds::kBlockSlot), 1.0f, kind.slug + " block");
    auto spark = std::make_unique<EffectSkillEventModel>();
    spark->effectName = effects.Hit("blunt");
    spark->socket = SocketID::BosomSocket;
    Slot(skill, 0.0f, std::move(spark), Sound("audio/skill/hit_blunt"));
    return skill;
}

// A grower swells once it is badly hurt: its tree grows the body, this skill makes it hit harder.
// The long cooldown keeps it to once a life (the tree asks again every frame).
SkillResourceModel Swell(const Kind &kind) {
    // The 900 matches growIntervel in enemyTrees.cpp. The size change is not made here: the tree's
    // ChangeBig step does it right after this cast.
    SkillResourceModel skill = NewSkill(SkillId(kind.type, enemykinds::kGrowSlot), 900.0f, kind.slug + " swell");
    Slot(skill, 0.0f, SelfBuff(enemykinds::kGrownBuff));
    return skill;
}

// A burrower's way up: it bursts out under the defenders and throws them up.
SkillResourceModel BurstOut(const Kind &kind, EnemyEffects &effects) {
    // The short cooldown does not limit the burst; the tree's IsZuanchu test keeps it to a single
    // use.
    SkillResourceModel skill = NewSkill(SkillId(kind.type, enemykinds::kSpecialSlot), 1.0f, kind.slug + " burst out");
    Strike(skill);
    // Fires earlier in the clip than kStrikeTime, at 0.1. The last value is the throw upwards, 0.6
    // seconds, with no push back.
    Slot(skill, 0.1f, Area(kind, effects, {PositionType::position, 1.4f, 1.3f, 0.0f, 0.0f, 0.6f}),
         Sound(SpellSound(kind.element)));
    return skill;
}

// A chain of lightning over the nearest defenders, under a darkened field.
SkillResourceModel ThunderChain(const Kind &kind, EnemyEffects &effects, int slot, int targets, bool darken) {
    // With four targets 0.2 apart, the last one is struck at about 0.3 + 3 * 0.2 = 0.9, before the
    // light comes back at 1.2.
    SkillResourceModel skill = NewSkill(SkillId(kind.type, slot), 12.0f, kind.slug + " thunder chain");
    Strike(skill);
    auto chain = std::make_unique<LightingSkillEventModel>();
    chain->effect = "Go/lightning/chain_lightning";
    chain->socket = SocketID::WeapenSocket;
    chain->targetNumber = targets;
    chain->radius = 9.0f;
    chain->targetType = TargetType::enemy;
    chain->findTargetWay = FindTargetWay::nearest;
    chain->lightOrderType = LightOrderType::UpAndDown;
    chain->attackIntervel = 0.2f;
    chain->effectDuration = 0.4f;
    chain->beatEffect = effects.Hit("magic");
    chain->beatEffectSocket = SocketID::BosomSocket;
    // Fixed for this skill and not taken from the kind's row: shock is certain and daze has a 30
    // percent chance. tempest_lord has no hit buff of its own yet gives both through the chain.
    chain->hitBuffList = {BuffRateInfo{100.0f, enemykinds::kShockBuff}, BuffRateInfo{30.0f, enemykinds::kDazeBuff}};
    // The darkening and the brightening below hang on the same flag, so a field that is darkened
    // is also lit again.
    if (darken)
        Slot(skill, 0.0f, std::make_unique<SetDarkSkillEventModel>());
    Slot(skill, kStrikeTime, std::move(chain), Sound("audio/skill/spell_lightning"));
    if (darken)
        Slot(skill, 1.2f, std::make_unique<SetBrightSkillEventModel>());
    return skill;
}

// A heavy warned blow around the caster.
SkillResourceModel GroundSlam(const Kind &kind, EnemyEffects &effects, int slot, float radius, float percent) {
    SkillResourceModel skill = NewSkill(SkillId(kind.type, slot), 12.0f, kind.slug + " ground slam");
    Strike(skill);
    // The area starts at once but strikes 0.9 later, when its ring runs out.
    Slot(skill, 0.0f, Area(kind, effects, {PositionType::position, radius, percent, 0.9f, 0.0f, 0.5f}));
    // A slot of its own, timed to the warning above, so the sound comes with the blow and not with
    // the ring. The two values have to change together.
    Slot(skill, 0.9f, Sound(SpellSound(kind.element)));
    return skill;
}

// A heavy blow on the target, the finish of a rush.
SkillResourceModel Crush(const Kind &kind, EnemyEffects &effects, int slot) {
    // Centred on the caster, because the rush has already carried it to its target.
    SkillResourceModel skill = NewSkill(SkillId(kind.type, slot), 1.0f, kind.slug + " crush");
    Strike(skill);
    Slot(skill, kStrikeTime, Area(kind, effects, {PositionType::position, 1.6f, 1.6f, 0.0f, 0.0f, 0.6f}),
         Sound(HitSound(kind.spark)));
    return skill;
}

// Rushes at a guard (or the crystal) and crushes it on arrival.
SkillResourceModel Rush(const Kind &kind, int slot, int finish) {
    SkillResourceModel skill = NewSkill(SkillId(kind.type, slot), 16.0f, kind.slug + " rush");
    auto rush = std::make_unique<KuangbaoSkillEventModel>();
    rush->speed = 5.0f;
    // The finishing skill is linked by id alone, so the caller has to add that skill to the same
    // kind. AddSpecials does so just before it adds the rush.
    rush->finishSkillId = finish;
    Slot(skill, 0.0f, SelfBuff(enemykinds::kRageBuff), std::move(rush), Sound("audio/buff/buff_up"));
    return skill;
}

// Hurls a boulder at its target.
SkillResourceModel Boulder(const Kind &kind, EnemyEffects &effects, int slot, int birthType, int count) {
    // birthType is 0 for a plain throw at the target, or the enemy type that climbs out where the
    // rock lands. Unlike Area and Shot, the throw gets no hit buffs here, so cave_troll dazes only
    // with its normal attack.
    SkillResourceModel skill = NewSkill(SkillId(kind.type, slot), 14.0f, kind.slug + " boulder");
    Strike(skill);
    // One slot per boulder, a quarter second apart: two boulders leave at 0.3 and 0.55.
    for (int i = 0; i < count; ++i) {
        auto toss = std::make_unique<ThrowSkillEventModel>();
        toss->socket = SocketID::WeapenSocket;
        toss->effect = effects.Thrown("rock");
        toss->speed = 6.0f;
        toss->curve = Arc(0.25f);
        toss->damage = 1.4f;
        toss->beatenEffectModel = Spark(effects, "blunt");
        if (birthType != 0) {
            // A random spot among the defenders; a beetle climbs out where it lands.
            toss->targetType = 0;
            // The landing box lies wholly at negative x, the defenders' side; units enter from the
            // other side, past the tree's entry line at x = 8.5.
            toss->xmin = -5.5f;
            toss->xmax = -1.0f;
            toss->ymin = -3.0f;
            toss->ymax = 3.0f;
            toss->birthType = birthType;
            toss->birthEffect = effects.Blast("blunt", 0.8f);
            toss->enemy_duration = 30.0f;
        } else {
            toss->targetType = 2;
        }
        Slot(skill, kStrikeTime + 0.25f * static_cast<float>(i), std::move(toss), Sound("audio/skill/spell_earth"));
    }
    return skill;
}

// Calls two of a kind beside the caster, announced by warning rings.
SkillResourceModel Summon(const Kind &kind, EnemyEffects &effects, int slot, int summoned, int jingshi) {
    SkillResourceModel skill = NewSkill(SkillId(kind.type, slot), 20.0f, kind.slug + " summon");
    Strike(skill);
    // One call event for each side of the caster, both in slots at the strike time, so the pair
    // arrives together.
    for (float y : {1.2f, -1.2f}) {
        auto call = std::make_unique<CallEntitySkillEventModel>();
        call->alertArea = effects.Warning(0.8f);
        call->alertDuration = 0.8f;
        call->isEnemy = true;
        call->canBeAttack = true;
        call->enemyType = summoned;
        call->jingshi = jingshi;
        call->duration = 25.0f;
        call->positionType = PositionType::socket;
        call->socketId = SocketID::RootSocket;
        call->isMove = true;
        // Gives the two units different indices under their owner: 0 for the one at 1.2, 1 for the
        // one at -1.2.
        call->indexInOwner = y > 0.0f ? 0 : 1;
        call->xDistance = -1.5f;
        call->yDistance = y;
        Slot(skill, kStrikeTime, std::move(call));
    }
    // Kept outside the loop so that the summon sound plays once and not once per unit.
    Slot(skill, kStrikeTime, Sound("audio/skill/spell_summon"));
    return skill;
}

// A whirlwind that leaves the caster and sweeps across the field toward the crystal.
SkillResourceModel Whirlwind(const Kind &kind, EnemyEffects &effects, int slot) {
    SkillResourceModel skill = NewSkill(SkillId(kind.type, slot), 14.0f, kind.slug + " whirlwind");
    Strike(skill);
    // Starts from an ordinary area and then replaces its picture, hit count and movement. At 0.6 a
    // hit, a defender caught by both hits takes 1.2 in all.
    auto wind = Area(kind, effects, {PositionType::position, 1.2f, 0.6f});
    // The radius repeats the one in the spec above; change both, or the picture no longer matches
    // the hit shape.
    wind->areaName = effects.Blast("magic", 1.2f);
    wind->hitInfo.hitCount = 2;
    wind->hitInfo.hitInterval = 0.5f;
    // Drops the standing entry Area added, leaving the line as the only movement.
    wind->moveInfoList.clear();
    auto line = std::make_unique<LineMoveInfo>();
    // Three seconds at 3.5 units a second carry it 10.5 units.
    line->time = 3.0f;
    line->speed = 3.5f;
    line->moveTowardsType = MoveTowardsType::forward;
    wind->moveInfoList.push_back(std::move(line));
    Slot(skill, kStrikeTime, std::move(wind), Sound("audio/skill/spell_wind"));
    return skill;
}

// Fire rains on the defenders' half of the field for a few seconds.
SkillResourceModel MeteorRain(const Kind &kind, EnemyEffects &effects, int slot) {
    SkillResourceModel skill = NewSkill(SkillId(kind.type, slot), 16.0f, kind.slug + " meteor rain");
    Strike(skill);
    auto rain = std::make_unique<AreaRandomAttackSkillEventModel>();
    rain->duration = 4.0f;
    rain->minX = -6.5f;
    rain->maxX = 0.0f;
    rain->minY = -3.0f;
    rain->maxY = 3.0f;
    rain->minDuration = 0.3f;
    rain->maxDuration = 0.6f;
    // Picture and hit radius are both 0.9 and have to be kept equal by hand, since this event is
    // not built through Area.
    rain->effectPath = effects.Blast("fire", 0.9f);
    rain->radius = 0.9f;
    rain->hitPercent = 0.8f;
    rain->hitBuffIDList = HitBuffs(kind);
    rain->beatenEffectInfo = Spark(effects, "fire");
    Slot(skill, 0.0f, std::make_unique<SetDarkSkillEventModel>());
    Slot(skill, kStrikeTime, std::move(rain), Sound("audio/skill/spell_fire"));
    // The field is dark only for the opening second; the rain itself starts at 0.3 and lasts 4
    // seconds, so it goes on in the light.
    Slot(skill, 1.0f, std::make_unique<SetBrightSkillEventModel>());
    return skill;
}

// An ice beam through the nearest defenders that holds them in place.
SkillResourceModel IceBeam(const Kind &kind, EnemyEffects &effects, int slot) {
    SkillResourceModel skill = NewSkill(SkillId(kind.type, slot), 14.0f, kind.slug + " ice beam");
    Strike(skill);
    auto beam = std::make_unique<LaserSkillEventModel>();
    beam->laserName = effects.Laser("blue");
    beam->socketId = SocketID::WeapenSocket;
    beam->targetCount = 3;
    beam->hitPercent = 1.2f;
    // The hold is a pause of one second set on the beam itself. No buff list is filled, so
    // frost_titan's chill is left to its other attacks.
    beam->isTargetPause = true;
    beam->pauseDuration = 1.0f;
    beam->beatenEffectInfo = Spark(effects, "ice");
    Slot(skill, kStrikeTime, std::move(beam), Sound("audio/skill/spell_ice"));
    return skill;
}

// Vanishes, hunts a defender under a warning ring and lands on it.
SkillResourceModel Hunt(const Kind &kind, EnemyEffects &effects, int slot) {
    SkillResourceModel skill = NewSkill(SkillId(kind.type, slot), 18.0f, kind.slug + " hunt");
    auto hunt = std::make_unique<BingBossMoveToTargetModel>();
    // The ring has the same 1.8 radius as the landing blow below, so it shows the ground that will
    // be struck.
    hunt->yujingPerfab = effects.Warning(1.8f);
    hunt->yujingDuration = 2.5f;
    hunt->moveSpeed = 3.0f;
    Slot(skill, 0.0f, std::move(hunt), Sound("audio/ui/boss_yujing"));
    // Comes 0.1 after the 2.5 second hunt ends, when the caster is over its victim, and so is
    // centred on the caster. Its own warning is 0 because the hunt has already shown the ring.
    Slot(skill, 2.6f, Area(kind, effects, {PositionType::position, 1.8f, 1.8f, 0.0f, 0.0f, 0.6f}),
         Sound("audio/skill/spell_ice"));
    return skill;
}

// The kind's specials and the intervals its tree casts them at.
void AddSpecials(const Kind &kind, EnemyEffects &effects, Authored &out) {
    // Registers a skill in up to three places. The special list gets its id in any case, so that
    // it can be looked up; the timed list gets it only with a positive interval. An interval of 0
    // marks a skill that another one triggers.
    auto cast = [&](SkillResourceModel skill, float interval) {
        out.body.special.push_back(skill.skillID);
        if (interval > 0.0f)
            out.body.casts.emplace_back(skill.skillID, interval);
        out.skills.push_back(std::move(skill));
    };
    using enemykinds::kFourthSlot;
    using enemykinds::kSecondSlot;
    using enemykinds::kSpecialSlot;
    using enemykinds::kThirdSlot;
    // The order of the calls matters: the tree tries the timed skills in this order, before the
    // normal attack, and staggers their start values by 2. For type 15 the summon gets 3, the
    // chain 5 and the whirlwind 7.
    switch (kind.type) {
    case 7:
        cast(ThunderChain(kind, effects, kSpecialSlot, 2, false), 9.0f);
        break;
    case 21:
        cast(GroundSlam(kind, effects, kSpecialSlot, 2.0f, 1.3f), 8.0f);
        break;
    case 32:
    case 43:
        // Untimed, as the rush casts it on arrival. For type 32 the crush is 63203, and the rush,
        // 63202, names it as its finish.
        cast(Crush(kind, effects, kSecondSlot), 0.0f);
        cast(Rush(kind, kSpecialSlot, SkillId(kind.type, kSecondSlot)), 10.0f);
        break;
    case 42:
        cast(Boulder(kind, effects, kSpecialSlot, 0, 1), 8.0f);
        break;
    case 15:
        cast(Summon(kind, effects, kSpecialSlot, 4, 4), 16.0f);
        cast(ThunderChain(kind, effects, kSecondSlot, 4, true), 10.0f);
        cast(Whirlwind(kind, effects, kThirdSlot), 12.0f);
        break;
    case 26:
        cast(MeteorRain(kind, effects, kSpecialSlot), 14.0f);
        // The summoned kind is given by its number in enemyKinds.cpp: 16 is ember_imp, so this
        // fire boss calls fire units.
        cast(Summon(kind, effects, kSecondSlot, 16, 5), 18.0f);
        cast(GroundSlam(kind, effects, kThirdSlot, 2.2f, 1.4f), 9.0f);
        break;
    case 36:
        cast(Hunt(kind, effects, kSpecialSlot), 16.0f);
        cast(IceBeam(kind, effects, kSecondSlot), 10.0f);
        cast(Summon(kind, effects, kThirdSlot, 28, 7), 20.0f);
        break;
    case 50:
        // Two boulders, with a type 38 stone_beetle climbing out of each.
        cast(Boulder(kind, effects, kSpecialSlot, 38, 2), 13.0f);
        cast(Crush(kind, effects, kFourthSlot), 0.0f);
        cast(Rush(kind, kSecondSlot, SkillId(kind.type, kFourthSlot)), 15.0f);
        cast(GroundSlam(kind, effects, kThirdSlot, 2.4f, 1.5f), 9.0f);
        break;
    default:
        break;
    }
}

} // namespace

// The one source of this path: the shield break skill stores it, and code that writes the
// unshielded body should call this too so that the two agree.
std::string BrokenFormPath(const Kind &kind) {
    return "Character/Enemy/form/" + kind.slug + "_broken";
}

// Each skill is pushed first and its id then read back from the end of the list, so nothing may be
// pushed between those two steps. For goblin_shieldbearer the result is normal 60501, specials
// 60502, 60503 and 60506, with 60503 alone on a timer.
Authored ForKind(const Kind &kind, EnemyEffects &effects) {
    Authored out;
    out.skills.push_back(NormalAttack(kind, effects));
    out.body.normal.push_back(out.skills.back().skillID);
    AddSpecials(kind, effects, out);
    if (kind.role == Role::Shield) {
        out.skills.push_back(ShieldBreaks(kind, effects));
        // Kept out of the timed list: the tree casts it from a branch of its own, which is added
        // only when this id is not 0.
        out.body.shieldBreak = out.skills.back().skillID;
        out.body.special.push_back(out.body.shieldBreak);
        out.skills.push_back(ShieldWall(kind, enemykinds::kSecondSlot));
        out.body.special.push_back(out.skills.back().skillID);
        // The only timed special of a shield unit, so the tree gives it the first priority.
        out.body.casts.emplace_back(out.skills.back().skillID, 12.0f);
    }
    if (kind.role == Role::Shield) {
        out.skills.push_back(ShieldBlock(kind, effects));
        // This id also steers movement: when it is not 0 the tree marches the unit on the crystal
        // instead of stopping for nearby defenders.
        out.body.block = out.skills.back().skillID;
        out.body.special.push_back(out.body.block);
    }
    if (kind.grows) {
        out.skills.push_back(Swell(kind));
        // A nonzero id is what makes the tree add its growth branch and the variables that go with
        // it.
        out.body.grow = out.skills.back().skillID;
        out.body.special.push_back(out.body.grow);
    }
    if (kind.role == Role::Burrower) {
        out.skills.push_back(BurstOut(kind, effects));
        out.body.burst = out.skills.back().skillID;
        out.body.special.push_back(out.body.burst);
    }
    if (kind.burstsOnDeath) {
        out.skills.push_back(DeathBurst(kind, effects));
        // The tree builder does not read this id. It is also put in the special list, where the
        // caster looks it up.
        out.body.death = out.skills.back().skillID;
        out.body.special.push_back(out.body.death);
    }
    return out;
}

} // namespace enemyskills
