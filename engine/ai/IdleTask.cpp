/*
 * Hands this task to the game's idle hook, or does nothing when no system or hook exists.
 */
#include "engine/ai/IdleTask.h"

#include "engine/ai/BehaviorTreeSystem.h"

namespace engine {

void IdleTask::OnStart() {
    BehaviorTreeSystem *system = BehaviorTreeSystem::Current();
    if (system && system->idleStartHook())
        system->idleStartHook()(*this);
}

}  // namespace engine
