#pragma once

#include <memory>
#include <string>

#include "data/buffTypes.h"
#include "engine/core/Handle.h"

class BaseBuffModel;
class BuffController;
class CharacterEntity;
class EffectEntity;

// Base of the six buff kinds: one timed effect on a character, built from a shared buff record
// by its carrier's BuffController. Its life: OnStart (elapsed 0, duration from the record, then
// OnAdd, which shows the record's effect), OnUpdate once a frame until the duration has passed,
// then the end. A buff ends once, through End: the end list reaches the carrier, the buff is
// queued to leave its list at the controller's next tick, the effect goes and the finish sound
// plays. The carrier and the giver are weak handles; the controller owns its buffs.
class BaseBuff {
public:
    virtual ~BaseBuff();

    // The kind's life cycle, virtual in this order; the overriding kinds call these first.
    virtual void OnStart();
    virtual void OnAdd();
    virtual void OnUpdate(float deltaTime);
    // The periodic action of the kinds that have one; nothing here.
    virtual void OnDeal() {}

    // Ends the buff unless it has ended already (a second end would undo its changes twice).
    void End();
    bool isEnded() const { return _isEnded; }

    void AddEffect(const std::string &effect, int socketID);
    // Clears the shown effect when it is still there; one that ran out has gone by itself.
    void DeleteEffect();
    void AddDuration(float seconds) { duration += seconds; }
    void RefreshDuration(float seconds);

    // The record's id and kind (0 and Attribute without a record).
    int id() const;
    BuffType buffType() const;
    float timeTick() const { return _timeTick; }

    std::shared_ptr<const BaseBuffModel> model;
    // The carrier's controller, which owns this buff.
    BuffController *buffController = nullptr;
    engine::Handle<CharacterEntity> target;
    // Handed on to the buffs of the end list; may be empty.
    engine::Handle<CharacterEntity> attacker;
    bool isInHalo = false;
    float duration = 0.0f;

protected:
    // The kind's end, run once by End; the overriding kinds call this one as their order says.
    virtual void OnDestroy();

    float _timeTick = 0.0f;
    engine::Handle<EffectEntity> _effectEntity;

private:
    bool _isEnded = false;
};
