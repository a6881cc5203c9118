#pragma once

#include <map>
#include <memory>
#include <vector>

#include "data/AttributeType.h"
#include "data/BuffRateInfo.h"
#include "data/buffTypes.h"
#include "engine/core/Handle.h"

class AttributeBuff;
class BaseBuff;
class BaseStageEntity;
class CharacterEntity;
class HaloBuff;
class ImmuneBuff;
class ShieldBuff;
class StateBuff;

// The buffs on one character, made by its load completion. Buffs enter only through
// CharacterEntity::AddBuff (refused once the character is dead); the record's kind decides
// whether a new buff is admitted, merged into a running one of the same id or refused. Once a
// frame the running buffs tick, kinds in a fixed order; a buff that ends leaves its list at the
// next tick. Only running buffs are merged into, removed or ended. The controller owns its
// buffs: one ended during a call stays alive until the next tick, so no buff is freed while its
// own code runs.
class BuffController {
public:
    // End lists followed deeper than this are cut (a record cycle through clear buffs).
    static constexpr int kMaxEndListDepth = 16;

    explicit BuffController(CharacterEntity *entity);
    ~BuffController();
    BuffController(const BuffController &) = delete;
    BuffController &operator=(const BuffController &) = delete;

    // Builds a buff from its record and admits it; a missing record is logged.
    void AddBuff(int buffID, CharacterEntity *attacker, bool isInHalo);
    // Admits a ready buff by its record's kind.
    void AddBuff(std::unique_ptr<BaseBuff> buff);
    // Ends the first running buff of that id (attribute, state, halo, immune, shield lists).
    void RemoveBuff(int buffID);
    // Ends every running buff; what their end lists add is ended too, until nothing is left.
    // The death calls it before the character enters DeadState.
    void ClearAllBuffs();
    // The frame tick: the ended buffs leave, then attribute, halo, state, immune and shield
    // buffs tick.
    void OnUpdate(float deltaTime);

    // Called by an ending buff: queued to leave its list at the next tick.
    void removeBuff(BaseBuff *buff);
    // Gives the carrier the ending buff's end list, unless it is nested too deep.
    void GiveEndList(const BaseBuff &buff);

    // A buff roll: per entry in order, a draw from 0..100 below its rate gives the victim the
    // buff from the giver (hits of attacks and skill events).
    static void RollBuffs(CharacterEntity &victim, const std::vector<BuffRateInfo> &buffs, CharacterEntity *giver);

    // Without a caller in the game.
    void RemoveBuffByType(BuffType buffType, AttributeType attributeType, bool isPositive, bool isAllAttributeType);
    void clearBuffs(int buffType, bool positive);
    int64_t getShieldHP() const;
    bool Attack(int damage);
    bool IsReboundDamage() const;
    void AddBuffEffect(int buffID);
    void RemoveBuffEffect(int buffID);

    // The running and not yet removed buffs, for the kinds and tests.
    CharacterEntity *entity() const;
    int BuffCount() const;
    // The first listed buff of that id that still runs, or null.
    BaseBuff *FindRunning(int buffID) const;

    std::vector<std::unique_ptr<ShieldBuff>> shieldBuffList;
    std::vector<std::unique_ptr<ImmuneBuff>> immuneBuffList;
    std::vector<std::unique_ptr<AttributeBuff>> attributeBuffList;
    std::vector<std::unique_ptr<HaloBuff>> haloBuffList;
    std::vector<std::unique_ptr<StateBuff>> stateBuffList;

private:
    void AdmitAttribute(std::unique_ptr<AttributeBuff> buff);
    void AdmitImmune(std::unique_ptr<ImmuneBuff> buff);
    void AdmitShield(std::unique_ptr<ShieldBuff> buff);
    void AdmitState(std::unique_ptr<StateBuff> buff);
    // Lists a started buff, or ends it when its start killed the carrier.
    template <class Kind> void List(std::vector<std::unique_ptr<Kind>> &list, std::unique_ptr<Kind> buff);
    // Ends every running buff of the five lists once, then moves the ended ones out.
    void EndAllOnce();
    bool Empty() const;
    // Keeps an object alive until the next tick.
    void Retire(std::unique_ptr<BaseBuff> buff);

    engine::Handle<CharacterEntity> _entity;
    std::vector<BaseBuff *> _removeBuffList;
    std::map<int, engine::Handle<BaseStageEntity>> _effectDic;
    // Ended buffs no list holds any more, freed at the next tick.
    std::vector<std::unique_ptr<BaseBuff>> _retired;
    int _endListDepth = 0;
    bool _clearing = false;
    bool _endListsOff = false;
};
