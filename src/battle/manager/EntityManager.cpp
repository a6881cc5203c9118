/*
 * Registers the battle's entities, keeps their drawing order and answers searches for targets. An
 * entity gets its holder from CreateHolder, enters through AddEntity and leaves through
 * RemoveEntity; entityDic finds it by id, while _entitys holds the same handles in an order that
 * SortDepth rewrites on a timer. Searches take their candidates from the team managers and the
 * player, filter them by square, circle and state, then rank them by a key in TargetItem. Ranking
 * is a partial selection, so a result holds the right targets but not in sorted order.
 */
#include "battle/manager/EntityManager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/Main.h"
#include "battle/entity/CharacterEntity.h"
#include "battle/manager/EnemyTeamManager.h"
#include "battle/manager/SelfTeamManager.h"
#include "battle/manager/depthOrder.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Engine.h"

namespace {

// The starting bound of the depth sort: an entry at this height or above never counts.
constexpr float kSortBound = 1000.0f;
// Starting best of GetMinAngleTarget: a difference has to be below this to be chosen.
constexpr float kAngleBound = 1000.0f;

// Tests a square of side 2 * radius, border excluded and z ignored. With radius 5, an offset of
// (4, 4) passes although its squared distance 32 exceeds 25, so callers that want a circle test
// the distance as well.
bool InSquare(const engine::Vector3 &center, const engine::Vector3 &point, float radius) {
    return std::abs(point.x - center.x) < radius && std::abs(point.y - center.y) < radius;
}

// Accepts null, which lets the searches filter a caller's list without a separate check.
bool IsActive(const CharacterEntity *c) {
    return c && c->gameObject()->activeInHierarchy();
}

// The yaw of an entity: its body's rotation about the vertical axis, else its holder's.
float Yaw(const BaseEntity &entity) {
    if (engine::GameObject *body = entity.go.Get())
        return body->transform()->eulerAngles().y;
    return entity.transform()->eulerAngles().y;
}

// Takes the part after the last slash: "a/b/wolf" gives "wolf", a path without a slash is used
// whole, and "a/" leaves nothing and falls back to "Entity".
std::string HolderNameFor(const EntityModel &model) {
    size_t slash = model.path.find_last_of('/');
    std::string tail = slash == std::string::npos ? model.path : model.path.substr(slash + 1);
    return tail.empty() ? std::string("Entity") : tail;
}

} // namespace

EntityManager::EntityManager(engine::Engine &engine) : _engine(engine) {}

// Steps past ids already registered: with _currentID at 7 and ids 8 and 9 in _idList it returns
// 10. RemoveEntity leaves _idList alone, so the id of a removed entity is not handed out again.
int64_t EntityManager::CreateID() {
    do {
        ++_currentID;
    } while (_idList.count(_currentID) != 0);
    return _currentID;
}

engine::GameObject *EntityManager::CreateHolder(const EntityModel *model) {
    if (!model) {
        engine::Log::Error("OnSpawn without a model");
        return nullptr;
    }
    if (entityDic.count(model->id)) {
        // A second entity under the id would remove the first one's holder when it is cleared.
        engine::Log::Error("entityDic already contains id : " + std::to_string(model->id) + "  path : " + model->path);
        return nullptr;
    }
    // The holder is not registered yet; that happens when AddEntity is called with the entity.
    return _engine.scene().CreateObject(HolderNameFor(*model));
}

bool EntityManager::AddEntity(int64_t id, BaseEntity *entity) {
    // Recorded even when the entity is refused below: the id is taken either way, and CreateID
    // must step over it.
    _idList.insert(id);
    if (entityDic.count(id)) {
        engine::Log::Error("entityDic already contains id : " + std::to_string(id));
        return false;
    }
    // The two containers are filled together and emptied together; a handle in one alone would be
    // found by id but missed by sweeps and sorting, or the reverse.
    entityDic.emplace(id, engine::Handle<BaseEntity>(entity));
    _entitys.emplace_back(entity);
    return true;
}

