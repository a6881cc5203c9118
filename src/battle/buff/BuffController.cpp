/*
 * Admits, merges, updates and ends the buffs of one carrier, held in one owning list per kind. An
 * id becomes a record, then a buff object, then goes to the admission of its kind, which refuses
 * it, merges it into a running buff or starts and lists it. An ended buff stays in memory: its raw
 * pointer waits in the removal queue, and the next OnUpdate erases it from its list. Buffs taken
 * out of a list earlier wait in the retired list, which must be emptied after that queue. Ending
 * can add buffs or kill the carrier, so the walks go by index and the end lists have a depth
 * limit.
 */
#include "battle/buff/BuffController.h"

#include <algorithm>
#include <string>

#include "app/Main.h"
#include "battle/buff/AttributeBuff.h"
#include "battle/buff/BuffModelMgr.h"
#include "battle/buff/BuffPool.h"
#include "battle/buff/ClearBuff.h"
#include "battle/buff/HaloBuff.h"
#include "battle/buff/ImmuneBuff.h"
#include "battle/buff/ShieldBuff.h"
#include "battle/buff/StateBuff.h"
#include "battle/entity/BaseStageEntity.h"
#include "battle/entity/CharacterEntity.h"
#include "battle/entity/EffectEntity.h"
#include "battle/entity/EffectModel.h"
#include "battle/entity/EffectModelPool.h"
#include "battle/manager/EntityManager.h"
#include "data/AttributeBuffModel.h"
#include "data/ShieldBuffModel.h"
#include "data/StateBuffModel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/runtime/Engine.h"

namespace {

// Lifetime of the effects shown by AddBuffEffect, whatever duration the buff record has.
constexpr float kBuffEffectSeconds = 20.0f;

// Moves ownership to the concrete kind. The release comes after the successful cast, so on a
// mismatch the caller still owns the buff and destroys it.
template <class Kind> std::unique_ptr<Kind> As(std::unique_ptr<BaseBuff> &buff) {
    auto *kind = dynamic_cast<Kind *>(buff.get());
    if (!kind)
        return nullptr;
    buff.release();
    return std::unique_ptr<Kind>(kind);
}

// Ended buffs stay listed until the next OnUpdate, so they are skipped: adding the same id again
// in the same frame starts a new buff.
template <class Kind> Kind *FirstRunning(const std::vector<std::unique_ptr<Kind>> &list, int buffID) {
    for (const auto &buff : list)
        if (buff->id() == buffID && !buff->isEnded())
            return buff.get();
    return nullptr;
}

// Ends the running buffs of one list that were there when the walk began, by index: ending may
// append to any list, and what it appends to this one waits for the next walk, so an end-list
// cycle cannot keep a single walk going.
template <class Kind> void EndRunning(std::vector<std::unique_ptr<Kind>> &list) {
    size_t count = list.size();
    for (size_t i = 0; i < count && i < list.size(); ++i)
        if (!list[i]->isEnded())
            list[i]->End();
}

// The size is read anew at each step because an update can append buffs, which are then updated in
// the same pass, or can clear the list through a death, which stops the loop. The buff being
// updated survives such a clearing in the retired list.
template <class Kind> void Tick(std::vector<std::unique_ptr<Kind>> &list, float deltaTime) {
    for (size_t i = 0; i < list.size(); ++i) {
        Kind *buff = list[i].get();
        if (!buff->isEnded())
            buff->OnUpdate(deltaTime);
    }
}

template <class Kind> bool Erase(std::vector<std::unique_ptr<Kind>> &list, const BaseBuff *buff) {
    auto it = std::find_if(list.begin(), list.end(), [buff](const auto &listed) { return listed.get() == buff; });
    if (it == list.end())
        return false;
    list.erase(it);
    return true;
}

std::string CarrierName(const CharacterEntity *carrier) {
    return carrier ? carrier->gameObject()->name() : std::string("?");
}

} // namespace

BuffController::BuffController(CharacterEntity *entity) : _entity(entity) {}

// The lists are destroyed as they are: End is not called, so no end list is given here.
BuffController::~BuffController() = default;

CharacterEntity *BuffController::entity() const {
    return _entity.Get();
}

