/*
 * Looks for an existing countdown on the object before adding one, so a running countdown is
 * reused, not doubled.
 */
#include "core/TimerManager.h"

#include "core/TimerBehaviour.h"
#include "engine/core/GameObject.h"

namespace Lattice {

TimerBehaviour *TimerManager::GetTimer(engine::GameObject *obj) {
    if (!obj)
        return nullptr;
    if (TimerBehaviour *timer = obj->GetComponent<TimerBehaviour>())
        return timer;
    return obj->AddComponent<TimerBehaviour>();
}

}  // namespace Lattice
