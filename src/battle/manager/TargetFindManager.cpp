/*
 * Finds the characters hit by an area and picks which of them count. Each finder checks its shape
 * record, works out the directions it needs and hands a test to the shared Find, which fetches the
 * candidates, filters them and keeps those whose value lies above a threshold. SelectTargets then
 * reduces the kept ones by the hit settings. The test depends on both shapes: the area's, fixed by
 * the finder, and the candidate's own, which may be a point, a circle or a rectangle. An empty
 * optional means a wrong record, no owner or nobody hit.
 */
#include "battle/manager/TargetFindManager.h"

#include <cmath>
#include <string>

#include "app/Main.h"
#include "battle/entity/CharacterEntity.h"
#include "battle/manager/AreaCheck.h"
#include "battle/manager/EntityManager.h"
#include "data/HalfHalfRectangleShape.h"
#include "data/HalfRectangleShape.h"
#include "data/HitAmountsInfo.h"
#include "data/RectangleShape.h"
#include "data/RoundShape.h"
#include "data/SectorShape.h"
#include "data/SocketID.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/runtime/Engine.h"

namespace {

constexpr float kPointInRoundThreshold = -0.1f;

// One candidate as the finders see it.
struct Candidate {
    // Both pointers are borrowed from the entity, so a candidate is good only during the test it
    // is built for.
    CharacterEntity *character = nullptr;
    engine::Vector3 point;
    const BaseShapeInfo *shape = nullptr;
};

// A forward x of exactly 0 counts as not flipped.
bool IsFlipped(const BaseEntity &entity) {
    return entity.GetForward().x < 0.0f;
}

// Width and length of any of the three rectangle records; false for another record.
bool RectangleMeasures(const BaseShapeInfo &shape, float &width, float &length) {
    // Each cast yields null for a different record type, so the first match supplies the numbers.
    // Without a match, width and length keep the caller's values.
    if (auto *r = dynamic_cast<const RectangleShape *>(&shape)) {
        width = r->width, length = r->length;
        return true;
    }
    if (auto *r = dynamic_cast<const HalfRectangleShape *>(&shape)) {
        width = r->width, length = r->length;
        return true;
    }
    if (auto *r = dynamic_cast<const HalfHalfRectangleShape *>(&shape)) {
        width = r->width, length = r->length;
        return true;
    }
    return false;
}

// Candidates, filters, test and threshold shared by the five finders. test returns the value and
// sets the threshold, or returns nothing to skip the candidate.
template <class Test>
std::optional<TargetFindManager::CharacterList> Find(CharacterEntity *owner, bool isEnemy, bool logMissingShape,
                                                     const HitAmountsInfo &hitAmountsInfo, Test &&test) {
    EntityManager *entities = Main::GetEntityManager();
    if (!owner || !entities)
        return std::nullopt;
    std::vector<TargetItem> kept;
    // The owner's fieldOfView goes into the query, so the area is tested only against what
    // GetTargets returns for it, not against everyone on the field.
    for (CharacterEntity *c : entities->GetTargets(owner, isEnemy, owner->fieldOfView)) {
        if (!c->gameObject()->activeInHierarchy() || !c->CanBeAttack())
            continue;
        // A character without a shape cannot be tested and is left out. Only the rectangle finders
        // ask for this to be logged.
        if (!c->shapeData) {
            if (logMissingShape)
                engine::Log::Error("targetShapeInfo is null : " + c->gameObject()->name());
            continue;
        }
        // The tested point is the bosom socket, not the character's root position.
        Candidate candidate{c, c->GetSocketPosition(SocketID::BosomSocket), c->shapeData.get()};
        float threshold = 0.0f;
        std::optional<float> value = test(candidate, threshold);
        // The comparison is strict: with the default threshold, a value of exactly 0 is a miss.
        if (value && *value > threshold)
            kept.push_back({c, *value});
    }
    // Nobody hit gives an empty optional. A list that is present can still be empty, when
    // SelectTargets is told to pick 0, so callers have to handle both.
    if (kept.empty())
        return std::nullopt;
    return TargetFindManager::SelectTargets(kept, hitAmountsInfo);
}

float CandidateRadius(const Candidate &c) {
    // The shape type and the record's class are separate things; if they disagree, the candidate
    // is treated as a circle of radius 0.
    auto *round = dynamic_cast<const RoundShape *>(c.shape);
    return round ? round->radius : 0.0f;
}

// The candidate's own rectangle (kind half_halfRectangle).
bool CandidateRectangle(const Candidate &c, float &width, float &length) {
    // Accepts one record class only, unlike RectangleMeasures, which takes all three for the
    // searching area.
    auto *rectangle = dynamic_cast<const HalfHalfRectangleShape *>(c.shape);
    if (!rectangle)
        return false;
    width = rectangle->width, length = rectangle->length;
    return true;
}

using Facing = TargetFindManager::Facing;

// A candidate's own rectangle faces with its holder's turn, else with its sprite's flip.
float CandidateYaw(const Candidate &c, Facing facing) {
    // The candidate's own y rotation takes the place of the angle argument; near 0 it gives way to
    // the flip, as in EntityYaw.
    return TargetFindManager::EntityYaw(*c.character, c.character->transform()->eulerAngles().y, facing);
}

// The three rectangle finders: point test by kind, round and rectangle candidates as given.
template <class PointTest>
std::optional<TargetFindManager::CharacterList>
FindInRectangleForm(const BaseShapeInfo &shapeInfo, CharacterEntity *owner, bool isEnemy, const engine::Vector3 &centre,
                    float angle, const HitAmountsInfo &hitAmountsInfo, bool testsShapes, PointTest &&pointTest) {
    float width = 0.0f, length = 0.0f;
    // The owner is checked here although Find checks it again, because the two yaws below already
    // read it.
    if (!owner || !RectangleMeasures(shapeInfo, width, length)) {
        engine::Log::Error("A rectangle search needs a rectangle record : " +
                           std::to_string(static_cast<int>(shapeInfo.aoeShapeType)));
        return std::nullopt;
    }
    // The point tests and the shape tests measure direction from different axes, so each gets its
    // own yaw. For angle 0 and an owner that is not flipped, these are 0 and 90; for angle 30,
    // both are 30.
    float yawFb = TargetFindManager::EntityYaw(*owner, angle, Facing::Fb);
    float yawFa = TargetFindManager::EntityYaw(*owner, angle, Facing::Fa);
    return Find(owner, isEnemy, true, hitAmountsInfo, [&](const Candidate &c, float &) -> std::optional<float> {
        switch (c.shape->aoeShapeType) {
        case ShapeType::position:
            return pointTest(c.point, centre, yawFb, width, length);
        case ShapeType::round:
            // With testsShapes off, as in FindTargetInRectangle, circles and rectangles are
            // skipped and only point candidates can be hit.
            if (!testsShapes)
                return std::nullopt;
            return AreaCheck::CheckRoundInRectangle(c.point, CandidateRadius(c), centre, yawFa, width, length);
        case ShapeType::half_halfRectangle: {
            float cw = 0.0f, cl = 0.0f;
            if (!testsShapes || !CandidateRectangle(c, cw, cl))
                return std::nullopt;
            float candidateYaw = CandidateYaw(c, Facing::Fa);
            // The candidate's rectangle comes first and the searching area second; the sector test
            // further down takes them the other way round.
            return AreaCheck::CheckRectangleInRectangle(c.point, candidateYaw, cw, cl, centre, yawFa, width, length);
        }
        default:
            return std::nullopt;
        }
    });
}

} // namespace

