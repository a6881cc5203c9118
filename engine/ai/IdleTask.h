#pragma once

#include "engine/ai/Task.h"

namespace engine {

// The stock idle action, registered as "Idle": its start calls the hook the game set with
// BehaviorTreeSystem::SetIdleStartHook; it succeeds on its first update.
class IdleTask : public Task {
public:
    void OnStart() override;
};

}  // namespace engine
