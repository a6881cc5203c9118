/*
 * Carries one skill from request to cooldown. StartSkill either goes straight to RealStartSkil or
 * leaves a weak reference to this object in SkillController's static tap wait, and the cooldown
 * begins only with the real start. From there two paths run side by side: the animation steps,
 * chained by AnimationFinishCallback, and the timeline handed to the controller. _timeTemp counts
 * elapsed seconds upwards and only moves while isInCD is set. OnInit has to run first, because
 * most methods read _model without a check.
 */
#include "battle/skill/SkillObject.h"

#include <cmath>

#include "app/Main.h"
#include "battle/entity/BaseStageEntity.h"
#include "battle/entity/CharacterEntity.h"
#include "battle/manager/EntityManager.h"
#include "battle/manager/MyGameManager.h"
#include "battle/manager/SelfTeamManager.h"
#include "battle/skill/HitEventsObject.h"
#include "battle/skill/SkillAnimation.h"
#include "battle/skill/SkillController.h"
#include "data/HasEnemyInAttackRange.h"
#include "data/SkillResourceModel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"

namespace {

// The body's turn about y, as the registry's angle queries read it.
float Yaw(const CharacterEntity &c) {
    // An entity without a body is read from its own transform instead.
    engine::GameObject *body = c.body();
    return body ? body->transform()->eulerAngles().y : c.transform()->eulerAngles().y;
}

} // namespace

SkillObject::SkillObject() = default;
SkillObject::~SkillObject() = default;

void SkillObject::OnInit(std::shared_ptr<const SkillResourceModel> model, CharacterEntity *caster) {
    _model = std::move(model);
    entity = caster;
    _skillAnimationList.clear();
    for (const SkillAnimationResourceModel &record : _model->animationListModel.skillAnimationModelList) {
        auto step = std::make_unique<SkillAnimation>();
        step->skillObject = this;
        step->OnInit(record, caster);
        _skillAnimationList.push_back(std::move(step));
    }
    // skillController is passed on here, so it has to be set before OnInit is called.
    _eventObject = std::make_unique<HitEventsObject>(skillController);
    _eventObject->OnInit(caster, this, _model->eventListModel.skillEventContainerListModel);
    _timeTemp = _model->propertyModel.cd;
}

int SkillObject::skillId() const {
    return _model ? _model->skillID : 0;
}

bool SkillObject::StartSkill(bool move) {
    // A refused cast returns before needMove or the tap wait is touched, so an aim that is already
    // pending survives it.
    if (!IsLevelUnlock() || !IsConditionFull())
        return false;
    needMove = move;
    const SkillPropertyModel &properties = _model->propertyModel;
    if (!properties.needToTap) {
        RealStartSkil();
        return true;
    }
    // The tap wait: one for the whole battle; a new one replaces the old wait and its marker.
    SkillController::ClearTapWait();
    // weak_from_this yields an empty pointer unless a shared_ptr already owns this object, so a
    // skill kept any other way could not be found again through the wait.
    SkillController::waitSkillObject = weak_from_this();
    if (EntityManager *entities = Main::GetEntityManager()) {
        EntityModel marker;
        marker.id = entities->CreateID();
        marker.path = properties.tapObject;
        marker.position = SkillController::kMarkerParking;
        SkillController::effectEntity = entities->OnSpawn<BaseStageEntity>(std::move(marker));
    }
    // The stage moves to Tap even when no marker could be spawned. True here means that the
    // request was accepted, not that the skill has fired.
    SkillController::tapStage = TapSkillStage::Tap;
    return true;
}

void SkillObject::RealStartSkil() {
    CharacterEntity *caster = entity.Get();
    if (!caster)
        return;
    // TurnZ comes before RotateByType because it may give a hero the team's selected target, which
    // RotateByType then faces instead of searching for one of its own.
    TurnZ();
    // Once a skill really starts its steps may always move the caster.
    needMove = true;
    RotateByType();
    if (!_skillAnimationList.empty()) {
        // The callback advances from this index, so it is set back to 0 before the first step
        // starts.
        _skillAnimationIndex = 0;
        _skillAnimationList.front()->StartAnimation([this] { AnimationFinishCallback(); });
    }
    if (caster->entityType == EntityType::Player)
        caster->characterInfo.skillCanConcel = _model->propertyModel.canCancel;
    _timeTemp = 0.0f;
    if (skillController)
        skillController->AddEventObject(_eventObject.get());
    PlaySkillResBack();
}