// Turns left or right into degrees: 0 or 180 for Fb, 90 or 270 for the other conventions.
float TargetFindManager::FacingYaw(Facing facing, bool flipped) {
    if (facing == Facing::Fb)
        return flipped ? 180.0f : 0.0f;
    return flipped ? 270.0f : 90.0f;
}

float TargetFindManager::EntityYaw(const BaseEntity &entity, float angle, Facing facing) {
    // A given angle wins over the flip, and 0 means none was given: 45 is returned as it is, while
    // 0.0005 falls below the limit and the flip decides. An angle of exactly 0 therefore cannot be
    // requested through this argument.
    if (std::abs(angle) > 1e-3f)
        return angle;
    return FacingYaw(facing, IsFlipped(entity));
}

std::optional<TargetFindManager::CharacterList>
TargetFindManager::FindTargetInRound(const BaseShapeInfo &shapeInfo, CharacterEntity *owner, bool isEnemy,
                                     const engine::Vector3 &position, const HitAmountsInfo &hitAmountsInfo) {
    auto *round = dynamic_cast<const RoundShape *>(&shapeInfo);
    if (!round) {
        engine::Log::Error("FindTargetInRound needs a round record : " +
                           std::to_string(static_cast<int>(shapeInfo.aoeShapeType)));
        return std::nullopt;
    }
    // No yaw of the owner is needed, as a circle is the same in every direction; a null owner is
    // left for Find to turn down.
    float radius = round->radius;
    return Find(owner, isEnemy, false, hitAmountsInfo,
                [&](const Candidate &c, float &threshold) -> std::optional<float> {
                    switch (c.shape->aoeShapeType) {
                    case ShapeType::position:
                        // Set for this case only. Circles and rectangles keep the 0 that Find
                        // starts each candidate with.
                        threshold = kPointInRoundThreshold;
                        return AreaCheck::CheckPositionInRound(c.point, position, radius);
                    case ShapeType::round:
                        return AreaCheck::CheckRoundInRound(c.point, CandidateRadius(c), position, radius);
                    case ShapeType::half_halfRectangle: {
                        float cw = 0.0f, cl = 0.0f;
                        if (!CandidateRectangle(c, cw, cl))
                            return std::nullopt;
                        float candidateYaw = CandidateYaw(c, Facing::Fa);
                        return AreaCheck::CheckRectangleInRound(c.point, candidateYaw, cw, cl, position, radius);
                    }
                    default:
                        return std::nullopt;
                    }
                });
}

