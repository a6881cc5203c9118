#pragma once

#include <optional>
#include <vector>

#include "battle/manager/TargetItem.h"
#include "engine/core/Vector3.h"

class BaseEntity;
class BaseShapeInfo;
class CharacterEntity;
class HitAmountsInfo;

// The halo searches: the characters of one side whose own hit shape meets an area of a given
// shape around a centre, chosen by a hit-count rule. The halo buffs ask for all of them every
// interval. Each finder returns nothing (not an empty list) when no candidate qualifies. All
// static; main thread only.
//
// Candidates are measured at their bosom socket in the battlefield plane (x-y). An unturned
// holder (angle 0, as characters are: they face by flipping their sprite) gets the yaw that
// points the test's facing along +x, or -x when the holder's sprite is flipped: 0/180 for the
// point-in-rectangle tests, 90/270 for the sector and the round and corner tests. A non-zero
// angle is used as given.
class TargetFindManager {
public:
    using CharacterList = std::vector<CharacterEntity *>;

    // How a test turns a yaw into a facing (see AreaCheck).
    enum class Facing { Fxz, Fa, Fb };

    static std::optional<CharacterList> FindTargetInRound(const BaseShapeInfo &shapeInfo, CharacterEntity *owner,
                                                          bool isEnemy, const engine::Vector3 &position,
                                                          const HitAmountsInfo &hitAmountsInfo);
    static std::optional<CharacterList> FindTargetInHalfHalfRectangle(const BaseShapeInfo &shapeInfo,
                                                                      CharacterEntity *owner, bool isEnemy,
                                                                      const engine::Vector3 &position, float angle,
                                                                      const HitAmountsInfo &hitAmountsInfo);
    static std::optional<CharacterList> FindTargetInHalfRectangle(const BaseShapeInfo &shapeInfo,
                                                                  CharacterEntity *owner, bool isEnemy,
                                                                  const engine::Vector3 &position, float angle,
                                                                  const HitAmountsInfo &hitAmountsInfo);
    static std::optional<CharacterList> FindTargetInRectangle(const BaseShapeInfo &shapeInfo, CharacterEntity *owner,
                                                              bool isEnemy, const engine::Vector3 &position,
                                                              float angle, const HitAmountsInfo &hitAmountsInfo);
    static std::optional<CharacterList> FindTargetInSector(const BaseShapeInfo &shapeInfo, CharacterEntity *owner,
                                                           bool isEnemy, const engine::Vector3 &position, float angle,
                                                           const HitAmountsInfo &hitAmountsInfo);
    // nearest: the numbers smallest values; all: every one in kept order; any other rule: numbers
    // random draws without repeats. The items may be reordered.
    static CharacterList SelectTargets(std::vector<TargetItem> &targets, const HitAmountsInfo &hitAmountsInfo);

    // The yaw whose facing points along +x, or -x when flipped.
    static float FacingYaw(Facing facing, bool flipped);
    // The yaw an entity's area or shape faces with: angle (its turn about the vertical axis) when
    // it is not 0, else the yaw of its facing (its sprite's flip).
    static float EntityYaw(const BaseEntity &entity, float angle, Facing facing);
};