bool SkillObject::IsLevelUnlock() const {
    CharacterEntity *caster = entity.Get();
    if (!caster)
        return false;
    MyGameManager *game = Main::GetGameManager();
    // levelUnlock counts from zero: 0 opens the skill at level 1, and 4 at level 5. Without a game
    // manager the level counts as 1.
    int level = game ? game->GetLevel(caster->type) : 1;
    return level >= _model->propertyModel.levelUnlock + 1;
}

bool SkillObject::IsConditionFull() const {
    CharacterEntity *caster = entity.Get();
    EntityManager *entities = Main::GetEntityManager();
    if (!caster)
        return false;
    for (const auto &condition : _model->propertyModel.conditionList) {
        // Kept: hit-point conditions are not evaluated and pass, as designed.
        if (!condition || condition->conditionType != ConditionType::HasEnemyInAttackRange)
            continue;
        // The cast relies on conditionType alone to tell the record's class. Every range condition
        // must find a target, an empty list passes, and without an entity manager a range
        // condition fails.
        float range = static_cast<const HasEnemyInAttackRange &>(*condition).attackRange;
        if (!entities || entities->GetTargets(caster, range, false).empty())
            return false;
    }
    return true;
}

void SkillObject::FinishSkill() {
    isInCD = false;
    if (skillController)
        skillController->RemoveFinishSkillObject(this);
}

void SkillObject::ResetCD() {
    isInCD = false;
    _timeTemp = _model->propertyModel.cd * MyGameManager::CD_SLOW;
}

float SkillObject::GetCurrentCDTime() const {
    return _model->propertyModel.cd * MyGameManager::CD_SLOW - _timeTemp;
}

void SkillObject::UpdateAnimation(float deltaTime) {
    // After the last step the index equals the list size, so nothing is updated until the next
    // cast sets it back to 0.
    if (_skillAnimationIndex >= 0 && _skillAnimationIndex < static_cast<int>(_skillAnimationList.size()))
        _skillAnimationList[static_cast<size_t>(_skillAnimationIndex)]->OnUpdate(deltaTime);
}

void SkillObject::OnUpdate(float deltaTime) {
    if (!isInCD)
        return;
    _timeTemp += deltaTime;
    float cd = _model->propertyModel.cd;
    // With cd x CD_SLOW at 30 the cooldown ends once more than 20 seconds have passed. A product
    // of 10 or less ends it on the first tick that adds time.
    if (cd > 0.0f && _timeTemp > cd * MyGameManager::CD_SLOW - kCooldownEndsEarly)
        FinishSkill();
}

void SkillObject::PlaySkillResBack() {
    // Kept: enemies announce their cooldowns on the bus too, as designed; the content keeps enemy
    // and hero skill ids apart, so the skill bar never takes an enemy's for its own.
    if (CharacterEntity *caster = entity.Get())
        caster->RoundSkillCD(skillId(), _model->propertyModel.cd * MyGameManager::CD_SLOW);
    isInCD = true;
}

void SkillObject::AnimationFinishCallback() {
    // With three steps the index goes 0, 1, 2 and then 3, which falls through to the end of the
    // chain below.
    ++_skillAnimationIndex;
    if (_skillAnimationIndex < static_cast<int>(_skillAnimationList.size())) {
        _skillAnimationList[static_cast<size_t>(_skillAnimationIndex)]->StartAnimation(
            [this] { AnimationFinishCallback(); });
        return;
    }
    CharacterEntity *caster = entity.Get();
    if (!caster)
        return;
    // The idle animation waits one frame in a sequence that runs on the caster; without backToIdle
    // only the state changes, at once.
    if (_model->propertyModel.backToIdle)
        caster->StartSequence(IdleNextFrameCor(engine::Handle<CharacterEntity>(caster)));
    else
        caster->state = StateType::IdleState;
    caster->SkillFinish();
    if (skillController)
        skillController->FinishAnimation();
}