void BuffController::AddBuff(int buffID, CharacterEntity *attacker, bool isInHalo) {
    std::shared_ptr<const BaseBuffModel> record = BuffModelMgr::GetBuff(buffID);
    if (!record) {
        engine::Log::Error("buff : " + std::to_string(buffID) + "  is null");
        return;
    }
    CharacterEntity *carrier = _entity.Get();
    if (!carrier || !carrier->CanBuffBeAdded(*record))
        return;
    std::unique_ptr<BaseBuff> buff = BuffPool::GetInstance().Pop(record->buffType);
    if (!buff)
        return;
    // The fields are filled before the admission, since starting the buff already reads the
    // record, the carrier and the controller.
    buff->model = std::move(record);
    buff->buffController = this;
    buff->attacker = attacker;
    buff->isInHalo = isInHalo;
    buff->target = carrier;
    AddBuff(std::move(buff));
}

void BuffController::AddBuff(std::unique_ptr<BaseBuff> buff) {
    if (!buff || !buff->model)
        return;
    // The record's kind chooses the list. An object whose class does not fit that kind is dropped
    // without being started.
    switch (buff->model->buffType) {
    case BuffType::Attribute:
        if (auto kind = As<AttributeBuff>(buff))
            AdmitAttribute(std::move(kind));
        return;
    case BuffType::Halo:
        if (auto kind = As<HaloBuff>(buff)) {
            // Halos are not merged: the same id added twice runs as two buffs.
            kind->OnStart();
            List(haloBuffList, std::move(kind));
        }
        return;
    case BuffType::Immune:
        if (auto kind = As<ImmuneBuff>(buff))
            AdmitImmune(std::move(kind));
        return;
    case BuffType::Shield:
        if (auto kind = As<ShieldBuff>(buff))
            AdmitShield(std::move(kind));
        return;
    case BuffType::State:
        if (auto kind = As<StateBuff>(buff))
            AdmitState(std::move(kind));
        return;
    case BuffType::Clear:
        if (auto kind = As<ClearBuff>(buff)) {
            // A clear buff acts in its start, ends at once and is destroyed on leaving this block.
            kind->OnStart();
            kind->End();
        }
        return;
    }
}

void BuffController::AdmitAttribute(std::unique_ptr<AttributeBuff> buff) {
    CharacterEntity *carrier = _entity.Get();
    const AttributeBuffModel &record = buff->record();
    // A negative buff is refused while the debuff immunity counter is above zero; positive ones
    // pass.
    if (!carrier || (!record.positive && carrier->characterInfo.immuneDebuffIndex > 0))
        return;
    if (AttributeBuff *listed = FirstRunning(attributeBuffList, buff->id())) {
        // The count starts at 1 for the first application, so a maximum of 3 allows two merges and
        // refuses the next.
        if (listed->addCount >= record.max)
            return;
        switch (record.buffAddType) {
        case BuffAddType::None:
            return;
        case BuffAddType::AddTime:
            ++listed->addCount;
            // The elapsed time is kept: a 5 s buff that is 2 s old now runs to 10 s and has 8 s
            // left.
            listed->AddDuration(record.duration);
            return;
        case BuffAddType::FreshTime:
            ++listed->addCount;
            // The elapsed time restarts: the same 5 s buff that is 2 s old has 5 s left again.
            listed->RefreshDuration(record.duration);
            return;
        case BuffAddType::AddValue:
            ++listed->addCount;
            listed->OnAdd();
            return;
        case BuffAddType::AddTimeAndValue:
            ++listed->addCount;
            // This application can kill the carrier and so end the listed buff. The pointer stays
            // valid for the next line, because ended buffs are kept until the next OnUpdate.
            listed->OnAdd();
            listed->AddDuration(record.duration);
            return;
        }
        return;
    }
    // Started while still unlisted, so its first application is not found by searches or by a
    // clearing of the lists. If that application kills the carrier, List ends the buff instead of
    // adding it.
    buff->OnStart();
    List(attributeBuffList, std::move(buff));
}

void BuffController::AdmitImmune(std::unique_ptr<ImmuneBuff> buff) {
    // The match is on the immunity type and not on the id, so two different records of one type
    // share an entry; the newcomer is dropped without being started.
    for (const auto &listed : immuneBuffList)
        if (!listed->isEnded() && listed->immuneType() == buff->immuneType()) {
            // One buff per immunity type holds its counter: a second one lengthens the first.
            listed->RefreshDuration(buff->model->duration);
            return;
        }
    buff->OnStart();
    List(immuneBuffList, std::move(buff));
}

