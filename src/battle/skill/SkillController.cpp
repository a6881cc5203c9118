/*
 * Starts skills from a table loaded by id and steps what they leave running. A successful
 * PlaySkill makes the skill current and lists it for cooldown updates, and OnUpdate then drives
 * cooldowns, animation, timelines and the timed list swap. The running lists hold plain pointers
 * and own nothing, so an entry has to be taken out before its object goes. Tap-aimed skills go
 * through static state instead, from AimTapSkill to ReleaseTapSkill.
 */
#include "battle/skill/SkillController.h"

#include <algorithm>
#include <string>

#include "battle/entity/BaseStageEntity.h"
#include "battle/entity/CharacterEntity.h"
#include "battle/skill/HitEventsObject.h"
#include "battle/skill/SkillObject.h"
#include "battle/skill/Spotlight.h"
#include "data/SkillDataReadHelper.h"
#include "data/SkillResourceModel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ray.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/Engine.h"

namespace {

template <class T> bool Contains(const std::vector<T *> &list, const T *item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

template <class T> void Remove(std::vector<T *> &list, const T *item) {
    // std::remove only shifts the kept entries forward, and erase cuts off the tail; an item that
    // is not listed changes nothing.
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

} // namespace

SkillController::SkillController() = default;
SkillController::~SkillController() = default;

void SkillController::OnInit(CharacterEntity *entity, std::vector<int> skillIDList,
                             std::vector<int> normalSkillIDList) {
    _entity = entity;
    normalSkillList = std::move(normalSkillIDList);
    skillList = std::move(skillIDList);
    LoadSkillData(entity, skillList, false);
    LoadSkillData(entity, normalSkillList, true);
}

void SkillController::LoadSkillData(CharacterEntity *entity, const std::vector<int> &skillIDList, bool isNormalSkill) {
    (void)isNormalSkill;
    for (int id : skillIDList)
        LoadSkillDataI(entity, id);
}

void SkillController::LoadSkillDataI(CharacterEntity *entity, int skillID) {
    // A skill already loaded keeps its object, so swapping lists does not reset its cooldown.
    if (skillObjectList.count(skillID))
        return;
    std::shared_ptr<const SkillResourceModel> model = SkillDataReadHelper::ReadSkillData(skillID);
    if (!model)
        return;
    auto skill = std::make_shared<SkillObject>();
    skill->skillController = this;
    skill->OnInit(std::move(model), entity);
    skillObjectList.emplace(skillID, std::move(skill));
}

SkillObject *SkillController::Find(int skillID) const {
    auto it = skillObjectList.find(skillID);
    return it == skillObjectList.end() ? nullptr : it->second.get();
}

bool SkillController::PlaySkill(int skillID, bool needMove) {
    // A control buff holds its carrier until it ends.
    if (CharacterEntity *owner = _entity.Get(); owner && owner->state == StateType::ControlState)
        return false;
    SkillObject *skill = Find(skillID);
    if (!skill) {
        engine::Log::Error("skillObjectList  dont ContainsKey : " + std::to_string(skillID));
        return false;
    }
    if (skill->isInCD)
        return false;
    // A refused cast leaves the skill that plays, its animations and its timeline alone.
    if (!skill->StartSkill(needMove))
        return false;
    _currentSkillObject = skill;
    // ResetCD clears the cooldown flag without unlisting the skill, so a recast can find it still
    // here; a second entry would update it twice per frame.
    if (!Contains(_runningSkillObject, skill))
        _runningSkillObject.push_back(skill);
    return true;
}

bool SkillController::IsLevelUnlock(int skillID) const {
    SkillObject *skill = Find(skillID);
    return skill && !skill->isInCD && skill->IsLevelUnlock();
}

void SkillController::StopCurrentSkill() {
    if (!_currentSkillObject)
        return;
    // The dropped timeline holds the undo of any spotlight the skill began; a control buff or a
    // breaking hit stops a skill here, and a spotlight left on would freeze the field for good
    // (the dead included, so their rounds would never end).
    if (CharacterEntity *owner = _entity.Get())
        Spotlight::EndAll(*owner);
    int id = _currentSkillObject->skillId();
    // Timelines are matched by skill id, so every one that answers to this id goes. During the
    // timeline sweep of OnUpdate, the IsRunning check then passes over them.
    _hitEventsObjectList.erase(std::remove_if(_hitEventsObjectList.begin(), _hitEventsObjectList.end(),
                                              [id](const HitEventsObject *t) { return t->IsOnEntity(id); }),
                               _hitEventsObjectList.end());
    _currentSkillObject = nullptr;
    if (CharacterEntity *owner = _entity.Get())
        owner->PlayIdleAnimation(true);
}

// With no current skill the answer is also true, as StopCurrentSkill then returns at once.
bool SkillController::CanCurrentSkillBeBreak() {
    if (_currentSkillObject && !_currentSkillObject->GetModel().propertyModel.canBreak)
        return false;
    StopCurrentSkill();
    return true;
}

int SkillController::GetSkillID(int index) const {
    if (index < 0 || index >= static_cast<int>(skillList.size()))
        return -1;
    return skillList[static_cast<size_t>(index)];
}

void SkillController::ResetCD() {
    if (_currentSkillObject)
        _currentSkillObject->isInCD = false;
}

void SkillController::ResetAllCD() {
    for (size_t i = 0; i < _runningSkillObject.size(); ++i)
        _runningSkillObject[i]->ResetCD();
}

void SkillController::PlaySkillResBack() {
    if (_currentSkillObject)
        _currentSkillObject->PlaySkillResBack();
}

void SkillController::ChangeNormalSkill(const std::vector<int> &normalSkills) {
    // Loaded before the swap, so ids that have skill data are in the table by the time the new
    // list takes over.
    LoadSkillData(_entity.Get(), normalSkills, true);
    // Kept for OnUpdate, which puts this list back when the change-skill time runs out.
    tempNormalSkillList = normalSkillList;
    normalSkillList = normalSkills;
}

void SkillController::ChangeSkill(const std::vector<int> &skills) {
    LoadSkillData(_entity.Get(), skills, false);
    tempSkillList = skillList;
    skillList = skills;
}

// Restarts the count from zero. A duration of 0 or less never counts down, so swapped lists then
// stay in place.
void SkillController::SetChangeSkillDuration(float duration) {
    _changeSkillDurationTemp = 0.0f;
    _changeSkillDuration = duration;
}

void SkillController::AddEventObject(HitEventsObject *hitEventsObject) {
    if (!hitEventsObject)
        return;
    // Runs even for a timeline that is already listed, which is thereby started again but keeps
    // its single entry.
    hitEventsObject->OnStart();
    if (!Contains(_hitEventsObjectList, hitEventsObject))
        _hitEventsObjectList.push_back(hitEventsObject);
}

void SkillController::RemoveFinishHitEventsObject(HitEventsObject *hitEventsObject) {
    Remove(_hitEventsObjectList, hitEventsObject);
}

void SkillController::RemoveFinishSkillObject(SkillObject *skillObject) {
    Remove(_runningSkillObject, skillObject);
}

bool SkillController::IsRunning(const HitEventsObject *hitEventsObject) const {
    return Contains(_hitEventsObjectList, hitEventsObject);
}

void SkillController::OnUpdate(float deltaTime) {
    // With two skills in the live list, the first removing itself would move the second into slot
    // 0 and the walk would pass it by; the copy keeps both in place.
    _cooldownSweep.assign(_runningSkillObject.begin(), _runningSkillObject.end());
    for (SkillObject *skill : _cooldownSweep)
        skill->OnUpdate(deltaTime);
    // Read after the cooldown sweep, so a skill that stopped being current during it is not
    // animated.
    if (_currentSkillObject)
        _currentSkillObject->UpdateAnimation(deltaTime);
    // Copied after the skills and the animation have run, so a timeline they add gets its first
    // step this frame, while one added during the sweep below waits for the next.
    _timelineSweep.assign(_hitEventsObjectList.begin(), _hitEventsObjectList.end());
    for (HitEventsObject *timeline : _timelineSweep)
        // One that a fired event stopped meanwhile is not stepped.
        if (IsRunning(timeline))
            timeline->OnEventUpdate(deltaTime);
    if (_changeSkillDuration > 0.0f) {
        _changeSkillDurationTemp += deltaTime;
        // The time must be exceeded, not just reached: a duration of 1 s in steps of 0.25 s ends
        // on the fifth step.
        if (_changeSkillDurationTemp > _changeSkillDuration) {
            _changeSkillDurationTemp = 0.0f;
            _changeSkillDuration = 0.0f;
            // An empty saved list means there is nothing to put back for that kind, so the list in
            // use stays as it is.
            if (!tempNormalSkillList.empty()) {
                normalSkillList = tempNormalSkillList;
                tempNormalSkillList.clear();
            }
            if (!tempSkillList.empty()) {
                skillList = tempSkillList;
                tempSkillList.clear();
            }
        }
    }
}

SkillObject *SkillController::WaitingTapSkill() {
    std::shared_ptr<SkillObject> skill = waitSkillObject.lock();
    // The local owner ends with this call, so the caller gets a borrowed pointer, valid only while
    // something else, such as the skill table, holds the skill.
    return skill.get();
}

bool SkillController::AimTapSkill(const engine::Ray &ray) {
    if (!WaitingTapSkill()) {
        // The waiting skill went with its character: drop the marker it left.
        ClearTapWait();
        return false;
    }
    engine::PhysicsWorld *physics = engine::PhysicsWorld::Current();
    if (!physics)
        return false;
    uint32_t ground = engine::Engine::Current().layers().GetMask({kTapLayer});
    // The mask limits the ray to the ground layer, so colliders on other layers do not block the
    // aim.
    std::optional<engine::RaycastHit> hit = physics->Raycast(ray, kTapRayLength, ground);
    // A miss leaves the last hit point, marker and stage untouched, so an earlier aim can still be
    // released.
    if (!hit)
        return false;
    waitSkillTapPosition = hit->point;
    if (BaseStageEntity *marker = effectEntity.Get()) {
        engine::GameObject *body = marker->body();
        (body ? body->transform() : marker->transform())->SetPosition(hit->point);
    }
    // ReleaseTapSkill fires only in this stage, so a release without a ground hit does not cast.
    tapStage = TapSkillStage::Play;
    return true;
}

bool SkillController::ReleaseTapSkill() {
    // Shared ownership is held for the whole call, so the skill outlives its own start even if the
    // table drops it meanwhile.
    std::shared_ptr<SkillObject> skill = waitSkillObject.lock();
    BaseStageEntity *marker = effectEntity.Get();
    if (!skill) {
        ClearTapWait();
        return false;
    }
    // Not aimed yet: the wait is kept, and a later drag can still aim the skill.
    if (!marker || !marker->body() || tapStage != TapSkillStage::Play)
        return false;
    // The released skill plays its steps: it is its caster's current skill again.
    if (skill->skillController)
        skill->skillController->_currentSkillObject = skill.get();
    // Started before the wait is cleared, so the waiting skill and its marker can still be reached
    // while it runs.
    skill->RealStartSkil();
    ClearTapWait();
    return true;
}

void SkillController::ClearTapWait() {
    waitSkillObject.reset();
    if (BaseStageEntity *marker = effectEntity.Get())
        marker->Clear();
    effectEntity = {};
}

void SkillController::CancelTapWait() {
    SkillObject *skill = WaitingTapSkill();
    // The wait is shared between controllers, so one that belongs to another character must
    // survive this owner's end.
    if (skill && skill->skillController == this)
        ClearTapWait();
}
