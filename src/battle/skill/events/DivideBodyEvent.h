#pragma once

#include <cstdint>
#include <map>

#include "battle/skill/events/BaseSAEvent.h"
#include "engine/core/Handle.h"
#include "engine/core/Sequence.h"
#include "engine/core/Vector3.h"

class EnemyEntity;

// Splits the caster at its sockets: one socket (uniform) keeps the caster, every other one gets
// a copy, parked off the field until the caster's split animation returns to idle; then all
// stand at their sockets with the caster's hit points. A caster that dies or goes before that
// takes its copies with it. Copies are not routed to the rounds.
class DivideBodyEvent : public BaseSAEvent {
public:
    using Places = std::map<int32_t, engine::Vector3>;
    using Members = std::map<int32_t, engine::Handle<EnemyEntity>>;
    static constexpr float kCopyDelay = 0.5f;
    static constexpr float kParkGiveUp = 2.0f;

    DivideBodyEvent() : BaseSAEvent(SkillEventType::DivideBody) {}
    void OnEventStart() override;

    // A copy of the caster's kind off the field; null without an enemy row.
    EnemyEntity *CreateEnemy(int enemyType, float duration, const engine::Vector3 &point);
    static engine::Sequence IdleCor(engine::Handle<CharacterEntity> caster, Places places, Members members);
    static engine::Sequence SetHpCor(engine::Handle<EnemyEntity> copy);

    // Where each member goes and the members (the caster and its copies), by id, since the
    // last cast.
    Places posList;
    Members enemyDic;
};
