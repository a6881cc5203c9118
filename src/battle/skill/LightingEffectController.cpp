/*
 * Runs a timed lightning effect around a LightController that it builds on a child object.
 * CreateTargetEmpty must come before StartLightning, because the end point is handed over as a
 * target during setup. Once an owner entity is known, Update copies its stop state to the bolts,
 * moves the end point with the target and counts down the duration. Expiry, a lost target and
 * disabling all lead to ResetChainLightning, which removes the objects that were created.
 */
#include "battle/skill/LightingEffectController.h"

#include "battle/entity/BaseStageEntity.h"
#include "battle/skill/LightController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"

void LightingEffectController::Start() {
    // Remembered before ApplyTint starts overwriting this property, so the full colour can return
    // after a freeze. tintColor is passed for a material that has no such entry.
    _color = material->GetColor("_TintColor", tintColor);
}

LightController *LightingEffectController::controller() const {
    return _lController.Get();
}

engine::GameObject *LightingEffectController::targetEmpty() const {
    return _targetEmpty.Get();
}

void LightingEffectController::CreateTargetEmpty() {
    engine::GameObject *empty = scene().CreateObject("lightEmptyGo");
    if (engine::Transform *t = target.Get())
        empty->transform()->SetPosition(t->position());
    _targetEmpty = empty;
}

void LightingEffectController::StartLightning() {
    if (gameObject()->activeInHierarchy())
        StartSequence(StartLightningCor(this));
}

engine::Sequence LightingEffectController::StartLightningCor(engine::Handle<LightingEffectController> self) {
    co_await engine::NextFrame{};
    LightingEffectController *c = self.Get();
    if (!c)
        co_return;
    // Climbs from this object toward the root and takes the nearest entity. An owner that is
    // already set is kept, as the loop then does not run.
    for (engine::Transform *t = c->transform(); t && !c->owner.Get(); t = t->parent())
        if (auto *entity = t->gameObject()->GetComponent<BaseStageEntity>())
            c->owner = entity;
    engine::GameObject *go = c->scene().CreateObject("lightning", c->transform());
    go->transform()->SetLocalPosition(engine::Vector3::Zero());
    c->_go = go;
    c->_lController = go->AddComponent<LightController>();
    c->InitController();
}

// CreateLightningPool must stay last: it copies the template and strikes at once, so the line,
// material, target, counts and start point have to be in place by then.
void LightingEffectController::InitController() {
    LightController *lc = _lController.Get();
    if (!lc)
        return;
    // The bolt template stays in the scene with an empty line; the bolts are its copies.
    engine::GameObject *prefab = scene().CreateObject("lightningBoltPrefab", transform());
    auto *line = prefab->AddComponent<engine::LineRenderer>();
    line->material() = *material;
    // The copies start hidden as well; a bolt's line is switched on when its flash is built.
    line->SetEnabled(false);
    _prefab = prefab;
    lc->SetLightningBoltPrefab(prefab);
    if (engine::GameObject *empty = _targetEmpty.Get())
        lc->AddTarget(empty->transform());
    lc->SetLightningBoltMaterial(material);
    lc->SetColor(tintColor);
    lc->SetBoltStepLenght(stepLength);
    lc->SetBoltsOnTarget(minCount, maxCount);
    lc->SetSegmentSpreadCoeff(segmentSpreadCoeff);
    lc->SetStrikeCooldownPair(minStrikeCooldownPair, maxStrikeCooldownPair);
    lc->SetZigZagValue(zigZagValue);
    lc->SetWidthCurve(widthCurve);
    lc->SetFrom(transform());
    lc->CreateLightningPool();
}

// The bolts copied the material when the pool was made, so writing the shared one does not reach
// them and each needs its own write.
void LightingEffectController::ApplyTint(const engine::Color &tint) {
    material->SetColor("_TintColor", tint);
    // The bolts fade their own tint; the effect's dims them all.
    if (LightController *lc = _lController.Get())
        for (const auto &bolt : lc->bolts())
            if (engine::LineRenderer *r = bolt.LineRenderer.Get())
                r->material().SetColor("_Color", tint);
}

void LightingEffectController::Update() {
    BaseStageEntity *entity = owner.Get();
    // The duration does not run down until an owner is known, which is normally a frame after
    // StartLightning.
    if (!entity)
        return;
    if (LightController *lc = _lController.Get())
        lc->isStop = entity->isStop();
    if (entity->isStop()) {
        // Computed from the remembered colour, not the current one, so a long freeze stays at one
        // third: 0.6 gives 0.2 on each frame. The early return is what holds the countdown.
        ApplyTint({_color.r / 3.0f, _color.g / 3.0f, _color.b / 3.0f, 1.0f});
        return;
    }
    ApplyTint(_color);
    engine::Transform *t = target.Get();
    if (t) {
        engine::GameObject *empty = _targetEmpty.Get();
        if (!empty) {
            // The template never made the end point: the bolts would have nowhere to go.
            engine::Log::Error("Lightning effect without its end point, cleared : " + gameObject()->name());
            ResetChainLightning();
            entity->Clear();
            return;
        }
        empty->transform()->SetPosition(t->position());
        // A duration of 0.05 with frames of 0.02 goes to 0.03, 0.01 and -0.01, so the effect ends
        // on the third frame.
        duration -= scene().time().deltaTime();
        if (duration >= 0.0f)
            return;
    }
    // Reached when the time is up or the target no longer resolves. The bolts go before the entity
    // is cleared.
    ResetChainLightning();
    entity->Clear();
}

void LightingEffectController::OnDisable() {
    ResetChainLightning();
}

// Detaches targets and start point first, then destroys the pool, which is a separate scene
// object, and last the controller's own object.
void LightingEffectController::ResetController(LightController *controller) {
    if (!controller)
        return;
    controller->ClearTargets();
    controller->SetFrom(nullptr);
    controller->Clear();
    controller->scene().Destroy(controller->gameObject());
}

// May be called repeatedly, as happens when clearing is followed by OnDisable: each handle is
// emptied after use, and an empty one is skipped.
void LightingEffectController::ResetChainLightning() {
    ResetController(_lController.Get());
    _lController = {};
    if (engine::GameObject *prefab = _prefab.Get())
        scene().Destroy(prefab);
    _prefab = {};
    if (engine::GameObject *empty = _targetEmpty.Get())
        scene().Destroy(empty);
    _targetEmpty = {};
}
