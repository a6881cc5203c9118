#pragma once

#include <utility>
#include <vector>

#include "engine/core/Handle.h"

class CharacterEntity;

// The spotlights of special skills that are on, each with its caster. A skill darkens (or freezes)
// everyone else in one timeline slot and undoes it in a later one; a skill stopped between the two
// never fires the undo, so the caster's stop (by any path, the skill controller's included),
// death and clear end its spotlight here instead.
class Spotlight {
public:
    enum class Kind { Dark, StopOthers };

    // The sweep of the kind over everyone but the caster, which grows; recorded until undone.
    static void Begin(CharacterEntity &caster, Kind kind);
    // The undo sweep (also when nothing was recorded, as the undo events always did).
    static void End(CharacterEntity &caster, Kind kind);
    // Undoes every spotlight this caster still holds on.
    static void EndAll(CharacterEntity &caster);
    static bool IsOn(const CharacterEntity &caster, Kind kind);
    // Forgets every record without undoing (the scene exit).
    static void Forget();

private:
    static inline std::vector<std::pair<engine::Handle<CharacterEntity>, Kind>> _running;
};
