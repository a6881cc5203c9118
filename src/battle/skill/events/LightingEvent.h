#pragma once

#include <memory>
#include <vector>

#include "battle/skill/events/BaseSAEvent.h"
#include "engine/core/Sequence.h"

class LightingSkillEventModel;

// Chains lightning over a set of targets, highest first, one strike every attackIntervel
// seconds, each bolt starting where the previous one struck; each strike rolls the record's buffs
// on its target and deals no damage. The chain runs on Main and ends with its caster. The event
// keeps the chain between casts (a cast of an unknown finder way reuses the last target set).
class LightingEvent : public BaseSAEvent {
public:
    // What the event keeps from one cast to the next, shared with the running chain.
    struct Chain {
        std::vector<engine::Handle<CharacterEntity>> targets;
        engine::Handle<CharacterEntity> currentCharacter;
        bool isFirstTime = true;
    };

    LightingEvent() : BaseSAEvent(SkillEventType::Lighting) {}
    void OnEventStart() override;

    const Chain &chain() const { return *_chain; }

    static engine::Sequence FindTarget(std::shared_ptr<Chain> chain,
                                       std::shared_ptr<const LightingSkillEventModel> record,
                                       engine::Handle<CharacterEntity> caster);
    // The target with the greatest y (the first of equals), or null for an empty list.
    static CharacterEntity *FindTargetUpAndDown(const std::vector<engine::Handle<CharacterEntity>> &targets);
    // One strike: the bolt from the chain's current character, the buff rolls on the target.
    static void Attack(Chain &chain, const LightingSkillEventModel &record, CharacterEntity &caster,
                       CharacterEntity &target);

private:
    void FindTargets(CharacterEntity &caster, const LightingSkillEventModel &record);

    std::shared_ptr<Chain> _chain = std::make_shared<Chain>();
};
