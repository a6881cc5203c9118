#include "core/TimerBehaviour.h"

#include <cstdio>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace Lattice {

void TimerBehaviour::StartTimer(uint32_t seconds, std::function<void(uint32_t)> onTimer,
                                std::function<void()> callback) {
    m_seconds = seconds;
    m_onTimer = std::move(onTimer);
    m_callback = std::move(callback);
    timeActive = 0.0f;
    timerIsActive = seconds > 0;
    if (!timerIsActive && m_callback) {
        // A copy runs: the callback may start another countdown, which replaces m_callback.
        std::function<void()> finished = m_callback;
        finished();
    }
}

void TimerBehaviour::StartTimer() {
    timeActive = 0.0f;
    timerIsActive = m_seconds > 0;
}

void TimerBehaviour::StopTimer() {
    timerIsActive = false;
    timeActive = 0.0f;
}

std::string TimerBehaviour::GetCurrentTimeString() const {
    char text[32];
    std::snprintf(text, sizeof text, "%05.2f", static_cast<double>(timeActive));
    return text;
}

void TimerBehaviour::Update() {
    if (!timerIsActive)
        return;
    timeActive += scene().time().deltaTime() * 1000.0f;
    if (timeActive <= 1000.0f)
        return;
    // The excess over the second is dropped, as the countdown always has.
    timeActive = 0.0f;
    uint32_t before = m_seconds;
    --m_seconds;
    // Copies run: a callback may start another countdown, which replaces the stored ones.
    if (before == 1) {
        timerIsActive = false;
        if (std::function<void()> finished = m_callback)
            finished();
    } else if (std::function<void(uint32_t)> onTimer = m_onTimer) {
        onTimer(m_seconds);
    }
}

void TimerBehaviour::OnDisable() {
    if (timerIsActive)
        StopTimer();
}

}  // namespace Lattice