void EntityManager::RemoveEntity(int64_t id) {
    auto it = entityDic.find(id);
    if (it == entityDic.end()) {
        engine::Log::Error("entityDic doesnt contains id : " + std::to_string(id));
        return;
    }
    // Copied out first, because erasing the entry invalidates the iterator and the handle is still
    // needed to clean _entitys and reach the holder.
    engine::Handle<BaseEntity> handle = it->second;
    // Dropped also when the entity was destroyed elsewhere, so no entry outlives its object.
    entityDic.erase(it);
    _entitys.erase(std::remove(_entitys.begin(), _entitys.end(), handle), _entitys.end());
    // A holder already being destroyed (with its parent) goes at the end of the frame anyway.
    if (BaseEntity *entity = handle.Get(); entity && !entity->gameObject()->isDestroying()) {
        engine::GameObject *holder = entity->gameObject();
        // Destruction waits for the end of the frame, so the holder is switched off now; otherwise
        // it would stay visible and pass IsActive until then.
        holder->SetActive(false);
        _engine.scene().Destroy(holder);
    }
}

void EntityManager::OnLeaveScene() {
    // Walks from the back and pulls the index in when the list shrinks. With 10 entries, if the
    // exit of index 9 removes four, the step gives 8 and the clamp 5; if the list is empty, the
    // clamp gives -1 and the loop ends.
    for (int i = static_cast<int>(_entitys.size()) - 1; i >= 0; --i) {
        // Each exit removes its entity and may remove others.
        if (i >= static_cast<int>(_entitys.size()))
            i = static_cast<int>(_entitys.size()) - 1;
        if (i < 0)
            break;
        if (BaseEntity *entity = _entitys[i].Get())
            entity->OnLeaveScene();
    }
    for (const auto &handle : _entitys) {
        BaseEntity *entity = handle.Get();
        if (!entity || entity->gameObject()->isDestroying())
            continue;
        engine::Log::Error("entity stayed after the scene exit : " + entity->gameObject()->name() +
                           "  id : " + std::to_string(entity->id()));
        // Goes straight to the scene instead of through RemoveEntity, which would erase from
        // _entitys while this loop iterates over it.
        _engine.scene().Destroy(entity->gameObject());
    }
    _entitys.clear();
    entityDic.clear();
    // Frees the ids for AddEntity, but _currentID is not reset, so CreateID goes on counting from
    // where it was.
    _idList.clear();
    if (SelfTeamManager *team = Main::GetSelfTeamManager())
        team->Clear();
}

void EntityManager::OnUpdate(float deltaTime) {
    _tick += deltaTime;
    if (_tick > interval) {
        // Reset to zero rather than reduced by interval, so a long frame causes one sort and its
        // surplus time is dropped.
        _tick = 0.0f;
        SortDepth();
    }
}

void EntityManager::SortDepth() {
    const int count = static_cast<int>(_entitys.size());
    // Each height read once; the order is the plain selection sort's, without its n^2 reads.
    std::vector<float> heights(_entitys.size(), kSortBound);
    for (size_t i = 0; i < _entitys.size(); ++i)
        if (BaseEntity *entity = _entitys[i].Get())
            heights[i] = entity->GetPosition().y;
    // Handles without an entity keep the bound as height. They still need a place in the order,
    // because the loop below reads _entitys up to the count taken before the sort.
    std::vector<size_t> order = SelectionOrder(heights, kSortBound);
    std::vector<engine::Handle<BaseEntity>> sorted;
    sorted.reserve(order.size());
    for (size_t index : order)
        sorted.push_back(_entitys[index]);
    _entitys = std::move(sorted);
    for (int i = 0; i < count; ++i) {
        BaseEntity *entity = _entitys[i].Get();
        if (!entity || !entity->sort)
            continue;
        engine::SpriteRenderer *main = entity->spriteRenderer.Get();
        // A negative sorting order opts a renderer out of the depth order; it is left untouched.
        if (!main || main->sortingOrder < 0)
            continue;
        if (entity->entityType != EntityType::Stage) {
            // Earlier entries get higher orders: with 10 entities, index 0 gets 14 and index 9
            // gets 5. The lowest value handed out is therefore 5.
            main->sortingOrder = count - i + 4;
            continue;
        }
        // Stage objects are lifted above the characters once and keep that order.
        if (main->sortingOrder != 0)
            continue;
        // Characters reach at most count + 4 in this pass, so count + 100 lies above them.
        main->sortingOrder = count + 100;
        for (const auto &handle : entity->spriteRendererList)
            if (engine::SpriteRenderer *renderer = handle.Get(); renderer && renderer->sortingOrder >= 0)
                renderer->sortingOrder = count + 100;
    }
}

