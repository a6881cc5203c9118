#pragma once

#include <memory>
#include <string>

#include "battle/skill/events/BaseSAEvent.h"
#include "engine/core/Sequence.h"

class AttackByTurnSkillEventModel;

// Strikes the next living target of the caster's target list (filled by the find-targets
// event): an effect at the target, after a delay a flight from the caster's socket, and after the
// flight the hit with the record's skill share and its buff rolls. Each firing moves on to the
// next target, wrapping at the end of the list. The strike runs on the caster and ends with it.
class AttackByTurnEvent : public BaseSAEvent {
public:
    AttackByTurnEvent() : BaseSAEvent(SkillEventType::AttackByTurn) {}
    void OnEventStart() override;

    static engine::Sequence AttackTargetCor(std::shared_ptr<const AttackByTurnSkillEventModel> record,
                                            engine::Handle<CharacterEntity> caster,
                                            engine::Handle<CharacterEntity> target);
    static void PlayEffect(const std::string &path, float duration, CharacterEntity &target);
    static void CreateMissile(const AttackByTurnSkillEventModel &record, CharacterEntity &caster,
                              CharacterEntity &target);
};
