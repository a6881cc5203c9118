#pragma once

#include <memory>
#include <vector>

#include "engine/core/Handle.h"

class BaseSAEvent;
class BaseSkillEventModel;
class CharacterEntity;
class SkillEventContainerModel;
class SkillObject;

// One slot of a skill's timeline: the event objects of its records, made once when the skill
// loads (by the fixed table of skillEventRegistry) and fired together, in record order, when the
// slot's time has passed. Owned by the timeline.
class SkillEventContainer {
public:
    SkillEventContainer();
    ~SkillEventContainer();
    SkillEventContainer(const SkillEventContainer &) = delete;
    SkillEventContainer &operator=(const SkillEventContainer &) = delete;

    void OnInit(CharacterEntity *entity, const SkillEventContainerModel &model, SkillObject *skillObject);
    void CreateEvent(const BaseSkillEventModel &model);
    // Fires every event of the run, in order.
    void StartEvent();
    // Unfired, with the run's list taken afresh from the events.
    void OnReset();

    std::vector<std::unique_ptr<BaseSAEvent>> eventList;
    const SkillEventContainerModel *model = nullptr;
    SkillObject *skillObject = nullptr;
    bool isStart = false;
    std::vector<BaseSAEvent *> runningEventList;

private:
    engine::Handle<CharacterEntity> _entity;
};