// Treats the given entity apart from the others: it is made large or small, while the action runs
// on the rest. With a null entity the action runs on all that pass the name test. The walk uses a
// copy of the handles, so an action may add or remove entities.
template <class F> void EntityManager::Sweep(BaseEntity *entity, F &&action, bool large) {
    std::vector<engine::Handle<BaseEntity>> walk = _entitys;
    for (const auto &handle : walk) {
        BaseEntity *other = handle.Get();
        // Matches the text anywhere in the holder's name; such objects get neither the action nor
        // the size change.
        if (!other || other->gameObject()->name().find("shoudong_effect") != std::string::npos)
            continue;
        if (other == entity) {
            if (large)
                other->SetLarge();
            else
                other->SetSmall();
        } else {
            action(*other);
        }
    }
}

void EntityManager::SetDarkWithoutEntity(BaseEntity *entity) {
    Sweep(
        entity, [](BaseEntity &e) { e.SetDark(); }, true);
}

// Undoes SetDarkWithoutEntity when given the same entity, since the size is set back just on the
// one passed.
void EntityManager::SetBrightWithoutEntity(BaseEntity *entity) {
    Sweep(
        entity, [](BaseEntity &e) { e.SetBright(); }, false);
}

// No record is kept of who was stopped. An entity registered after this sweep is not stopped by
// it, and StartOthersAnimationWithoutEntity acts on whoever is listed at its own call.
void EntityManager::StopOthersAnimationWithoutEntity(BaseEntity *entity, FreezeReason reason) {
    Sweep(
        entity, [reason](BaseEntity &e) { e.StopAnimation(reason); }, true);
}

void EntityManager::StartOthersAnimationWithoutEntity(BaseEntity *entity, FreezeReason reason) {
    Sweep(
        entity, [reason](BaseEntity &e) { e.StartAnimation(reason); }, false);
}

// Null means either an unknown id or an entry whose entity is gone; callers cannot tell the two
// apart.
BaseEntity *EntityManager::Find(int64_t id) const {
    auto it = entityDic.find(id);
    return it == entityDic.end() ? nullptr : it->second.Get();
}

// A snapshot in the current depth order. The pointers are raw, so they should not be kept beyond
// the moment of use.
std::vector<BaseEntity *> EntityManager::Entities() const {
    std::vector<BaseEntity *> out;
    for (const auto &handle : _entitys)
        if (BaseEntity *entity = handle.Get())
            out.push_back(entity);
    return out;
}

// Collects the player and the team. The player is left out at zero hp or below, while team members
// are added without a health test and left to the caller's CanBeAttack or CanMoveTo. The flag
// decides whether the player leads or closes the list, which matters where the first of equal
// candidates wins.
EntityManager::CharacterList EntityManager::OwnSide(bool heroFirst) const {
    CharacterList out;
    CharacterEntity *hero = playerEntity.Get();
    bool heroCounts = hero && hero->fightData.hp > 0;
    if (heroFirst && heroCounts)
        out.push_back(hero);
    if (SelfTeamManager *team = Main::GetSelfTeamManager())
        for (const auto &handle : team->teamList)
            if (CharacterEntity *member = handle.Get())
                out.push_back(member);
    if (!heroFirst && heroCounts)
        out.push_back(hero);
    return out;
}

