#include "engine/ai/Task.h"

#include "engine/ai/BehaviorTree.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace engine {

GameObject *Task::gameObject() const { return _tree->gameObject(); }

Transform *Task::transform() const { return _tree->transform(); }

Handle<Component> Task::owner() const { return _tree->GetOwner(); }

float Task::deltaTime() const { return _tree->scene().time().deltaTime(); }

SequenceHandle Task::StartSequence(Sequence sequence) { return _tree->StartSequence(std::move(sequence)); }

}  // namespace engine
