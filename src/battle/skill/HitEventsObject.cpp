/*
 * Plays a list of timed skill events. OnInit builds the slots from the records, OnStart rewinds
 * the run, and OnEventUpdate advances the clock and fires what is due. Call OnStart before
 * stepping, since it alone zeroes the fired count that decides when the run is over.
 */
#include "battle/skill/HitEventsObject.h"

#include "battle/entity/CharacterEntity.h"
#include "battle/skill/SkillController.h"
#include "battle/skill/SkillEventContainer.h"
#include "battle/skill/SkillObject.h"
#include "data/SkillEventContainerModel.h"

HitEventsObject::HitEventsObject(SkillController *controller) : skillController(controller) {}
HitEventsObject::~HitEventsObject() = default;

void HitEventsObject::OnInit(CharacterEntity *entity, SkillObject *skill,
                             const std::vector<SkillEventContainerModel> &skillEventListModel) {
    _timeTemp = 0.0f;
    _skillObject = skill;
    _entity = entity;
    _eventContainerList.clear();
    for (const SkillEventContainerModel &record : skillEventListModel) {
        auto slot = std::make_unique<SkillEventContainer>();
        slot->OnInit(entity, record, skill);
        slot->OnReset();
        _eventContainerList.push_back(std::move(slot));
    }
}

void HitEventsObject::OnStart() {
    _timeTemp = 0.0f;
    _index = 0;
    for (const auto &slot : _eventContainerList)
        slot->OnReset();
}

void HitEventsObject::OnEventUpdate(float deltaTime) {
    _timeTemp += deltaTime;
    // By index: a slot's events may restart or stop this timeline.
    for (size_t i = 0; i < _eventContainerList.size(); ++i) {
        SkillEventContainer &slot = *_eventContainerList[i];
        // A slot at 0.5 waits while the clock reads exactly 0.5 and fires on the next step that
        // moves past it.
        if (slot.isStart || !(slot.model->time < _timeTemp))
            continue;
        // Counted before the event fires: an event that restarts this timeline zeroes the count,
        // and adding one afterwards would end the new run a slot too early.
        ++_index;
        slot.StartEvent();
        // A stop between slots: the later ones never fire.
        if (skillController && !skillController->IsRunning(this))
            return;
    }
    // An empty list matches at once, so such a timeline finishes on its first step.
    if (_index == static_cast<int>(_eventContainerList.size())) {
        if (skillController)
            skillController->RemoveFinishHitEventsObject(this);
        _timeTemp = 0.0f;
    }
}

bool HitEventsObject::IsOnEntity(int skillID) const {
    return _skillObject && _skillObject->skillId() == skillID;
}
