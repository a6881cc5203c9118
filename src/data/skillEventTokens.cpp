/*
 * One template function per event kind walks that kind's fields in file order, and the same walk
 * serves reading, writing and reference collecting, depending on the io passed in. Dispatch picks
 * the function from the event's own eventType and casts to the matching model. TransferEvent moves
 * only the fields of an event that already exists, while the list forms also put the type before
 * each event's fields. Reordering calls in a function leaves reader and writer in step with each
 * other but shifts the later tokens against files already written.
 */
#include "data/skillEventTokens.h"

#include "data/AOESkillEventModel.h"
#include "data/AddBuffSkillEventModel.h"
#include "data/AreaRandomAttackSkillEventModel.h"
#include "data/AttackByTurnSkillEventModel.h"
#include "data/AttackSkillEventModel.h"
#include "data/BingBossMoveToTargetModel.h"
#include "data/CallBeatenObjectSkillEventModel.h"
#include "data/CallEntitySkillEventModel.h"
#include "data/ChangeBodySkillEventModel.h"
#include "data/ChangeFrontSkillEventModel.h"
#include "data/ChangeSkillEventModel.h"
#include "data/DivideBodySkillEventModel.h"
#include "data/EffectSkillEventModel.h"
#include "data/FindTargetsSkillEventModel.h"
#include "data/FlyToEnemyWithJihuoSkillEventModel.h"
#include "data/KuangbaoSkillEventModel.h"
#include "data/LaserSkillEventModel.h"
#include "data/LightingSkillEventModel.h"
#include "data/MissileSkillEventModel.h"
#include "data/MoveToEnemySkillEventModel.h"
#include "data/MoveToRandomPositionModel.h"
#include "data/PlayAnimationByTargetPositionEventModel.h"
#include "data/PlayAudioSkillEventModel.h"
#include "data/PostEffectSkillEventModel.h"
#include "data/ReferenceCollector.h"
#include "data/SetCanBeAttackSkillEventModel.h"
#include "data/SlowAnimationSkillEventModel.h"
#include "data/StartMoveSkillEventModel.h"
#include "data/ThrowSkillEventModel.h"
#include "data/TokenReader.h"
#include "data/TokenWriter.h"
#include "data/XunhuaSkillEventModel.h"
#include "data/hitRecordTokens.h"
#include "data/shapeTokens.h"

