/*
 * Feeds the engine's frame time to one shared schedule; without a current engine a tick does
 * nothing.
 */
#include "core/FrameTimerHeap.h"

#include "engine/runtime/Engine.h"

namespace Lattice {

TimerSchedule &FrameTimerHeap::Schedule() {
    static TimerSchedule schedule;
    return schedule;
}

void FrameTimerHeap::Tick() {
    engine::Engine *engine = engine::Engine::CurrentOrNull();
    if (!engine)
        return;
    float milliseconds = engine->time().deltaTime() * 1000.0f;
    // Casting a negative float to an unsigned type is undefined, hence the 0.
    Schedule().Advance(milliseconds > 0.0f ? static_cast<uint64_t>(milliseconds) : 0);
}

}  // namespace Lattice
