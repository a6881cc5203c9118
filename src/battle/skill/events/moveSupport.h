#pragma once

#include "engine/core/Vector3.h"

class CharacterEntity;

// Steps the movement events share: placing the caster's body with a facing, and taking a caster
// out of play (AI, per-frame update and animation stopped) and back.
namespace moveevents {

void PlaceBody(CharacterEntity &caster, const engine::Vector3 &at, bool mirrored);
// Stops the caster's AI, update and animation; returns the animation speed to give back.
float Suspend(CharacterEntity &caster);
// Gives the update and the animation speed back, and the AI while the caster lives.
void Resume(CharacterEntity &caster, float animationSpeed);

} // namespace moveevents
