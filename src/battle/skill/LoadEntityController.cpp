/*
 * Spawns one child entity per enabling through a delayed coroutine: OnEnable starts it, and after
 * the wait it asks the entity manager for the entity, keeps a handle to it and parents it at local
 * zero. OnDisable clears whatever that handle still reaches, and the body's load callback comes
 * back through the controller's own handle to LoadingFinish.
 */
#include "battle/skill/LoadEntityController.h"

#include "app/Main.h"
#include "battle/entity/BaseStageEntity.h"
#include "battle/manager/EntityManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

void LoadEntityController::OnEnable() {
    StartSequence(SpawnCor(engine::Handle<LoadEntityController>(this)));
}

void LoadEntityController::OnDisable() {
    if (BaseStageEntity *previous = _child.Get())
        previous->Clear();
    _child = {};
}

void LoadEntityController::LoadingFinish(engine::Object *obj) {
    (void)obj;
    if (LoadFinish)
        LoadFinish();
}

BaseStageEntity *LoadEntityController::child() const {
    return _child.Get();
}

engine::Sequence LoadEntityController::SpawnCor(engine::Handle<LoadEntityController> controller) {
    co_await engine::WaitSeconds(kSpawnDelay);
    // Resolved only after the wait, because the component may be gone by then; a pointer taken
    // before co_await could dangle.
    LoadEntityController *self = controller.Get();
    EntityManager *entities = Main::GetEntityManager();
    if (!self || !entities)
        co_return;
    EntityModel model;
    model.path = self->entityPath;
    model.id = entities->CreateID();
    model.position = engine::Vector3::Zero();
    model.loadFinishCallback = [controller](engine::GameObject *body) {
        if (LoadEntityController *owner = controller.Get())
            owner->LoadingFinish(body);
    };
    BaseStageEntity *spawned = entities->OnSpawn<BaseStageEntity>(std::move(model));
    if (!spawned)
        co_return;
    self->_child = spawned;
    spawned->transform()->SetParent(self->transform(), false);
    spawned->transform()->SetLocalPosition(engine::Vector3::Zero());
}