namespace skillevents {

namespace {

using hitrecords::Like;

template <class IO, class M>
void Attack(IO &io, M &m) {
    io.Float(m.rate);
    hitrecords::TransferHitAmounts(io, m.hitAmountsInfo);
    hitrecords::TransferShape(io, m.areaShapeInfo);
    hitrecords::TransferBeaten(io, m.beatenInfo);
    hitrecords::TransferBeatenEffect(io, m.beatenEffectInfo);
    // The four hit values are moved whatever hitType holds, so a once hit still has its hitCount
    // and duration tokens. A condition here would shift targetTypeList for existing files.
    io.Enum(m.hitType);
    io.Float(m.percent);
    io.Int(m.hitCount);
    io.Float(m.duration);
    io.Float(m.drinkBloodPercent);
    hitrecords::TransferTargetTypes(io, m.targetTypeList);
}

template <class IO, class M>
void Missile(IO &io, M &m) {
    io.TemplatePath(m.missileName);
    io.Float(m.speed);
    hitrecords::TransferHitAmounts(io, m.hitAmountInfo);
    io.Float(m.drinkBloodPercent);
    // The flag does not gate radius: a missile with isArea false still carries the radius token.
    io.Bool(m.isArea);
    io.Float(m.radius);
    io.TemplatePath(m.boomEffect);
    io.Float(m.percent);
    io.Int(m.socketID);
    hitrecords::TransferBeatenEffect(io, m.beatenEffectInfo);
    hitrecords::TransferBuffRates(io, m.hitBuffIDList);
}

template <class IO, class M>
void AOE(IO &io, M &m) {
    io.TemplatePath(m.alertArea);
    // This delay belongs after alertArea and delayTime after areaName. Both are floats, so
    // swapping them would still parse and only show up as wrong timing.
    io.Float(m.effectDelayTime);
    io.TemplatePath(m.areaName);
    io.Float(m.delayTime);
    hitrecords::TransferPositionInfo(io, m.areaPositionInfo);
    hitrecords::TransferShape(io, m.areaShapeInfo);
    hitrecords::TransferHitAmounts(io, m.hitAmountsInfo);
    hitrecords::TransferBeaten(io, m.beatenInfo);
    hitrecords::TransferBeatenEffect(io, m.beatenEffectInfo);
    hitrecords::TransferHitInfo(io, m.hitInfo);
    hitrecords::TransferTargetTypes(io, m.targetTypeList);
    hitrecords::TransferMoveInfos(io, m.moveInfoList);
    hitrecords::TransferBuffRates(io, m.hitBuffIDList);
}

template <class IO, class M>
void Effect(IO &io, M &m) {
    io.TemplatePath(m.effectName);
    io.Int(m.orientationType);
    io.Int(m.socket);
}

template <class IO, class M>
void ChangeSkill(IO &io, M &m) {
    io.Float(m.duration);
    // Two marked lists stand back to back, each with its own count and braces. An empty one still
    // leaves 0,{} so the second list can be found.
    io.MarkedList(m.normalSkillIDList, [&](auto &id) { io.SkillId(id); });
    io.MarkedList(m.skillIDList, [&](auto &id) { io.SkillId(id); });
}

template <class IO, class M>
void AddBuff(IO &io, M &m) {
    // Each buff is one bracketed item holding its four values in this order, and the count in
    // front is the number of buffs, not of values.
    io.MarkedList(m.buffList, [&](auto &b) {
        io.Float(b.radius);
        io.Int(b.numbers);
        io.Enum(b.targetType);
        io.BuffId(b.buffID);
    });
}

template <class IO, class M>
void CallBeatenObject(IO &io, M &m) {
    hitrecords::TransferPositionInfo(io, m.areaPositionInfo);
    // Both params are carried for each shapeType, including shapes that might need fewer, so the
    // layout does not vary with the shape.
    io.Enum(m.shapeType);
    io.Float(m.param1);
    io.Float(m.param2);
    io.Float(m.duration);
}

template <class IO, class M>
void MoveToEnemy(IO &io, M &m) {
    // Neither flag decides what follows; moveDuration is present for all four combinations.
    io.Bool(m.moveTofront);
    io.Bool(m.isMoveToPlayer);
    io.Float(m.moveDuration);
}

template <class IO, class M>
void FindTargets(IO &io, M &m) {
    io.Int(m.number);
    io.Enum(m.findTargetWay);
}

template <class IO, class M>
void AttackByTurn(IO &io, M &m) {
    // The effect group (socket, path, duration) comes before the missile group (socket, path,
    // delay). The groups make the same sequence of calls, so exchanging them would parse without
    // an error.
    io.Int(m.effectSocket);
    io.TemplatePath(m.effectPath);
    io.Float(m.effectDuration);
    io.Int(m.socketId);
    io.TemplatePath(m.missilePath);
    io.Float(m.missileDelayTime);
    io.Float(m.delayTime);
    io.Float(m.hitPercent);
    io.Float(m.drinkBloodRate);
    io.Float(m.drinkBloodPercent);
    hitrecords::TransferBuffRates(io, m.buffList);
    hitrecords::TransferBeatenEffect(io, m.beatenEffectInfo);
}

template <class IO, class M>
void Lighting(IO &io, M &m) {
    io.TemplatePath(m.effect);
    io.Int(m.socket);
    io.Int(m.targetNumber);
    io.Float(m.radius);
    // Enum carries the numbers of skillTypes.h, and a number without a name there is written back
    // as it was read.
    io.Enum(m.targetType);
    io.Bool(m.containPlayer);
    io.Enum(m.findTargetWay);
    io.Enum(m.lightOrderType);
    io.Float(m.attackIntervel);
    io.Float(m.effectDuration);
    io.TemplatePath(m.beatEffect);
    io.Int(m.beatEffectSocket);
    hitrecords::TransferBuffRates(io, m.hitBuffList);
}

template <class IO, class M>
void CallEntity(IO &io, M &m) {
    io.TemplatePath(m.alertArea);
    io.Float(m.alertDuration);
    io.TemplatePath(m.path);
    io.AudioPath(m.dead_audio);
    io.Bool(m.canBeAttack);
    io.Bool(m.useCurrentHp);
    // Bool hands back the flag it has just moved, so on reading the branch follows the value from
    // the stream. With false, the next token is takeOwnerBloodPercent, and enemyType and jingshi
    // keep what the new object held. On writing with false, those two are left out.
    if (io.Bool(m.isEnemy)) {
        io.EnemyTypeId(m.enemyType);
        io.Int(m.jingshi);
    }
    io.Float(m.takeOwnerBloodPercent);
    io.Float(m.duration);
    io.Enum(m.positionType);
    io.Int(m.socketId);
    // Same pattern for one field: true, socket 4 and index 2 give the flag, 4, 2, while false
    // gives the flag and then 2 directly.
    if (io.Bool(m.isMove))
        io.Int(m.moveToSocket);
    io.Int(m.indexInOwner);
    io.Float(m.yDistance);
    io.Float(m.xDistance);
    hitrecords::TransferBuffRates(io, m.buffList);
    io.Bool(m.isMagic);
    // The six ratios are present for every entity, whatever isEnemy was; they follow isMagic with
    // no flag of their own.
    io.Float(m.hp_percnet);
    io.Float(m.atk_percnet);
    io.Float(m.mag_percnet);
    io.Float(m.def_percnet);
    io.Float(m.mag_def_percnet);
    io.Float(m.crt_percnet);
}

template <class IO, class M>
void AreaRandomAttack(IO &io, M &m) {
    io.Float(m.duration);
    // Each range goes minimum first. The values pass through unchanged, so code that needs min
    // below max has to see to it elsewhere.
    io.Float(m.minX);
    io.Float(m.maxX);
    io.Float(m.minY);
    io.Float(m.maxY);
    io.Float(m.minDuration);
    io.Float(m.maxDuration);
    io.TemplatePath(m.effectPath);
    io.Float(m.radius);
    io.Float(m.hitPercent);
    hitrecords::TransferBuffRates(io, m.hitBuffIDList);
    hitrecords::TransferBeaten(io, m.beatenInfo);
    hitrecords::TransferBeatenEffect(io, m.beatenEffectInfo);
}

template <class IO, class M>
void Laser(IO &io, M &m) {
    io.TemplatePath(m.laserName);
    io.Int(m.socketId);
    io.Enum(m.laserType);
    io.Int(m.targetCount);
    io.Float(m.hitPercent);
    // A plain field, not a gate: pauseDuration follows even when this is false.
    io.Bool(m.isTargetPause);
    io.Float(m.pauseDuration);
    hitrecords::TransferBeatenEffect(io, m.beatenEffectInfo);
}

template <class IO, class M>
void PlayAnimationByTargetPosition(IO &io, M &m) {
    io.Int(m.index);
    // A plain list has no brackets, so only the count tells where the items end. Each item must
    // therefore move exactly these three values, or the following item starts on the wrong token.
    io.PlainList(m.itemList, [&](auto &item) {
        io.Float(item.angleMin);
        io.Float(item.angleMax);
        io.String(item.animation);
    });
}

template <class IO, class M>
void MoveToRandomPosition(IO &io, M &m) {
    // Unlike isMoveToPosition in BingBossMoveToTarget, this flag selects nothing; targetType and
    // the four bounds are always transferred.
    io.Bool(m.isToPosition);
    io.Enum(m.targetType);
    io.Bool(m.flyingRandom);
    io.Float(m.xMin);
    io.Float(m.xMax);
    io.Float(m.yMin);
    io.Float(m.yMax);
}

template <class IO, class M>
void DivideBody(IO &io, M &m) {
    // The sockets are bare numbers after their count: sockets 5 and 6 give 2,5,6, and the enemy
    // type follows at once.
    io.PlainList(m.socketList, [&](auto &socket) { io.Int(socket); });
    io.EnemyTypeId(m.enemyType);
    io.Float(m.duration);
}

template <class IO, class M>
void BingBossMoveToTarget(IO &io, M &m) {
    // The flag chooses between two layouts of three values each: a position, or a path with a
    // duration and a speed. The fields of the branch not taken are neither read nor written, so
    // values set there are lost in a write and read round trip.
    if (io.Bool(m.isMoveToPosition)) {
        io.Float(m.position.x);
        io.Float(m.position.y);
        io.Float(m.position.z);
    } else {
        io.TemplatePath(m.yujingPerfab);
        io.Float(m.yujingDuration);
        io.Float(m.moveSpeed);
    }
}

template <class IO, class M>
void Throw(IO &io, M &m) {
    io.Int(m.socket);
    io.TemplatePath(m.effect);
    // Moved as an Int, while Lighting and MoveToRandomPosition move their targetType as an Enum.
    io.Int(m.targetType);
    io.Float(m.xmin);
    io.Float(m.xmax);
    io.Float(m.ymin);
    io.Float(m.ymax);
    io.Float(m.speed);
    io.TemplatePath(m.birthEffect);
    // The optional form of the enemy type call, where CallEntity and DivideBody use the required
    // one.
    io.OptionalEnemyTypeId(m.birthType);
    hitrecords::TransferCurve(io, m.curve);
    io.Float(m.damage);
    io.Float(m.enemy_duration);
    hitrecords::TransferBeatenEffect(io, m.beatenEffectModel);
}

// Like carries the constness of B over to T, so one cast serves the reader's mutable event and the
// const event of the writer and collector. The cast is unchecked: the object must really be a T.
template <class T, class B>
Like<T, B> &As(B &event) {
    return static_cast<Like<T, B> &>(event);
}

template <class IO, class B>
void Dispatch(IO &io, B &e) {
    // The event's eventType must agree with its real class, since the casts below rest on it
    // alone. There is no default, so a compiler can warn when a new enumerator has no case; a
    // number outside the enum matches nothing and moves no tokens.
    switch (e.eventType) {
    case SkillEventType::Attack:
        return Attack(io, As<AttackSkillEventModel>(e));
    case SkillEventType::Missile:
        return Missile(io, As<MissileSkillEventModel>(e));
    case SkillEventType::AOE:
        return AOE(io, As<AOESkillEventModel>(e));
    case SkillEventType::Effect:
        return Effect(io, As<EffectSkillEventModel>(e));
    case SkillEventType::StartMove:
        return io.Float(As<StartMoveSkillEventModel>(e).speed);
    case SkillEventType::ChangeSkill:
        return ChangeSkill(io, As<ChangeSkillEventModel>(e));
    case SkillEventType::AddBuff:
        return AddBuff(io, As<AddBuffSkillEventModel>(e));
    case SkillEventType::CallBeatenObject:
        return CallBeatenObject(io, As<CallBeatenObjectSkillEventModel>(e));
    case SkillEventType::Move:
        return MoveToEnemy(io, As<MoveToEnemySkillEventModel>(e));
    case SkillEventType::FindTarget:
        return FindTargets(io, As<FindTargetsSkillEventModel>(e));
    case SkillEventType::AttackByTurn:
        return AttackByTurn(io, As<AttackByTurnSkillEventModel>(e));
    case SkillEventType::Lighting:
        return Lighting(io, As<LightingSkillEventModel>(e));
    case SkillEventType::CallEntity:
        return CallEntity(io, As<CallEntitySkillEventModel>(e));
    case SkillEventType::AreaRandomAttack:
        return AreaRandomAttack(io, As<AreaRandomAttackSkillEventModel>(e));
    case SkillEventType::SlowAnimation: {
        auto &m = As<SlowAnimationSkillEventModel>(e);
        io.Float(m.speed);
        io.Float(m.duration);
        return;
    }
    case SkillEventType::ChangeFront:
        return io.Float(As<ChangeFrontSkillEventModel>(e).duration);
    case SkillEventType::PostEffect: {
        auto &m = As<PostEffectSkillEventModel>(e);
        io.Enum(m.postType);
        io.Float(m.motionBlurDuration);
        return;
    }
    case SkillEventType::FlyToEnemyWithJihuo:
        return io.Float(As<FlyToEnemyWithJihuoSkillEventModel>(e).flyWaitTime);
    case SkillEventType::PlayAudio:
        return io.AudioPath(As<PlayAudioSkillEventModel>(e).audioPath);
    case SkillEventType::Laser:
        return Laser(io, As<LaserSkillEventModel>(e));
    case SkillEventType::Xunhua:
        return io.Float(As<XunhuaSkillEventModel>(e).duration);
    case SkillEventType::PlayAnimationByTargetPosition:
        return PlayAnimationByTargetPosition(io, As<PlayAnimationByTargetPositionEventModel>(e));
    case SkillEventType::MoveToRandomPosition:
        return MoveToRandomPosition(io, As<MoveToRandomPositionModel>(e));
    case SkillEventType::ChangeBody: {
        auto &m = As<ChangeBodySkillEventModel>(e);
        io.TemplatePath(m.path);
        io.Bool(m.isPodun);
        return;
    }
    case SkillEventType::DivideBody:
        return DivideBody(io, As<DivideBodySkillEventModel>(e));
    case SkillEventType::SetCanBeAttack:
        // Bool returns the flag, so it cannot be the operand of a return in this void function as
        // the Float calls above are.
        io.Bool(As<SetCanBeAttackSkillEventModel>(e).canbeAttack);
        return;
    case SkillEventType::BingBossMoveToTarget:
        return BingBossMoveToTarget(io, As<BingBossMoveToTargetModel>(e));
    case SkillEventType::Throw:
        return Throw(io, As<ThrowSkillEventModel>(e));
    case SkillEventType::Kuangbao: {
        auto &m = As<KuangbaoSkillEventModel>(e);
        io.Float(m.speed);
        io.SkillId(m.finishSkillId);
        return;
    }
    // The kinds without tokens.
    case SkillEventType::SkillFinish:
    case SkillEventType::EndMove:
    case SkillEventType::SpecialSkillFinish:
    // This kind and PlaySkill have no record, so list reading never brings them here; they are
    // listed to keep the switch complete.
    case SkillEventType::RemoveBuff:
    case SkillEventType::PlaySkill:
    case SkillEventType::SetDark:
    case SkillEventType::SetBright:
    case SkillEventType::StopOthersAnimation:
    case SkillEventType::StartOthersAnimation:
    case SkillEventType::KillShuijing:
        return;
    }
}

// Shared by the writer and the collector only. Reading needs its own loop because each event must
// be created from its type before it can be filled.
template <class IO, class L>
void DispatchList(IO &io, L &events) {
    io.MarkedList(events, [&](const auto &event) {
        // The type goes first and as an Int, matching what the reading TransferEventList takes
        // before it can create anything. Entries must not be null.
        int type = static_cast<int>(event->eventType);
        io.Int(type);
        // A const unique_ptr still gives a mutable event, so the cast adds the const that makes
        // Dispatch choose const models.
        Dispatch(io, static_cast<const BaseSkillEventModel &>(*event));
    });
}

}  // namespace

// The caller has already consumed the type and created the matching event; only its fields are
// read here.
void TransferEvent(TokenReader &io, BaseSkillEventModel &event) { Dispatch(io, event); }
void TransferEvent(TokenWriter &io, const BaseSkillEventModel &event) { Dispatch(io, event); }
void TransferEvent(ReferenceCollector &io, const BaseSkillEventModel &event) { Dispatch(io, event); }

// The old events go first, even if the stream then fails. An event is added even when one of its
// own tokens failed, so the list is meaningful only if the stream has not failed afterwards.
void TransferEventList(TokenReader &io, EventList &events) {
    events.clear();
    tokenlists::ReadMarked(io.buffer(), [&](int) {
        int type = 0;
        io.Int(type);
        // Create must also set eventType, because nothing here copies type into the event and
        // Dispatch switches on it.
        std::unique_ptr<BaseSkillEventModel> event = BaseSkillEventModel::Create(type);
        // Only the type has been consumed at this point, so the closing bracket must come next:
        // [11,] passes and adds nothing. Three items with one such type leave two events, and a
        // later write gives the count as 2.
        if (!event)
            return;
        Dispatch(io, *event);
        events.push_back(std::move(event));
    });
}

void TransferEventList(TokenWriter &io, const EventList &events) { DispatchList(io, events); }
void TransferEventList(ReferenceCollector &io, const EventList &events) { DispatchList(io, events); }

}  // namespace skillevents