// Here isEnemy names the side that is returned: true gives the enemies, false the player and the
// team with the player in front.
EntityManager::CharacterList EntityManager::GetTargets(bool isEnemy) {
    CharacterList side;
    if (isEnemy) {
        if (EnemyTeamManager *enemies = Main::GetEnemyTeamManager())
            for (const auto &handle : enemies->enemyList)
                if (CharacterEntity *enemy = handle.Get())
                    side.push_back(enemy);
    } else {
        side = OwnSide(true);
    }
    CharacterList out;
    for (CharacterEntity *c : side)
        if (c->CanBeAttack())
            out.push_back(c);
    return out;
}

// The owner supplies just the centre; isEnemy picks the side searched, whichever side the owner is
// on. Being in the square is enough, no circle is tested, and the player comes last.
EntityManager::CharacterList EntityManager::GetTargets(BaseEntity *owner, bool isEnemy, float radius) {
    CharacterList out;
    if (!owner)
        return out;
    CharacterList side;
    if (isEnemy) {
        if (EnemyTeamManager *enemies = Main::GetEnemyTeamManager())
            for (const auto &handle : enemies->enemyList)
                if (CharacterEntity *enemy = handle.Get())
                    side.push_back(enemy);
    } else {
        side = OwnSide(false);
    }
    engine::Vector3 center = owner->GetPosition();
    for (CharacterEntity *c : side)
        if (c->CanBeAttack() && InSquare(center, c->GetPosition(), radius))
            out.push_back(c);
    return out;
}

// The shared walk behind the searches that start from an entity. It hands over the position it has
// already read, so a visitor can measure the distance without asking again. The enemy list is
// walked in place, so visit must not add or remove enemies.
template <class F>
void EntityManager::VisitTargets(BaseEntity &owner, const engine::Vector3 &center, float radius, bool isMoveTo,
                                 F &&visit) {
    // The box first: it is the cheaper test and both must hold. Each position is read once.
    auto consider = [&](CharacterEntity *c) {
        engine::Vector3 position = c->GetPosition();
        if (InSquare(center, position, radius) && (isMoveTo ? c->CanMoveTo() : c->CanBeAttack()))
            visit(c, position);
    };
    // The side follows from the owner: one that is not an enemy searches the enemies, and an enemy
    // searches the player and the team.
    if (!owner.isEnemy) {
        if (EnemyTeamManager *enemies = Main::GetEnemyTeamManager())
            for (const auto &handle : enemies->enemyList)
                if (CharacterEntity *enemy = handle.Get())
                    consider(enemy);
        return;
    }
    for (CharacterEntity *c : OwnSide(false))
        consider(c);
}

// Returns everything in the square, corners included. Callers that mean a circular range measure
// the distance themselves.
EntityManager::CharacterList EntityManager::GetTargets(BaseEntity *owner, float radius, bool isMoveTo) {
    CharacterList out;
    if (!owner)
        return out;
    VisitTargets(*owner, owner->GetPosition(), radius, isMoveTo,
                 [&](CharacterEntity *c, const engine::Vector3 &) { out.push_back(c); });
    return out;
}