// Static and given a handle, so the sequence touches neither this skill nor a caster that vanished
// during the frame.
engine::Sequence SkillObject::IdleNextFrameCor(engine::Handle<CharacterEntity> caster) {
    co_await engine::NextFrame{};
    if (CharacterEntity *character = caster.Get())
        character->PlayIdleAnimation(true);
}

void SkillObject::TurnZ() {
    CharacterEntity *caster = entity.Get();
    if (!caster)
        return;
    // Only a hero without a target borrows the team's selection, and only while that has at least
    // 1 hit point; otherwise the tilt stays as it was.
    if (!caster->isEnemy && !caster->target.Get()) {
        SelfTeamManager *team = Main::GetSelfTeamManager();
        CharacterEntity *selected = team ? team->target.Get() : nullptr;
        if (!selected || selected->fightData.hp < 1)
            return;
        caster->target = selected;
    }
    CharacterEntity *target = caster->target.Get();
    engine::GameObject *body = caster->body();
    if (!_model->propertyModel.needToTurnZ || !target || !body)
        return;
    engine::Vector3 d = (target->GetPosition() - caster->GetPosition()).Normalized();
    // The angle is unsigned, so the sign of d.y tells up from down. The tilt is what remains after
    // the nearest of three base directions, 90, 45 or 0 degrees: upwards, 80 gives -10, 60 gives
    // 15 and 10 gives 10, and downwards the signs are reversed.
    float a = engine::Vector3::Angle(d, engine::Vector3::Right());
    float tilt = 0.0f;
    if (d.y > 0.0f)
        tilt = a > 70.0f ? a - 90.0f : (a > 20.0f ? a - 45.0f : a);
    else
        tilt = a > 70.0f ? 90.0f - a : (a > 20.0f ? 45.0f - a : -a);
    engine::Vector3 angles = body->transform()->localEulerAngles();
    body->transform()->SetLocalEulerAngles({angles.x, angles.y, tilt});
}

void SkillObject::TurnAround(CharacterEntity &caster, const CharacterEntity &target) {
    if (engine::SpriteRenderer *sprite = caster.spriteRenderer.Get())
        sprite->flipX = target.GetPosition().x < caster.GetPosition().x;
}

void SkillObject::RotateByType() {
    CharacterEntity *caster = entity.Get();
    if (!caster)
        return;
    const SkillPropertyModel &properties = _model->propertyModel;
    // turnToRight wins over any target and leaves caster->target untouched.
    if (properties.turnToRight) {
        if (engine::SpriteRenderer *sprite = caster->spriteRenderer.Get())
            sprite->flipX = false;
        return;
    }
    // A living target is kept and faced whatever needToTurnToTarget says; that flag only governs a
    // target found by the search below.
    if (CharacterEntity *target = caster->target.Get()) {
        if (target->fightData.hp > 0) {
            TurnAround(*caster, *target);
            return;
        }
    }
    // A dead target is dropped before the search, so a search that finds nobody leaves the caster
    // with none.
    caster->target = {};
    EntityManager *entities = Main::GetEntityManager();
    if (!entities)
        return;
    CharacterEntity *found = nullptr;
    switch (properties.findTargetWay) {
    // Nearness is measured from the crystal rather than the caster, with a range of 100 in place
    // of the field of view. Without a crystal nothing is found.
    case FindTargetWay::nearestToShuijing: {
        SelfTeamManager *team = Main::GetSelfTeamManager();
        CharacterEntity *crystal = team ? team->shuijingEntity.Get() : nullptr;
        if (crystal)
            found =
                entities->GetNearestTarget(crystal->GetPosition(), 100.0f, entities->GetTargets(caster, 100.0f, false));
        break;
    }
    case FindTargetWay::minangle:
        found = entities->GetMinAngleTarget(caster->GetPosition(), caster->fieldOfView, Yaw(*caster),
                                            entities->GetTargets(caster, caster->fieldOfView, false));
        break;
    case FindTargetWay::nearest:
        found = entities->GetNearestTarget(caster->GetPosition(), caster->fieldOfView,
                                           entities->GetTargets(caster, caster->fieldOfView, false));
        break;
    case FindTargetWay::none:
        break;
    }
    if (found)
        caster->target = found;
    if (found && properties.needToTurnToTarget)
        TurnAround(*caster, *found);
}