void BuffController::AdmitShield(std::unique_ptr<ShieldBuff> buff) {
    if (ShieldBuff *listed = FirstRunning(shieldBuffList, buff->id())) {
        const ShieldBuffModel &record = buff->record();
        if (listed->addCount >= record.max)
            return;
        // A merge adds both time and shield points, and counts towards the record's maximum like
        // the attribute merges.
        ++listed->addCount;
        listed->AddDuration(record.duration);
        listed->AddHP(record.hp);
        return;
    }
    ShieldBuff *shield = buff.get();
    // Unlike the other kinds, a shield is listed before it starts, so the list already holds it
    // while OnStart runs. The pointer taken above stays good after the move, since only the
    // ownership changes hands.
    shieldBuffList.push_back(std::move(buff));
    shield->OnStart();
}

void BuffController::AdmitState(std::unique_ptr<StateBuff> buff) {
    CharacterEntity *carrier = _entity.Get();
    if (!carrier)
        return;
    const CharacterInfo &info = carrier->characterInfo;
    // A state is refused while the matching immunity counter is above zero; kinds without a case
    // here are admitted.
    switch (buff->stateBuffType()) {
    case StateBuffType::Control:
        if (info.immuneControlIndex > 0)
            return;
        break;
    case StateBuffType::Silence:
        if (info.immuneSilenceIndex > 0)
            return;
        break;
    case StateBuffType::Curse:
        if (info.immuneCurseIndex > 0)
            return;
        break;
    default:
        break;
    }
    // The same id only restarts its time and has no count. Two ids of the same state kind run side
    // by side.
    if (StateBuff *listed = FirstRunning(stateBuffList, buff->id())) {
        listed->RefreshDuration(buff->model->duration);
        return;
    }
    buff->OnStart();
    List(stateBuffList, std::move(buff));
}

template <class Kind> void BuffController::List(std::vector<std::unique_ptr<Kind>> &list, std::unique_ptr<Kind> buff) {
    CharacterEntity *carrier = _entity.Get();
    // A start that killed the carrier came after its death had cleared the lists.
    if (!carrier || carrier->IsDying() || carrier->state == StateType::DeadState) {
        buff->End();
        // End has put the raw pointer in the removal queue, so the buff must live until OnUpdate
        // has gone through it.
        Retire(std::move(buff));
        return;
    }
    list.push_back(std::move(buff));
}

// Ends one buff at most, the first running one in FindRunning's order of lists, even if the id
// runs several times.
void BuffController::RemoveBuff(int buffID) {
    if (BaseBuff *found = FindRunning(buffID))
        found->End();
}

void BuffController::ClearAllBuffs() {
    // A death during the clearing may call this again; the outer loop already picks up what is
    // left, so the nested call has nothing to do.
    if (_clearing)
        return;
    _clearing = true;
    // Ending a buff runs its end list on this carrier, which may list new buffs in lists already
    // walked: walk again until nothing is left. A record cycle is cut after the depth limit.
    for (int pass = 0; !Empty() && pass <= kMaxEndListDepth; ++pass) {
        if (pass == kMaxEndListDepth) {
            engine::Log::Error("ClearAllBuffs : end lists keep adding buffs on " + CarrierName(_entity.Get()) +
                               "; the last ones end without their end lists");
            _endListsOff = true;
        }
        EndAllOnce();
    }
    _endListsOff = false;
    _clearing = false;
}

// One pass: the running buffs of each list are ended first, then the ended ones are taken out.
// Buffs that an end list added to a list already walked are still running, so they stay for the
// next pass.
void BuffController::EndAllOnce() {
    EndRunning(shieldBuffList);
    EndRunning(immuneBuffList);
    EndRunning(attributeBuffList);
    EndRunning(haloBuffList);
    EndRunning(stateBuffList);
    auto moveEnded = [this](auto &list) {
        for (auto &buff : list)
            if (buff->isEnded())
                Retire(std::move(buff));
        // The moves leave null pointers behind; they must go before another walk dereferences the
        // entries.
        std::erase(list, nullptr);
    };
    moveEnded(shieldBuffList);
    moveEnded(immuneBuffList);
    moveEnded(attributeBuffList);
    moveEnded(haloBuffList);
    moveEnded(stateBuffList);
}

bool BuffController::Empty() const {
    return shieldBuffList.empty() && immuneBuffList.empty() && attributeBuffList.empty() && haloBuffList.empty() &&
           stateBuffList.empty();
}