// No value means no entity or nobody in range. A number of zero or less with targets in range
// gives an empty list instead, so callers should test for both.
std::optional<EntityManager::CharacterList> EntityManager::GetNearestTargets(BaseEntity *entity, float fieldOfView,
                                                                             int number, bool isMoveTo) {
    // The targets in the square, then those active and inside the circle, in the same order.
    if (!entity)
        return std::nullopt;
    engine::Vector3 center = entity->GetPosition();
    std::vector<TargetItem> items;
    VisitTargets(*entity, center, fieldOfView, isMoveTo, [&](CharacterEntity *c, const engine::Vector3 &position) {
        if (!IsActive(c))
            return;
        // Squared lengths are compared to spare the root. With a fieldOfView of 5, an offset of
        // (3, 4, 0) gives 25, which is not below 25, so a target exactly on the border is out.
        float distance = (position - center).SqrMagnitude();
        if (distance < fieldOfView * fieldOfView)
            items.push_back({c, distance});
    });
    if (items.empty())
        return std::nullopt;
    return GetNearestTargets(items, number);
}

// Ranks the list the caller passes instead of gathering one, so the side and the first selection
// are up to the caller; null entries are skipped.
CharacterEntity *EntityManager::GetNearestTarget(const engine::Vector3 &position, float fieldOfView,
                                                 const CharacterList &targetList) {
    std::vector<TargetItem> items;
    for (CharacterEntity *c : targetList) {
        if (!IsActive(c) || !c->CanBeAttack())
            continue;
        float distance = (c->GetPosition() - position).SqrMagnitude();
        if (distance < fieldOfView * fieldOfView)
            items.push_back({c, distance});
    }
    if (items.empty())
        return nullptr;
    // Selecting one item brings the smallest distance to index 0; no full sort is needed.
    CharacterList nearest = GetNearestTargets(items, 1);
    return nearest.empty() ? nullptr : nearest.front();
}

CharacterEntity *EntityManager::GetMinAngleTarget(const engine::Vector3 &position, float fieldOfView, float forword,
                                                  const CharacterList &targetList) {
    float best = kAngleBound;
    CharacterEntity *chosen = nullptr;
    for (CharacterEntity *c : targetList) {
        if (!IsActive(c) || !c->CanBeAttack())
            continue;
        // A target exactly on the circle counts here, unlike in GetNearestTarget, which asks for a
        // distance strictly below the radius.
        if ((c->GetPosition() - position).SqrMagnitude() > fieldOfView * fieldOfView)
            continue;
        float d = std::abs(forword - Yaw(*c));
        // Strictly smaller, so among equal differences the first in targetList wins.
        if (d < best) {
            best = d;
            chosen = c;
        }
    }
    return chosen;
}

std::optional<EntityManager::CharacterList> EntityManager::GetMinAngleTargets(BaseEntity *entity, float fieldOfView,
                                                                              int number) {
    CharacterList candidates = GetTargets(entity, fieldOfView, false);
    // Also covers a null entity, for which GetTargets returns an empty list; the dereference below
    // relies on this.
    if (candidates.empty())
        return std::nullopt;
    float own = Yaw(*entity);
    // The distance field carries an angle here; the selection compares the number without caring
    // what it measures.
    std::vector<TargetItem> items;
    for (CharacterEntity *c : candidates) {
        if (!IsActive(c) || !c->CanBeAttack())
            continue;
        // Kept as designed: negative differences stay negative and rank first.
        float a = own - Yaw(*c);
        // Folds differences between 180 and 360 to the short way round: own yaw 350 and target yaw
        // 10 give 340, stored as 20. With the two swapped, -340 is stored as it is and ranks ahead
        // of 20.
        items.push_back({c, a > 180.0f && a < 360.0f ? 360.0f - a : a});
    }
    if (items.empty())
        return std::nullopt;
    return GetNearestTargets(items, number);
}

// Draws without repetition, because a chosen candidate is erased before the next draw. Three
// candidates and a number of 5 return all three; no entity or no candidates gives an empty list.
EntityManager::CharacterList EntityManager::GetRandomTargets(BaseEntity *entity, float fieldOfView, int number) {
    CharacterList candidates = GetTargets(entity, fieldOfView, false);
    CharacterList out;
    for (int i = 0; i < number && !candidates.empty(); ++i) {
        // The upper bound has to be exclusive, since the result is used directly as an index.
        int index = _engine.random().Range(0, static_cast<int>(candidates.size()));
        out.push_back(candidates[index]);
        candidates.erase(candidates.begin() + index);
    }
    return out;
}

