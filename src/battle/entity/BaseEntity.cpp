/*
 * Loads an entity's body, reveals it when its delay has run out, and looks after its tint and its
 * frozen state. OnInit builds the body at once from a cached template or starts a request that
 * UpdateResourceRequest polls; both paths meet in CreateGo, whose LoadFinishWait sequence ends in
 * LoadFinish. The renderer and animator lists filled there are what the dark, bright, stop and
 * start methods work on. Each freeze reason is held at most once, and animator speeds are saved on
 * stopping and put back on starting.
 */
#include "battle/entity/BaseEntity.h"

#include <algorithm>

#include "app/Main.h"
#include "core/ResourceManager.h"
#include "engine/anim/Animator.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Engine.h"

BaseEntity::~BaseEntity() = default;

void BaseEntity::OnInit(std::shared_ptr<EntityModel> model) {
    _model = std::move(model);
    if (!_model)
        return;
    engine::Engine &engine = engine::Engine::Current();
    ResourceManager *resources = Main::GetResourceManager();
    if (resources && resources->Find(_model->path)) {
        // A cached entry counts one reference whatever it holds.
        std::shared_ptr<engine::Asset> asset = resources->GetAsset(_model->path);
        // Set ahead of the cast, so ReleaseAsset gives the reference back even when the asset
        // turns out not to be a template.
        _holdsAssetReference = true;
        if (auto prefab = std::dynamic_pointer_cast<engine::Template>(asset)) {
            CreateGo(*prefab);
            return;
        }
        engine::Log::Error("The cached asset is not a template : " + _model->path);
        // With no body in go, the base LoadFinish raises IsLoadFinish, logs and returns without
        // calling loadFinishCallback.
        LoadFinish();
        return;
    }
    _rr = engine.assets().LoadAsync<engine::Template>(_model->path);
}

void BaseEntity::UpdateResourceRequest() {
    if (!_rr || !_rr->isDone())
        return;
    // Emptying _rr before the result is used makes later polls return at the first test, so one
    // request cannot build two bodies.
    std::shared_ptr<engine::AssetRequest> request = std::move(_rr);
    _rr.reset();
    auto prefab = request->Get<engine::Template>();
    if (!prefab) {
        // The store has logged why; the entity stays registered without a body.
        LoadFinish();
        return;
    }
    if (ResourceManager *resources = Main::GetResourceManager(); resources && _model) {
        resources->AddAsset(_model->path, prefab);
        _holdsAssetReference = true;
    }
    CreateGo(*prefab);
}

void BaseEntity::CreateGo(const engine::Template &prefab) {
    engine::GameObject *body = engine::Engine::Current().Instantiate(prefab, transform());
    if (body) {
        body->SetName(prefab.name());
        // Hidden until LoadFinish activates it, so nothing shows while the delay runs.
        body->SetActive(false);
        go = body;
    }
    // Started even when no body was made; LoadFinish then takes its branch for an empty go.
    _loadCor = StartSequence(LoadFinishWait());
}

// Adds up frame times until the model's delay is reached. With a delay of 0.05 and frames of 0.02,
// tick reads 0, 0.02, 0.04 and 0.06, so the fourth pass finishes. A delay of 0 finishes on the
// first pass without waiting for a frame.
engine::Sequence BaseEntity::LoadFinishWait() {
    float tick = 0.0f;
    while (true) {
        float delay = _model ? _model->delayTime : 0.0f;
        if (!(tick < delay)) {
            _loadCor.Reset();
            LoadFinish();
            co_return;
        }
        // Frozen frames add nothing, so a freeze pushes the reveal back by its own length.
        if (!isStop())
            tick += engine::Engine::Current().time().deltaTime();
        co_await engine::NextFrame{};
    }
}

void BaseEntity::LoadFinish() {
    IsLoadFinish = true;
    engine::GameObject *body = go.Get();
    if (!body) {
        engine::Log::Error("LoadFinish go is null : " + (_model ? _model->path : std::string()) +
                           "   name : " + gameObject()->name());
        return;
    }
    body->SetActive(true);
    spriteRendererList.clear();
    for (engine::SpriteRenderer *renderer : body->GetComponentsInChildren<engine::SpriteRenderer>())
        spriteRendererList.emplace_back(renderer);
    spriteRenderer = spriteRendererList.empty() ? engine::Handle<engine::SpriteRenderer>() : spriteRendererList.front();
    _animatorList.clear();
    for (engine::Animator *a : body->GetComponentsInChildren<engine::Animator>())
        _animatorList.emplace_back(a);
    // The material and _color start out equal; SetDark derives its tint from _color and SetBright
    // returns to it.
    if (engine::SpriteRenderer *main = spriteRenderer.Get()) {
        main->material().SetColor("_Color", engine::Color::White());
        _color = engine::Color::White();
    }
    animator = _animatorList.empty() ? engine::Handle<engine::Animator>() : _animatorList.front();
    if (_model) {
        body->transform()->SetPosition(_model->position);
        body->transform()->SetLocalScale(_model->scale);
    }
    gameObject()->SetName(body->name());
    // Called after the body is placed, tinted and named, but before whatever an override does
    // after its call to this base method.
    if (_model && _model->loadFinishCallback)
        _model->loadFinishCallback(body);
}

void BaseEntity::ReleaseAsset() {
    if (!_holdsAssetReference || !_model)
        return;
    // Lowered before the call, so a second release does nothing and the cache count drops once per
    // entity.
    _holdsAssetReference = false;
    if (ResourceManager *resources = Main::GetResourceManager())
        resources->RemoveAsset(_model->path);
}

