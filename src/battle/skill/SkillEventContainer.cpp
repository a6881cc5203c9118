/*
 * Turns a slot's records into event objects and prepares them for each run. OnInit builds the
 * events once into eventList, which owns them; OnReset refills the running list with plain
 * pointers to them, and StartEvent starts whatever that list holds. A run therefore needs OnReset
 * before StartEvent.
 */
#include "battle/skill/SkillEventContainer.h"

#include <string>

#include "battle/entity/CharacterEntity.h"
#include "battle/skill/SkillObject.h"
#include "battle/skill/events/BaseSAEvent.h"
#include "battle/skill/events/skillEventRegistry.h"
#include "data/SkillEventContainerModel.h"
#include "data/SkillResourceModel.h"
#include "engine/core/Log.h"

SkillEventContainer::SkillEventContainer() = default;
SkillEventContainer::~SkillEventContainer() = default;

void SkillEventContainer::OnInit(CharacterEntity *entity, const SkillEventContainerModel &slot, SkillObject *skill) {
    _entity = entity;
    model = &slot;
    skillObject = skill;
    for (const auto &record : slot.skillEventList)
        if (record)
            CreateEvent(*record);
}

void SkillEventContainer::CreateEvent(const BaseSkillEventModel &record) {
    std::unique_ptr<BaseSAEvent> event = skillevents::Create(record.eventType);
    if (!event) {
        // The reader delivers no record without a class; a hand-made one is refused here.
        engine::Log::Error("No skill event class for kind " + std::to_string(static_cast<int>(record.eventType)));
        return;
    }
    event->container = this;
    // The record lives in the skill's data, which the event then keeps alive.
    std::shared_ptr<const BaseSkillEventModel> shared;
    // This shared_ptr points at the record but counts as an owner of the whole model, so nothing
    // is copied. Without a skill or model it stays empty and the event receives null.
    if (skillObject && skillObject->model())
        shared = std::shared_ptr<const BaseSkillEventModel>(skillObject->model(), &record);
    event->OnInit(std::move(shared), _entity.Get());
    eventList.push_back(std::move(event));
}

void SkillEventContainer::StartEvent() {
    isStart = true;
    // Walked by index with the size read anew each time, so an event that changes the list while
    // starting cannot invalidate an iterator.
    for (size_t i = 0; i < runningEventList.size(); ++i)
        runningEventList[i]->OnEventStart();
}

void SkillEventContainer::OnReset() {
    isStart = false;
    // Emptied first, so repeated resets do not list an event twice.
    runningEventList.clear();
    for (const auto &event : eventList)
        runningEventList.push_back(event.get());
}