std::optional<TargetFindManager::CharacterList>
TargetFindManager::FindTargetInHalfHalfRectangle(const BaseShapeInfo &shapeInfo, CharacterEntity *owner, bool isEnemy,
                                                 const engine::Vector3 &position, float angle,
                                                 const HitAmountsInfo &hitAmountsInfo) {
    // The finders for the three rectangle forms differ only in the point test and in whether
    // candidates with a shape of their own take part.
    return FindInRectangleForm(shapeInfo, owner, isEnemy, position, angle, hitAmountsInfo, true,
                               AreaCheck::CheckPositionInHalfHalfRectangle);
}

std::optional<TargetFindManager::CharacterList>
TargetFindManager::FindTargetInHalfRectangle(const BaseShapeInfo &shapeInfo, CharacterEntity *owner, bool isEnemy,
                                             const engine::Vector3 &position, float angle,
                                             const HitAmountsInfo &hitAmountsInfo) {
    return FindInRectangleForm(shapeInfo, owner, isEnemy, position, angle, hitAmountsInfo, true,
                               AreaCheck::CheckPositionInHalfRectangle);
}

std::optional<TargetFindManager::CharacterList>
TargetFindManager::FindTargetInRectangle(const BaseShapeInfo &shapeInfo, CharacterEntity *owner, bool isEnemy,
                                         const engine::Vector3 &position, float angle,
                                         const HitAmountsInfo &hitAmountsInfo) {
    return FindInRectangleForm(shapeInfo, owner, isEnemy, position, angle, hitAmountsInfo, false,
                               AreaCheck::CheckPositionInRectangle);
}

std::optional<TargetFindManager::CharacterList>
TargetFindManager::FindTargetInSector(const BaseShapeInfo &shapeInfo, CharacterEntity *owner, bool isEnemy,
                                      const engine::Vector3 &position, float angle,
                                      const HitAmountsInfo &hitAmountsInfo) {
    auto *sector = dynamic_cast<const SectorShape *>(&shapeInfo);
    // As with the rectangles, the owner must be checked before EntityYaw reads its facing.
    if (!sector || !owner) {
        engine::Log::Error("FindTargetInSector needs a sector record : " +
                           std::to_string(static_cast<int>(shapeInfo.aoeShapeType)));
        return std::nullopt;
    }
    float halfAngle = sector->halfAngle, radius = sector->radius;
    // FacingYaw treats Fxz and Fa alike, so both values are equal here: 90, or 270 when flipped,
    // for angle 0.
    float yawFxz = EntityYaw(*owner, angle, Facing::Fxz);
    float yawFa = EntityYaw(*owner, angle, Facing::Fa);
    return Find(owner, isEnemy, false, hitAmountsInfo, [&](const Candidate &c, float &) -> std::optional<float> {
        switch (c.shape->aoeShapeType) {
        case ShapeType::position:
            return AreaCheck::CheckPositionInSector(c.point, position, yawFxz, halfAngle, radius);
        case ShapeType::round:
            return AreaCheck::CheckRoundInSector(c.point, CandidateRadius(c), position, yawFa, halfAngle, radius);
        case ShapeType::half_halfRectangle: {
            float cw = 0.0f, cl = 0.0f;
            if (!CandidateRectangle(c, cw, cl))
                return std::nullopt;
            // Taken in the Fb convention, whereas the circle and rectangle searches use Fa for the
            // same candidate; an unturned, unflipped one gets 0 here and 90 there.
            float candidateYaw = CandidateYaw(c, Facing::Fb);
            return AreaCheck::CheckRectangleInSector(position, yawFxz, halfAngle, radius, c.point, candidateYaw, cw,
                                                     cl);
        }
        default:
            return std::nullopt;
        }
    });
}

// Three ways to choose: nearest leaves the choice to EntityManager, all takes everyone in the
// order found and ignores numbers, and any other type draws at random.
TargetFindManager::CharacterList TargetFindManager::SelectTargets(std::vector<TargetItem> &targets,
                                                                  const HitAmountsInfo &hitAmountsInfo) {
    if (hitAmountsInfo.attackAmountsType == AttackAmountsType::nearest)
        return EntityManager::GetNearestTargets(targets, hitAmountsInfo.numbers);
    CharacterList out;
    if (hitAmountsInfo.attackAmountsType == AttackAmountsType::all) {
        for (const TargetItem &item : targets)
            out.push_back(item.target);
        return out;
    }
    // Drawing removes entries, so it works on a copy and leaves the caller's list whole.
    std::vector<TargetItem> pool = targets;
    engine::Random &random = engine::Engine::Current().random();
    // Stops at the wanted number or when the pool is empty: 3 wanted from 2 candidates gives both,
    // and 0 or less gives an empty list.
    for (int i = 0; i < hitAmountsInfo.numbers && !pool.empty(); ++i) {
        int index = random.Range(0, static_cast<int>(pool.size()));
        out.push_back(pool[index].target);
        // Removing the drawn entry keeps it from being drawn twice, and the next range shrinks
        // with the pool.
        pool.erase(pool.begin() + index);
    }
    return out;
}
