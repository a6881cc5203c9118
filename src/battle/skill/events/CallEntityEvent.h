#pragma once

#include <memory>

#include "battle/skill/events/BaseSAEvent.h"
#include "engine/core/Sequence.h"
#include "engine/core/Vector3.h"

class CallEntitySkillEventModel;
class EnemyEntity;

// Chooses a point by the record's positionType, shows a warning effect there and, after its
// duration, summons an own summon at the point or an enemy at the caster that then moves to the
// point. The summon runs on Main and ends when its caster is gone.
class CallEntityEvent : public BaseSAEvent {
public:
    // An enemy summon's entrance: bounds of its hop.
    static constexpr float kHopBoundY = 4.0f;
    static constexpr float kHopBoundX = 8.0f;
    static constexpr float kSettleSeconds = 0.6f;
    static constexpr float kEnemyDelay = 0.5f;

    CallEntityEvent() : BaseSAEvent(SkillEventType::CallEntity) {}
    void OnEventStart() override;

    // The summon point of the record for this caster.
    static engine::Vector3 SummonPoint(const CallEntitySkillEventModel &record, const CharacterEntity &caster);
    static engine::Sequence AlertCor(std::shared_ptr<const CallEntitySkillEventModel> model,
                                     engine::Handle<CharacterEntity> caster, engine::Vector3 point, int skillId);
    static engine::Sequence MoveToSocket(engine::Handle<EnemyEntity> enemy, engine::Vector3 point, bool isMove);
    // One frame of the entrance hop at share t of the way from `from` toward point.
    static engine::Vector3 HopStep(const engine::Vector3 &from, const engine::Vector3 &point, float t, float dt);
};
