#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <type_traits>
#include <unordered_set>
#include <vector>

#include "battle/entity/BaseEntity.h"
#include "battle/entity/EntityModel.h"
#include "battle/manager/TargetItem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector3.h"

class CharacterEntity;

namespace engine {
class Engine;
}

// The registry of every live battle object by 64-bit id, held by Main (Main::GetEntityManager).
// It issues ids that only grow, spawns entities of a requested kind, removes them, empties itself
// at the scene exit, re-sorts sprite depth every 0.2 s (Main's tick, second) and answers the
// target queries of skills, behaviour-tree tasks and the battlefield input. Main thread only.
// Query results are resolved pointers for immediate use: store them as handles.
class EntityManager {
public:
    using CharacterList = std::vector<CharacterEntity *>;
    static constexpr float interval = 0.2f;

    explicit EntityManager(engine::Engine &engine);

    // The next id not registered since the last scene exit; the first of a run is 1.
    int64_t CreateID();
    // A new holder at the origin with a T on it, registered under model->id, then the hook (kind
    // fields the load completion reads), then OnInit. The load may complete inside this call.
    // Null, with an error, for a missing model or an id already registered.
    template <class T> T *OnSpawn(std::shared_ptr<EntityModel> model, const std::function<void(T &)> &beforeInit = {});
    template <class T, class M>
    requires std::is_base_of_v<EntityModel, M> T *OnSpawn(M model, const std::function<void(T &)> &beforeInit = {}) {
        return OnSpawn<T>(std::shared_ptr<EntityModel>(std::make_shared<M>(std::move(model))), beforeInit);
    }
    // False (logged) when the id is registered already: the first entity keeps it.
    bool AddEntity(int64_t id, BaseEntity *entity);
    // Unregisters the id and destroys its holder; an unknown id is logged and changes nothing.
    void RemoveEntity(int64_t id);
    // Every entity's OnLeaveScene, last registered first; holders that stayed are destroyed;
    // then the registry and the own-team lists are emptied. Ids keep growing.
    void OnLeaveScene();
    void OnUpdate(float deltaTime);

    // Presentation sweeps over every entity but those named "shoudong_effect"; entity (may be
    // null) gets SetLarge / SetSmall, the others the action.
    void SetDarkWithoutEntity(BaseEntity *entity);
    void SetBrightWithoutEntity(BaseEntity *entity);
    // The animation freeze takes the spotlight's reason unless given another (the post effect's,
    // the battle pause's).
    void StopOthersAnimationWithoutEntity(BaseEntity *entity, FreezeReason reason = FreezeReason::Spotlight());
    void StartOthersAnimationWithoutEntity(BaseEntity *entity, FreezeReason reason = FreezeReason::Spotlight());

    // Target queries. Opponents of an enemy-side owner: the own team's teamList, then the hero
    // while its hit points are above 0; of a player-side owner: the enemy list. "In the square"
    // is |dx| < r and |dy| < r between GetPosition()s.
    CharacterList GetTargets(bool isEnemy);
    CharacterList GetTargets(BaseEntity *owner, bool isEnemy, float radius);
    CharacterList GetTargets(BaseEntity *owner, float radius, bool isMoveTo);
    std::optional<CharacterList> GetNearestTargets(BaseEntity *entity, float fieldOfView, int number, bool isMoveTo);
    CharacterEntity *GetNearestTarget(const engine::Vector3 &position, float fieldOfView,
                                      const CharacterList &targetList);
    CharacterEntity *GetMinAngleTarget(const engine::Vector3 &position, float fieldOfView, float forword,
                                       const CharacterList &targetList);
    std::optional<CharacterList> GetMinAngleTargets(BaseEntity *entity, float fieldOfView, int number);
    CharacterList GetRandomTargets(BaseEntity *entity, float fieldOfView, int number);
    std::optional<CharacterList> GetFarestTargets(BaseEntity *entity, float fieldOfView, int number);
    // k-selection by quickselect (pivot: the first of the range); the items are reordered in place.
    // The k smallest distances, the k-th smallest last; all in list order when there are fewer.
    static CharacterList GetNearestTargets(std::vector<TargetItem> &targetList, int k);
    // The k greatest distances, taken from the end of the partitioned list: the k-th greatest last.
    static CharacterList GetFarestTargets(std::vector<TargetItem> &targetList, int k);
    static int Partition(std::vector<TargetItem> &list, int start, int end);
    static bool IsTypeEqual(EntityType a, EntityType b) { return a == b; }

    // The registered entity of an id, or null.
    BaseEntity *Find(int64_t id) const;
    // Registered entities in their current (depth) order; gone ones are skipped.
    std::vector<BaseEntity *> Entities() const;
    size_t count() const { return _entitys.size(); }

    // The hero in play, set by the hero's load and cleared by its scene exit.
    engine::Handle<CharacterEntity> playerEntity;

private:
    // The holder of a new entity; null (logged) for a missing model or a registered id.
    engine::GameObject *CreateHolder(const EntityModel *model);
    template <class F> void Sweep(BaseEntity *entity, F &&action, bool large);
    void SortDepth();
    CharacterList OwnSide(bool heroFirst) const;
    // Calls visit(target, its position) for each opponent of owner in the square around center
    // that can be attacked (or moved to), in list order.
    template <class F>
    void VisitTargets(BaseEntity &owner, const engine::Vector3 &center, float radius, bool isMoveTo, F &&visit);

    engine::Engine &_engine;
    std::map<int64_t, engine::Handle<BaseEntity>> entityDic;
    int64_t _currentID = 0;
    // Every id registered since the last scene exit; a set, since a battle spawns thousands.
    std::unordered_set<int64_t> _idList;
    std::vector<engine::Handle<BaseEntity>> _entitys;
    float _tick = 0.0f;
};

template <class T>
T *EntityManager::OnSpawn(std::shared_ptr<EntityModel> model, const std::function<void(T &)> &beforeInit) {
    static_assert(std::is_base_of_v<BaseEntity, T>, "OnSpawn makes entities");
    engine::GameObject *holder = CreateHolder(model.get());
    if (!holder)
        return nullptr;
    T *entity = holder->AddComponent<T>();
    AddEntity(model->id, entity);
    if (beforeInit)
        beforeInit(*entity);
    entity->OnInit(std::move(model));
    return entity;
}