// Keeps a buff that has left its list alive until the next OnUpdate, because the removal queue or
// a call still running on it may refer to it.
void BuffController::Retire(std::unique_ptr<BaseBuff> buff) {
    if (buff)
        _retired.push_back(std::move(buff));
}

// Removes what ended since the last call, then updates each kind in turn. A buff that ends during
// these updates is skipped from then on but stays listed until the next call.
void BuffController::OnUpdate(float deltaTime) {
    // A queued buff may have been retired already; it is still readable here, and Erase simply
    // finds no entry for it.
    for (BaseBuff *buff : _removeBuffList) {
        switch (buff->buffType()) {
        case BuffType::Attribute:
            Erase(attributeBuffList, buff);
            break;
        case BuffType::Halo:
            Erase(haloBuffList, buff);
            break;
        case BuffType::Immune:
            Erase(immuneBuffList, buff);
            break;
        case BuffType::Shield:
            Erase(shieldBuffList, buff);
            break;
        case BuffType::State:
            Erase(stateBuffList, buff);
            break;
        case BuffType::Clear:
            break;
        }
    }
    _removeBuffList.clear();
    // Only now: the loop above reads the kind of each queued buff, and some of those live in the
    // retired list.
    _retired.clear();
    Tick(attributeBuffList, deltaTime);
    Tick(haloBuffList, deltaTime);
    Tick(stateBuffList, deltaTime);
    Tick(immuneBuffList, deltaTime);
    Tick(shieldBuffList, deltaTime);
}

void BuffController::removeBuff(BaseBuff *buff) {
    // A clear buff is never listed (and does not outlive its admission).
    if (buff && buff->buffType() != BuffType::Clear)
        _removeBuffList.push_back(buff);
}

void BuffController::GiveEndList(const BaseBuff &buff) {
    if (!buff.model || buff.model->endBuffList.empty() || _endListsOff)
        return;
    CharacterEntity *carrier = _entity.Get();
    if (!carrier)
        return;
    // The depth counts end lists given from inside one another, as when an end list names a clear
    // buff that ends on the spot and has an end list too. At the limit the buff still ends, but
    // its list is left out.
    if (_endListDepth >= kMaxEndListDepth) {
        engine::Log::Error("buff end lists nested deeper than " + std::to_string(kMaxEndListDepth) + " : buff " +
                           std::to_string(buff.id()) + " on " + CarrierName(carrier) + "; its end list is not given");
        return;
    }
    ++_endListDepth;
    CharacterEntity *giver = buff.attacker.Get();
    // The followers keep the original giver and count as outside a halo, so clearBuffs may drop
    // them.
    for (int next : buff.model->endBuffList)
        carrier->AddBuff(next, giver, false);
    --_endListDepth;
}

void BuffController::RollBuffs(CharacterEntity &victim, const std::vector<BuffRateInfo> &buffs,
                               CharacterEntity *giver) {
    constexpr float kPercent = 100.0f;
    engine::Random &random = engine::Engine::Current().random();
    // Each entry has its own draw, so one call can give several buffs: a draw of 40 gives a buff
    // with rate 50 but not one with rate 30. A rate of 0 gives nothing, as no draw is below it.
    for (const BuffRateInfo &buff : buffs)
        if (random.Range(0.0f, kPercent) < buff.rate)
            victim.AddBuff(buff.buffID, giver, false);
}

// Includes ended buffs that the next OnUpdate has yet to erase.
int BuffController::BuffCount() const {
    return static_cast<int>(shieldBuffList.size() + immuneBuffList.size() + attributeBuffList.size() +
                            haloBuffList.size() + stateBuffList.size());
}

BaseBuff *BuffController::FindRunning(int buffID) const {
    BaseBuff *found = FirstRunning(attributeBuffList, buffID);
    if (!found)
        found = FirstRunning(stateBuffList, buffID);
    if (!found)
        found = FirstRunning(haloBuffList, buffID);
    if (!found)
        found = FirstRunning(immuneBuffList, buffID);
    if (!found)
        found = FirstRunning(shieldBuffList, buffID);
    return found;
}

