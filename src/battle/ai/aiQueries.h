#pragma once

#include <vector>

#include "battle/manager/EntityManager.h"

class CharacterEntity;

// What the behaviour-tree tasks ask of the battle: the opposing side, distances by holder
// position, facing, the frame time and the shared random source.
namespace aiqueries {

// The attackable opponents: the enemy list for a player-side character, the hero and the own
// team for an enemy.
EntityManager::CharacterList Opponents(const CharacterEntity &c);
float SqrDistance(const CharacterEntity &a, const CharacterEntity &b);
// The angle in degrees (0 to 180) between d and +x; 0 for a zero vector.
float AngleToX(const engine::Vector3 &d);
// Turns c toward other: its sprite is flipped when other lies left of it.
void Face(CharacterEntity &c, const CharacterEntity &other);
bool IsAlive(const CharacterEntity *c);
float DeltaTime();
// A float in [min, max] and an int in [min, maxExclusive) from the engine's seeded source.
float RandomRange(float min, float max);
int RandomRange(int min, int maxExclusive);
EntityManager *Entities();

} // namespace aiqueries