void BaseEntity::Clear() {
    ReleaseAsset();
}

void BaseEntity::OnLeaveScene() {
    // The qualified name bypasses overrides of Clear; a kind that has more to undo on scene exit
    // overrides OnLeaveScene itself.
    BaseEntity::Clear();
}

engine::Vector3 BaseEntity::GetAttackPosition() const {
    return transform()->position();
}

engine::Vector3 BaseEntity::GetPosition() const {
    if (engine::GameObject *body = go.Get())
        return body->transform()->position();
    return transform()->position();
}

engine::Vector3 BaseEntity::GetForward() const {
    engine::SpriteRenderer *main = spriteRenderer.Get();
    return main && main->flipX ? engine::Vector3(-1, 0, 0) : engine::Vector3(1, 0, 0);
}

void BaseEntity::SetLayer(std::string_view layer, engine::GameObject *obj) {
    if (!obj)
        return;
    int index = engine::Engine::Current().layers().Define(layer);
    if (index < 0) {
        engine::Log::Error("No free layer for " + std::string(layer));
        return;
    }
    obj->SetLayer(index);
    for (int i = 0, n = obj->childCount(); i < n; ++i)
        SetLayer(layer, obj->child(i));
}

// White becomes one third grey with its alpha kept. The tint is worked out from _color, which
// stays unchanged, so darkening twice is no darker than once.
void BaseEntity::SetDark() {
    engine::Color dark(_color.r / 3.0f, _color.g / 3.0f, _color.b / 3.0f, _color.a);
    if (engine::SpriteRenderer *main = spriteRenderer.Get())
        main->material().SetColor("_Color", dark);
    for (const auto &handle : spriteRendererList)
        if (engine::SpriteRenderer *renderer = handle.Get())
            renderer->material().SetColor("_Color", dark);
    Freeze(FreezeReason::Spotlight());
}

void BaseEntity::SetBright() {
    if (engine::SpriteRenderer *main = spriteRenderer.Get())
        main->material().SetColor("_Color", _color);
    for (const auto &handle : spriteRendererList)
        if (engine::SpriteRenderer *renderer = handle.Get())
            renderer->material().SetColor("_Color", _color);
    // Removes the spotlight reason only; the colour is back, but the entity stays stopped while
    // another reason is held.
    Thaw(FreezeReason::Spotlight());
}

void BaseEntity::StopAnimation(FreezeReason reason) {
    Freeze(reason);
    // Freeze stops the animators only on the first reason. This call also covers an entity that
    // was already frozen but had its animators restarted on their own.
    StopAnimationWithoutIsStop();
}

void BaseEntity::StartAnimation(FreezeReason reason) {
    Thaw(reason);
    // Thaw returns early when the reason was not held, so animators stopped without any reason are
    // restarted here.
    if (!isStop())
        StartAnimationWitoutIsStop();
}

bool BaseEntity::IsFrozenBy(FreezeReason reason) const {
    return std::find(_freezeReasons.begin(), _freezeReasons.end(), reason) != _freezeReasons.end();
}

void BaseEntity::Freeze(FreezeReason reason) {
    if (IsFrozenBy(reason))
        return;
    // Read before the push, since isStop is true afterwards. With reasons A and B held, thawing A
    // changes nothing for the animators; thawing B restarts them.
    bool wasFrozen = isStop();
    _freezeReasons.push_back(reason);
    if (!wasFrozen)
        StopAnimationWithoutIsStop();
}

void BaseEntity::Thaw(FreezeReason reason) {
    auto it = std::find(_freezeReasons.begin(), _freezeReasons.end(), reason);
    if (it == _freezeReasons.end())
        return;
    _freezeReasons.erase(it);
    if (!isStop())
        StartAnimationWitoutIsStop();
}

void BaseEntity::StopAnimationWithoutIsStop() {
    // Without this guard a second stop would read the speed 0 set by the first and save it as the
    // speed to restore.
    if (_stopWithoutIsStop)
        return;
    _stopWithoutIsStop = true;
    if (_animatorList.size() == 1) {
        if (engine::Animator *a = animator.Get()) {
            _animatorSpeed = a->speed();
            a->SetSpeed(0.0f);
        }
        return;
    }
    _animatorSpeedList.clear();
    for (const auto &handle : _animatorList) {
        engine::Animator *a = handle.Get();
        // A gone animator keeps its slot so the others restore in order.
        _animatorSpeedList.push_back(a ? a->speed() : 1.0f);
        if (a)
            a->SetSpeed(0.0f);
    }
}

void BaseEntity::StartAnimationWitoutIsStop() {
    if (!_stopWithoutIsStop)
        return;
    _stopWithoutIsStop = false;
    if (_animatorList.size() == 1) {
        if (engine::Animator *a = animator.Get())
            a->SetSpeed(_animatorSpeed);
        return;
    }
    // Speeds pair with animators by index, and the double bound keeps the loop inside both lists.
    for (size_t i = 0; i < _animatorList.size() && i < _animatorSpeedList.size(); ++i)
        if (engine::Animator *a = _animatorList[i].Get())
            a->SetSpeed(_animatorSpeedList[i]);
}

void BaseEntity::SetLarge() {
    // Replaces the scale instead of multiplying it, so repeated calls stay at 1.2.
    if (engine::GameObject *body = go.Get())
        body->transform()->SetLocalScale({1.2f, 1.2f, 1.2f});
}

void BaseEntity::SetSmall() {
    if (engine::GameObject *body = go.Get())
        body->transform()->SetLocalScale(engine::Vector3::One());
}

void BaseEntity::Update() {
    UpdateResourceRequest();
}
