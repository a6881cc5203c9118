#pragma once

#include <compare>
#include <cstdint>

// Why an entity is frozen. An entity is frozen while it holds any reason, and each undo lifts
// only its own: a spotlight's release leaves a laser's victims frozen, and one laser's release
// leaves the victims of another; the battle pause freezes everything with a reason of its own, so
// a spotlight ending during a pause leaves the field frozen.
struct FreezeReason {
    enum class Kind : uint8_t { Spotlight, Laser, PostEffect, Pause };

    // The spotlight of a special skill and its plain freeze variant (one reason for both).
    static constexpr FreezeReason Spotlight() { return {Kind::Spotlight, 0}; }
    // A laser's pause on its victims, told apart by the laser's id.
    static constexpr FreezeReason Laser(int64_t laserId) { return {Kind::Laser, laserId}; }
    // A post effect's freeze of everyone but its caster, told apart by the caster's id.
    static constexpr FreezeReason PostEffect(int64_t casterId) { return {Kind::PostEffect, casterId}; }
    // The battle pause (a story, a tutorial, the pause screen, focus loss).
    static constexpr FreezeReason Pause() { return {Kind::Pause, 0}; }

    auto operator<=>(const FreezeReason &) const = default;

    Kind kind = Kind::Spotlight;
    int64_t source = 0;
};
