#pragma once

#include <compare>
#include <cstdint>

// Why the battle is paused. The battle is paused while any reason holds, and each owner lifts
// only its own: the pause screen's resume leaves a boss story paused, and the end of one tutorial
// leaves another's pause alone.
struct PauseReason {
    enum class Kind : uint8_t { Story, Tutorial, PauseScreen, FocusLoss };

    static constexpr PauseReason Story() { return {Kind::Story, 0}; }
    // A battle tutorial, told apart by its step.
    static constexpr PauseReason Tutorial(int step) { return {Kind::Tutorial, step}; }
    static constexpr PauseReason PauseScreen() { return {Kind::PauseScreen, 0}; }
    static constexpr PauseReason FocusLoss() { return {Kind::FocusLoss, 0}; }

    auto operator<=>(const PauseReason &) const = default;

    Kind kind = Kind::Story;
    int32_t source = 0;
};
