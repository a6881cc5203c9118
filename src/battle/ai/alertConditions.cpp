/*
 * Searches for a target, stores it in the character's target and reports success when one was
 * found. The conditions pass a player-side owner to PlayerSideSearch, while enemies use
 * EnemySearch or a simpler range test. EnemySearch limits how many attackers gather on one
 * defender: Join links both ways, through the attacker's target and the defender's attractList,
 * and LeaveTarget undoes both. The list and the target must change together, or a defender keeps a
 * slot for an enemy that has left.
 */
#include "battle/ai/alertConditions.h"

#include <algorithm>
#include <cmath>

#include "app/Main.h"
#include "battle/ai/aiQueries.h"
#include "battle/entity/CharacterEntity.h"
#include "battle/manager/MyGameManager.h"
#include "battle/manager/SelfTeamManager.h"

namespace aitasks {

namespace attraction {

namespace {

// Compared with squared distances, so it equals 1000 units: an opponent that far away is not
// chosen even under a larger alertRange.
constexpr float kBestStart = 1000000.0f;
// Replaces alertRange for the back line and the crystal, so an enemy reaches for them only within
// 6 units, a squared distance below 36.
constexpr float kBackLineRange = 6.0f;

// Alive and within range; the enemy then faces the other.
bool InRange(CharacterEntity &c, CharacterEntity &other, float range) {
    // The limit itself is outside: with range 3, a distance of exactly 3 gives 9 >= 9 and fails.
    if (other.fightData.hp <= 0 || aiqueries::SqrDistance(c, other) >= range * range)
        return false;
    aiqueries::Face(c, other);
    return true;
}

bool Lists(const CharacterEntity &defender, const CharacterEntity &c) {
    const auto &list = defender.attractList;
    return std::find(list.begin(), list.end(), &c) != list.end();
}

void Join(CharacterEntity &c, CharacterEntity &defender) {
    defender.attractList.emplace_back(&c);
    c.target = &defender;
}

void RemoveFrom(CharacterEntity &defender, const CharacterEntity &c) {
    std::erase_if(defender.attractList, [&](const engine::Handle<CharacterEntity> &h) { return h == &c; });
}

} // namespace

int LiveAttractCount(CharacterEntity &defender) {
    // Handles that no longer resolve are dropped before counting, so a destroyed attacker does not
    // hold a slot. The call therefore changes the list and must not be made while walking it.
    std::erase_if(defender.attractList, [](const engine::Handle<CharacterEntity> &h) { return !h.Get(); });
    return static_cast<int>(defender.attractList.size());
}

void LeaveTarget(CharacterEntity &c) {
    if (CharacterEntity *t = c.target.Get())
        RemoveFrom(*t, c);
    c.target = {};
}

bool PlayerSideSearch(CharacterEntity &c, float alertRange) {
    // An enemy target is kept while its handle resolves, without measuring the distance again; the
    // search below runs only when there is none.
    if (CharacterEntity *t = c.target.Get(); t && t->isEnemy)
        return true;
    float best = kBestStart;
    CharacterEntity *chosen = nullptr;
    EntityManager *entities = aiqueries::Entities();
    if (entities)
        for (CharacterEntity *t : entities->GetTargets(true)) {
            float d2 = aiqueries::SqrDistance(c, *t);
            // Both tests use squares. With alertRange 5, candidates at 4 and 3 units give 16 and
            // 9, so the second wins; one at 5 gives 25 and is out. On a tie the earlier candidate
            // stays.
            if (d2 < alertRange * alertRange && d2 < best) {
                best = d2;
                chosen = t;
            }
        }
    c.target = chosen;
    if (!chosen)
        return false;
    aiqueries::Face(c, *chosen);
    return true;
}

bool EnemySearch(CharacterEntity &c, float alertRange) {
    const int cap = MyGameManager::MAX_ATTRACT_NUMBER;
    if (CharacterEntity *t = c.target.Get()) {
        if (t->characterInfo.isFront && t->fightData.hp > 0) {
            // Shed by a walking defender: this evaluation ends without searching.
            if (!Lists(*t, c)) {
                c.target = {};
                return false;
            }
            if (InRange(c, *t, alertRange))
                return true;
        }
        // Reached when the target is not a living front-line defender in range. The slot is given
        // back before the new search, so a back-line target is chosen afresh at each evaluation
        // and a free front-line defender can take its place.
        RemoveFrom(*t, c);
    }
    c.target = {};
    SelfTeamManager *team = Main::GetSelfTeamManager();
    if (!team)
        return false;
    // Over copies: a join may not change what is walked, but a defender's list is changed.
    const std::vector<engine::Handle<CharacterEntity>> front = team->frontList;
    for (const auto &handle : front) {
        CharacterEntity *f = handle.Get();
        if (!f || !f->CanBeAttack() || !f->characterInfo.isFront)
            continue;
        if (f->state == StateType::MoveState) {
            // Range comes first, so an enemy too far away to join does not make the defender shed
            // the others.
            if (!InRange(c, *f, alertRange))
                continue;
            // A walking defender sheds its attackers.
            if (LiveAttractCount(*f) >= cap) {
                for (const auto &attacker : f->attractList)
                    if (CharacterEntity *e = attacker.Get())
                        e->target = {};
                f->attractList.clear();
            }
        } else if (LiveAttractCount(*f) >= cap || !InRange(c, *f, alertRange)) {
            continue;
        }
        Join(c, *f);
        return true;
    }
    const std::vector<engine::Handle<CharacterEntity>> back = team->backList;
    for (const auto &handle : back) {
        CharacterEntity *b = handle.Get();
        if (!b || !b->CanBeAttack() || b->characterInfo.isFront || LiveAttractCount(*b) >= cap ||
            !InRange(c, *b, kBackLineRange))
            continue;
        Join(c, *b);
        return true;
    }
    CharacterEntity *crystal = team->shuijingEntity.Get();
    if (crystal && InRange(c, *crystal, kBackLineRange)) {
        // The crystal is targeted without Join, so no attractList entry is made and the attacker
        // limit does not apply to it.
        c.target = crystal;
        return true;
    }
    c.target = {};
    return false;
}

} // namespace attraction

engine::TaskStatus HasTargetInRange::OnUpdate() {
    CharacterEntity *c = character();
    if (!c)
        return engine::TaskStatus::Failure;
    if (!c->isEnemy)
        return Result(attraction::PlayerSideSearch(*c, alertRange.Value()));
    EntityManager *entities = aiqueries::Entities();
    if (entities)
        for (CharacterEntity *t : entities->GetTargets(false)) {
            // The first candidate that passes is taken, not the nearest, so the order of
            // GetTargets decides. The target is set without Join.
            if (!t->CanBeAttack() || t->fightData.hp <= 0)
                continue;
            engine::Vector3 d = t->GetPosition() - c->GetPosition();
            bool inRange = false;
            if (isNotRound.Value()) {
                float length3 = d.Magnitude();
                // At zero distance the cosine is taken as 1, which avoids dividing by zero and
                // makes both extents 0.
                float cosTheta = length3 > 0.0f ? std::clamp(d.x / length3, -1.0f, 1.0f) : 1.0f;
                float sinTheta = std::sqrt(1.0f - cosTheta * cosTheta);
                // These are the distances across and along the x axis. For d = (3, 4, 0) the
                // cosine is 0.6 and the sine 0.8, so 4 must be below width and 3 below length. The
                // absolute value makes the area reach to both sides.
                inRange = length3 * sinTheta < width.Value() && length3 * std::abs(cosTheta) < length.Value();
            } else {
                float r = alertRange.Value();
                inRange = d.SqrMagnitude() < r * r;
                if (inRange)
                    aiqueries::Face(*c, *t);
            }
            if (inRange) {
                c->target = t;
                return engine::TaskStatus::Success;
            }
        }
    c->target = {};
    return engine::TaskStatus::Failure;
}

engine::TaskStatus IsShuijingInAlertRange::OnUpdate() {
    CharacterEntity *c = character();
    if (!c)
        return engine::TaskStatus::Failure;
    if (!c->isEnemy)
        return Result(attraction::PlayerSideSearch(*c, alertRange.Value()));
    SelfTeamManager *team = Main::GetSelfTeamManager();
    CharacterEntity *crystal = team ? team->shuijingEntity.Get() : nullptr;
    float r = alertRange.Value();
    // Measured with the condition's own alertRange, unlike the fixed back-line range EnemySearch
    // applies to the crystal.
    if (crystal && aiqueries::SqrDistance(*c, *crystal) < r * r) {
        c->target = crystal;
        return engine::TaskStatus::Success;
    }
    c->target = {};
    return engine::TaskStatus::Failure;
}

engine::TaskStatus IsTargetInAlertRange::OnUpdate() {
    CharacterEntity *c = character();
    if (!c)
        return engine::TaskStatus::Failure;
    if (!c->isEnemy)
        return Result(attraction::PlayerSideSearch(*c, alertRange.Value()));
    return Result(attraction::EnemySearch(*c, alertRange.Value()));
}

engine::TaskStatus IsTargetInAlertRangeByIntervel::OnUpdate() {
    CharacterEntity *c = character();
    if (!c)
        return engine::TaskStatus::Failure;
    // Time adds up only when the condition is evaluated. With intervel 2 the phase flips at the
    // first evaluation past 2 seconds, and the surplus is dropped by restarting from 0.
    _timer += deltaTime();
    if (_timer > intervel.Value()) {
        _switch = !_switch;
        _timer = 0.0f;
    }
    // The off phase holds only to the right of x = -6; at or beyond it the search goes on in both
    // phases. LeaveTarget also frees the slot in the defender's list, which clearing the target
    // alone would not.
    if (!_switch && c->GetPosition().x > -6.0f) {
        attraction::LeaveTarget(*c);
        return engine::TaskStatus::Failure;
    }
    if (!c->isEnemy)
        return Result(attraction::PlayerSideSearch(*c, alertRange.Value()));
    return Result(attraction::EnemySearch(*c, alertRange.Value()));
}

} // namespace aitasks
