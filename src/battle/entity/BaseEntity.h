#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/entity/EntityModel.h"
#include "battle/entity/EntityType.h"
#include "battle/entity/FreezeReason.h"
#include "data/BaseShapeInfo.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Sequence.h"
#include "engine/core/Vector3.h"

namespace engine {
class Animator;
class AssetRequest;
class GameObject;
class SpriteRenderer;
class Template;
} // namespace engine

// Base of every battle entity: a component on a holder object of its own that loads a body from
// the model's asset path, places it and lives until it is cleared. Only EntityManager::OnSpawn
// creates entities. Call order: constructor, the spawn's before-init hook (kind fields), OnInit,
// LoadFinish (inside the spawn for a cached template with no delay, else on a later frame), the
// per-frame updates, then Clear (end of life) or OnLeaveScene (scene exit).
class BaseEntity : public engine::Component {
public:
    BaseEntity() = default;
    ~BaseEntity() override;

    // Lifecycle, virtual in this order; kinds override and call the base first.
    // Keeps the model and creates the body from the cached template, or starts loading it.
    virtual void OnInit(std::shared_ptr<EntityModel> model);
    // Activates and places the body, collects its renderers and animators, calls the callback.
    virtual void LoadFinish();
    // Empty here; characters join and leave their team lists.
    virtual void OnSpawn() {}
    virtual void OnDeSpawn() {}
    // End of life; the base releases the cache reference this entity took.
    virtual void Clear();
    // Scene exit; the base does what Clear does.
    virtual void OnLeaveScene();
    // The holder's world position (characters return a socket position).
    virtual engine::Vector3 GetAttackPosition() const;
    // Darken and freeze / restore and unfreeze.
    virtual void SetDark();
    virtual void SetBright();
    // (-1, 0, 0) when the main sprite is flipped, else (1, 0, 0).
    virtual engine::Vector3 GetForward() const;

    // Polls the asynchronous load; the start of every entity's per-frame update.
    void UpdateResourceRequest();
    // Where this entity is: the body's world position, or the holder's while there is no body.
    engine::Vector3 GetPosition() const;
    // The layer on obj and all its descendants (defined when new).
    void SetLayer(std::string_view layer, engine::GameObject *obj);
    // Freeze / unfreeze for a reason (animators included); the WithoutIsStop forms touch only the
    // animators.
    void StopAnimation(FreezeReason reason = FreezeReason::Spotlight());
    void StartAnimation(FreezeReason reason = FreezeReason::Spotlight());
    void StopAnimationWithoutIsStop();
    void StartAnimationWitoutIsStop();
    // Spotlight scale of the body: 1.2 / 1.
    void SetLarge();
    void SetSmall();

    const EntityModel *model() const { return _model.get(); }
    // The model's id, 0 without a model.
    int64_t id() const { return _model ? _model->id : 0; }
    engine::GameObject *body() const { return go.Get(); }

    void Update() override;

    // Frozen while any reason is held: no per-frame work; the load delay and death timers wait.
    bool isStop() const { return !_freezeReasons.empty(); }
    bool IsFrozenBy(FreezeReason reason) const;
    // Adds / removes one reason; the animators stop with the first reason and restart with the last.
    void Freeze(FreezeReason reason);
    void Thaw(FreezeReason reason);

    // The body, absent while loading.
    engine::Handle<engine::GameObject> go;
    bool IsLoadFinish = false;
    EntityType entityType = EntityType{};
    // The entity's own hit shape for area tests.
    std::unique_ptr<BaseShapeInfo> shapeData;
    bool isEnemy = false;
    // Search radius handed to the target finders.
    float fieldOfView = 20.0f;
    // Deals magic damage.
    bool isMagic = false;
    engine::Handle<engine::SpriteRenderer> spriteRenderer;
    // False keeps the registry's depth sort away from this entity's sprites.
    bool sort = true;
    engine::Handle<engine::Animator> animator;
    std::vector<engine::Handle<engine::SpriteRenderer>> spriteRendererList;

protected:
    // Instantiates the template as the body under the holder, inactive, and starts the load wait.
    void CreateGo(const engine::Template &prefab);
    // Gives back the cache reference of model.path when this entity took one (once).
    void ReleaseAsset();
    engine::Sequence LoadFinishWait();

    std::shared_ptr<EntityModel> _model;
    engine::SequenceHandle _loadCor;
    // The body's base material colour (white after loading).
    engine::Color _color = engine::Color::White();
    std::shared_ptr<engine::AssetRequest> _rr;

private:
    float _animatorSpeed = 1.0f;
    std::vector<float> _animatorSpeedList;
    std::vector<engine::Handle<engine::Animator>> _animatorList;
    bool _stopWithoutIsStop = false;
    std::vector<FreezeReason> _freezeReasons;
    // A body from the object pool takes no cache reference, so only a taken one is released.
    bool _holdsAssetReference = false;
};
