#pragma once

#include "battle/ai/AITask.h"

class CharacterEntity;

// The conditions with which player-side units share out the enemies near them (each enemy holds
// the one unit claiming it), and the enemies' random pick of a guard or the crystal.
namespace aitasks {

// Of the two nearest attackable enemies within range, claims a free one (or keeps its own); when
// both are claimed, takes over the farther one. Only enemies are claimed, and only the own claim
// is ever let go.
class HasMonsterInRange : public AITask {
public:
    engine::TaskStatus OnUpdate() override;
    engine::SharedFloat range;

protected:
    engine::TaskStatus Claim(bool isMoveTo);
};

// As HasMonsterInRange, with the reachability test.
class HasMonsterInMoveToRange : public HasMonsterInRange {
public:
    engine::TaskStatus OnUpdate() override;
};

// Picks a guard of a random slot or the crystal; with dontChange set the old target is dropped
// first, else a target is kept.
class GetBackTargetInRandom : public AITask {
public:
    engine::TaskStatus OnUpdate() override;
    // The walk over the bands of 20 from the draw r in [0, 99]: slots 0 to 3, then the living
    // crystal. It ends after the crystal's band: nothing found clears the target and fails.
    static bool ChooseByDraw(CharacterEntity &c, int r);
    engine::SharedBool dontChange;
};

} // namespace aitasks