// The sign and the attribute type narrow the choice for attribute buffs alone; for the other
// listed kinds all running buffs are ended.
void BuffController::RemoveBuffByType(BuffType buffType, AttributeType attributeType, bool isPositive,
                                      bool isAllAttributeType) {
    auto endAll = [](auto &list) { EndRunning(list); };
    switch (buffType) {
    case BuffType::Attribute:
        for (size_t i = 0; i < attributeBuffList.size(); ++i) {
            AttributeBuff *buff = attributeBuffList[i].get();
            const AttributeBuffModel &record = buff->record();
            if (buff->isEnded() || record.positive != isPositive)
                continue;
            // Only the first record item is compared. A record without items matches only when all
            // attribute types are asked for.
            if (!isAllAttributeType &&
                (record.buffItemList.empty() || record.buffItemList.front().attributeType != attributeType))
                continue;
            buff->End();
        }
        break;
    case BuffType::Halo:
        endAll(haloBuffList);
        break;
    case BuffType::Immune:
        endAll(immuneBuffList);
        break;
    case BuffType::Shield:
        endAll(shieldBuffList);
        break;
    case BuffType::State:
        endAll(stateBuffList);
        break;
    case BuffType::Clear:
        break;
    }
}

void BuffController::clearBuffs(int buffType, bool positive) {
    // Kept as designed: the buffs are dropped without their end, so their changes stay.
    auto drop = [this](auto &list, auto &&matches) {
        // Walked from the back, so erasing an entry does not shift those still to be checked.
        // Buffs given by a halo are left in place.
        for (size_t i = list.size(); i-- > 0;)
            if (!list[i]->isInHalo && matches(*list[i])) {
                // Retired rather than destroyed, since the buff may have ended this frame and
                // still be in the removal queue.
                Retire(std::move(list[i]));
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            }
    };
    if (buffType == static_cast<int>(BuffType::Attribute))
        drop(attributeBuffList, [positive](const AttributeBuff &b) { return b.record().positive == positive; });
    else if (buffType == static_cast<int>(BuffType::State))
        drop(stateBuffList, [](const StateBuff &) { return true; });
}

int64_t BuffController::getShieldHP() const {
    // Only the oldest listed shield is asked, here and in the two methods below; further shields
    // do not add to the figure.
    return shieldBuffList.empty() ? 0 : shieldBuffList.front()->hp;
}

bool BuffController::Attack(int damage) {
    // Without a shield the answer is true; otherwise the front shield decides.
    return shieldBuffList.empty() ? true : shieldBuffList.front()->Attack(damage);
}

bool BuffController::IsReboundDamage() const {
    return !shieldBuffList.empty() && shieldBuffList.front()->IsReboundDamage();
}

void BuffController::AddBuffEffect(int buffID) {
    // One effect per id: a repeated call does nothing until RemoveBuffEffect has freed the id.
    if (_effectDic.count(buffID))
        return;
    std::shared_ptr<const BaseBuffModel> record = BuffModelMgr::GetBuff(buffID);
    if (!record) {
        engine::Log::Error("buffid : " + std::to_string(buffID) + "  is null");
        return;
    }
    CharacterEntity *carrier = _entity.Get();
    EntityManager *entities = Main::GetEntityManager();
    if (!carrier || !entities)
        return;
    engine::GameObject *socket = carrier->GetSocket(record->effectSocketID);
    if (!socket)
        return;
    std::shared_ptr<EffectModel> effect = EffectModelPool::GetInstance().Pop();
    effect->id = entities->CreateID();
    effect->path = record->effect;
    effect->play = true;
    effect->push = true;
    effect->isOnSocket = true;
    effect->duration = kBuffEffectSeconds;
    effect->localPosition = engine::Vector3::Zero();
    effect->localEular = engine::Vector3::Zero();
    effect->localScale = engine::Vector3::One();
    EffectEntity *shown = entities->OnSpawn<EffectEntity>(effect);
    if (!shown)
        return;
    shown->transform()->SetParent(socket->transform(), false);
    shown->transform()->SetLocalPosition(engine::Vector3::Zero());
    // Entered only after a successful spawn, so a failed attempt leaves the id free for another
    // try.
    _effectDic[buffID] = engine::Handle<BaseStageEntity>(shown);
}

void BuffController::RemoveBuffEffect(int buffID) {
    auto it = _effectDic.find(buffID);
    if (it == _effectDic.end())
        return;
    // The handle is empty when the effect has already gone; the entry is erased in both cases, so
    // the effect can be shown again.
    if (BaseStageEntity *shown = it->second.Get())
        shown->Clear();
    _effectDic.erase(it);
}
