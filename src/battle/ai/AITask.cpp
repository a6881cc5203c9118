/*
 * Casts the owner once at awake; character() afterwards only resolves the handle.
 */
#include "battle/ai/AITask.h"

#include "battle/entity/CharacterEntity.h"
#include "engine/ai/BehaviorTree.h"

void AITask::OnAwake() {
    _entity = engine::HandleCast<CharacterEntity>(owner());
}
