#pragma once

// What a slot's switch to a career did: the career pickers charge only for a new guard or hero.
enum class SlotTurn {
    // The slot does not offer the career: nothing changed.
    NotOffered,
    // The slot's existing character of that career is switched back in.
    SwitchedBack,
    // A character of that career is being created.
    NewGuard,
};
