/*
 * Plays timed effects whose settings travel in a pooled EffectModel record. Spawn fills a record,
 * LoadFinish starts either playback or a preload, and StopEffectCor ends playback by clearing the
 * entity or by hiding the body for a later StartEffect. The record's push flag picks between these
 * two ends. A record goes back to the pool only in OnDestroy, since the entity reads it until
 * then.
 */
#include "battle/entity/EffectEntity.h"

#include <set>
#include <string>

#include "app/Main.h"
#include "battle/entity/EffectModel.h"
#include "battle/entity/EffectModelPool.h"
#include "battle/manager/EntityManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/runtime/Engine.h"

namespace {

const engine::Vector3 kPreloadPosition(1000, 1000, 1000);

} // namespace

EffectEntity::EffectEntity() {
    isEffectStart = true;
    entityType = EntityType::Stage;
}

EffectModel *EffectEntity::effectModel() const {
    return dynamic_cast<EffectModel *>(_model.get());
}

// Sets play and push, so the effect starts once loaded and clears itself when its duration is
// over. The manager is checked before Pop, so no record is taken from the pool when no id can be
// drawn.
std::shared_ptr<EffectModel> EffectEntity::NewRecord(const std::string &path, float duration, bool isOnSocket) {
    EntityManager *entities = Main::GetEntityManager();
    if (!entities)
        return nullptr;
    std::shared_ptr<EffectModel> record = EffectModelPool::GetInstance().Pop();
    record->play = true;
    record->push = true;
    record->isOnSocket = isOnSocket;
    record->duration = duration;
    record->path = path;
    record->id = entities->CreateID();
    return record;
}

EffectEntity *EffectEntity::Spawn(const std::string &path, float duration, engine::Transform *target) {
    std::shared_ptr<EffectModel> record = NewRecord(path, duration, true);
    if (!record)
        return nullptr;
    record->target = target;
    // The manager needs no second check: NewRecord has already returned null if there is none.
    return Main::GetEntityManager()->OnSpawn<EffectEntity>(record);
}

void EffectEntity::OnInit(std::shared_ptr<EntityModel> model) {
    auto *effect = dynamic_cast<EffectModel *>(model.get());
    if (model && !effect)
        engine::Log::Error("EffectEntity spawned without an EffectModel : " + model->path);
    _isOnSocket = effect && effect->isOnSocket;
    // The model is moved away here, so the duration below is read through the raw pointer taken
    // earlier. A null model gives a duration of 0.
    BaseStageEntity::OnInit(std::move(model));
    _duration = effect ? effect->duration : 0.0f;
    _waitForSeconds = 1.0f;
}

void EffectEntity::LoadFinish() {
    if (!go) {
        static std::set<std::string> logged;
        std::string path = _model ? _model->path : std::string();
        // The static set lets each path be logged once per run, however often its load fails.
        if (logged.insert(path).second)
            engine::Log::Error("Effect body could not be loaded, the effect is cleared : " + path);
        IsLoadFinish = true;
        // Must be set before Clear, because OnDestroy returns the record only if it finds this
        // flag.
        if (effectModel() && effectModel()->push)
            _returnRecord = true;
        Clear();
        return;
    }
    BaseStageEntity::LoadFinish();
    IsLoadFinish = true;
    engine::GameObject *body = go.Get();
    // An inactive body or holder starts no sequence; StartEffect can still start playback later.
    if (!body || !body->activeInHierarchy() || !gameObject()->activeInHierarchy())
        return;
    EffectModel *effect = effectModel();
    if (effect && effect->play)
        _playing = StartSequence(PlayCor());
    else
        StartSequence(PreloadCor());
}

void EffectEntity::StartEffect() {
    _playing = StartSequence(PlayCor());
}

void EffectEntity::StopEffect() {
    // Only playback is tracked by _playing, so a preload is not stopped here and a second stop
    // does nothing. A stop in mid-play ends with the same cleanup as a duration that ran out.
    if (!_playing.IsRunning())
        return;
    _playing.Stop();
    StopEffectCor();
}

engine::Sequence EffectEntity::PlayCor() {
    // The caller places the holder meanwhile.
    co_await engine::NextFrame{};
    // A body that is not on a socket is detached and left where the holder stands now, so it does
    // not follow later moves. The handle is read again after each wait because the body may be
    // gone by then.
    if (engine::GameObject *body = go.Get(); body && !_isOnSocket) {
        body->transform()->SetParent(nullptr);
        body->transform()->SetPosition(transform()->position());
    }
    if (engine::GameObject *body = go.Get()) {
        // Off and on again restarts its particle systems.
        if (body->activeSelf())
            body->SetActive(false);
        co_await engine::NextFrame{};
        if (engine::GameObject *again = go.Get())
            again->SetActive(true);
    }
    float tick = 0.0f;
    while (true) {
        // Tested before time is added, so a duration of 0 ends on the first pass; with 1.0 and
        // frames of 0.5 the third pass ends it. Written as a negation, the test also ends the loop
        // for a NaN duration.
        if (!(tick < _duration)) {
            StopEffectCor();
            co_return;
        }
        // While stopped, no time is counted and the rotation is left alone.
        if (!isStop()) {
            tick += engine::Engine::Current().time().deltaTime();
            if (engine::GameObject *body = go.Get())
                body->transform()->SetRotation(engine::Quaternion::Identity());
        }
        co_await engine::NextFrame{};
    }
}

void EffectEntity::StopEffectCor() {
    EffectModel *effect = effectModel();
    if (effect && effect->push) {
        _returnRecord = true;
        Clear();
        return;
    }
    engine::GameObject *body = go.Get();
    if (!body)
        return;
    body->SetActive(false);
    // Undoes the detaching done by PlayCor: the body returns under the holder with the record's
    // local placement, ready for the next StartEffect.
    if (!_isOnSocket && effect) {
        body->transform()->SetParent(transform(), false);
        body->transform()->SetLocalPosition(effect->localPosition);
        body->transform()->SetLocalEulerAngles(effect->localEular);
        body->transform()->SetLocalScale(effect->localScale);
    }
}

void EffectEntity::OnDestroy() {
    // The flag is lowered before the push so that the record is returned once. The static cast is
    // valid because effectModel() has just checked the type.
    if (_returnRecord && effectModel()) {
        _returnRecord = false;
        EffectModelPool::GetInstance().Push(std::static_pointer_cast<EffectModel>(_model));
    }
}

// Keeps the body active but far off for _waitForSeconds, 1 second as set in OnInit, then hides it
// and restores its local position.
engine::Sequence EffectEntity::PreloadCor() {
    engine::GameObject *body = go.Get();
    if (!body)
        co_return;
    engine::Vector3 local = body->transform()->localPosition();
    body->transform()->SetLocalPosition(kPreloadPosition);
    co_await engine::WaitSeconds(_waitForSeconds);
    if (engine::GameObject *after = go.Get()) {
        after->SetActive(false);
        after->transform()->SetLocalPosition(local);
    }
}
