#pragma once

#include "engine/core/Handle.h"

class CharacterEntity;

// What a talent hook hands its talent: the character concerned where the hook has one (the
// defender of a crit, the killer, the hit or dying character, the character being loaded);
// empty for the battle start.
struct TalentModel {
    engine::Handle<CharacterEntity> character;
};
