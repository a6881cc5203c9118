#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Component.h"

namespace Lattice {

// Counts whole seconds down on its object: calls onTimer with the seconds left after each second,
// and callback when none is left. Game time; main thread. TimerManager finds or adds it.
class TimerBehaviour : public engine::Component {
public:
    // With seconds 0 the countdown stays inactive and callback runs at once.
    void StartTimer(uint32_t seconds, std::function<void(uint32_t)> onTimer, std::function<void()> callback);
    // Starts again from the start of a second with the stored values; a countdown with no second
    // left stays inactive (it would otherwise count down from the largest unsigned value).
    void StartTimer();
    void StopTimer();

    uint32_t GetSeconds() const { return m_seconds; }
    // Milliseconds since the last whole second.
    float GetCurrentTime() const { return timeActive; }
    // GetCurrentTime with at least two integer digits and two decimals ("05.50").
    std::string GetCurrentTimeString() const;
    bool IsTimerRunning() const { return timerIsActive; }

    void Update() override;
    void OnDisable() override;

private:
    uint32_t m_seconds = 0;
    std::function<void(uint32_t)> m_onTimer;
    std::function<void()> m_callback;
    bool timerIsActive = false;
    float timeActive = 0.0f;
};

}  // namespace Lattice
