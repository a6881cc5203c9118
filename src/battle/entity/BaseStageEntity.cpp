#include "battle/entity/BaseStageEntity.h"

#include "app/Main.h"
#include "battle/entity/LayerNameType.h"
#include "battle/manager/EntityManager.h"
#include "core/PoolMgr.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

BaseStageEntity::BaseStageEntity() {
    entityType = EntityType::Stage;
}

void BaseStageEntity::OnInit(std::shared_ptr<EntityModel> model) {
    _model = std::move(model);
    if (!_model)
        return;
    if (_model->path.empty()) {
        // Bodiless kinds override LoadFinish.
        LoadFinish();
        return;
    }
    if (engine::GameObject *pooled = Lattice::Mgr::PoolMgr::GetInstance().Pop(_model->path)) {
        _isInPool = true;
        // Under the holder before the load callback runs, as a loaded body is: callbacks reach the
        // holder through the body's parent.
        pooled->transform()->SetParent(transform());
        go = pooled;
        LoadFinish();
        return;
    }
    BaseEntity::OnInit(_model);
}

void BaseStageEntity::LoadFinish() {
    BaseEntity::LoadFinish();
    engine::GameObject *body = go.Get();
    if (!body)
        return;
    body->transform()->SetParent(transform());
    body->transform()->SetLocalPosition(_model ? _model->position : engine::Vector3());
    body->transform()->SetLocalRotation(engine::Quaternion::Identity());
    body->SetActive(true);
    if (_model && _model->isStageLayer)
        SetLayer(LayerNameType::StageObject, body);
}

void BaseStageEntity::Clear() {
    ReturnBodyAndUnregister();
}

void BaseStageEntity::OnLeaveScene() {
    ReturnBodyAndUnregister();
}

void BaseStageEntity::ReturnBodyAndUnregister() {
    if (_isCleared)
        return;
    _isCleared = true;
    ReleaseAsset();
    // A body already being destroyed goes with its holder; pooled, it would never be freed.
    if (engine::GameObject *body = go.Get(); body && _model && !body->isDestroying()) {
        // The pool parents it under its root and deactivates it.
        Lattice::Mgr::PoolMgr::GetInstance().Push(_model->path, body);
        go = {};
    }
    if (!_model) {
        engine::Log::Error("_model is null   : " + gameObject()->name());
        return;
    }
    if (EntityManager *entities = Main::GetEntityManager())
        entities->RemoveEntity(_model->id);
}