std::optional<EntityManager::CharacterList> EntityManager::GetFarestTargets(BaseEntity *entity, float fieldOfView,
                                                                            int number) {
    CharacterList candidates = GetTargets(entity, fieldOfView, false);
    if (candidates.empty())
        return std::nullopt;
    engine::Vector3 center = entity->GetPosition();
    std::vector<TargetItem> items;
    for (CharacterEntity *c : candidates) {
        // Targets beyond this x are passed over however far they are from the entity, so the
        // result may hold fewer than number.
        if (!IsActive(c) || c->GetPosition().x > 8.8f)
            continue;
        float distance = (c->GetPosition() - center).SqrMagnitude();
        if (distance < fieldOfView * fieldOfView)
            items.push_back({c, distance});
    }
    if (items.empty())
        return std::nullopt;
    return GetFarestTargets(items, number);
}

// Moves items not above the pivot to its left and items not below it to its right, then returns
// the pivot's final index. Distances 5, 8, 2 take 5 as pivot: 2 moves to the front, 8 to the end,
// and 5 lands at index 1, giving 2, 5, 8. The range must hold at least one item, as the first is
// read at once.
int EntityManager::Partition(std::vector<TargetItem> &list, int start, int end) {
    TargetItem pivot = list[start];
    while (start < end) {
        while (start < end && pivot.distance <= list[end].distance)
            --end;
        list[start] = list[end];
        while (start < end && list[start].distance <= pivot.distance)
            ++start;
        list[end] = list[start];
    }
    list[start] = pivot;
    return start;
}

namespace {

// Quickselect until the partition point is the wanted index; the list is reordered in place.
void SelectAt(std::vector<TargetItem> &list, int wanted) {
    // The wanted index must lie inside the list. It stays between lo and hi throughout, and each
    // pass drops at least the partition point, so the loop ends at the latest when one item is
    // left.
    int lo = 0;
    int hi = static_cast<int>(list.size()) - 1;
    int p = EntityManager::Partition(list, lo, hi);
    while (p != wanted) {
        if (p > wanted)
            hi = p - 1;
        else
            lo = p + 1;
        p = EntityManager::Partition(list, lo, hi);
    }
}

} // namespace

// Reorders the caller's vector and returns the k items with the smallest key. They come in no
// sorted order, except that the last one has the largest key among them.
EntityManager::CharacterList EntityManager::GetNearestTargets(std::vector<TargetItem> &targetList, int k) {
    CharacterList out;
    if (targetList.empty() || k <= 0)
        return out;
    // With fewer items than k, all are returned in their existing order, which also keeps k - 1
    // from pointing past the end.
    if (static_cast<int>(targetList.size()) < k) {
        for (const TargetItem &item : targetList)
            out.push_back(item.target);
        return out;
    }
    SelectAt(targetList, k - 1);
    for (int i = 0; i < k; ++i)
        out.push_back(targetList[i].target);
    return out;
}

EntityManager::CharacterList EntityManager::GetFarestTargets(std::vector<TargetItem> &targetList, int k) {
    CharacterList out;
    if (targetList.empty() || k <= 0)
        return out;
    const int count = static_cast<int>(targetList.size());
    if (count < k) {
        for (const TargetItem &item : targetList)
            out.push_back(item.target);
        return out;
    }
    // Puts the k largest keys at the back: with 5 items and k = 2 the wanted index is 3, so
    // indices 3 and 4 hold the two farthest.
    SelectAt(targetList, count - k);
    // Read from the back, so the item at the partition point, the least far of those chosen, comes
    // last; the ones before it are not sorted.
    for (int i = count - 1; i >= count - k; --i)
        out.push_back(targetList[i].target);
    return out;
}
