#pragma once

#include <memory>
#include <vector>

#include "engine/core/Handle.h"

class CharacterEntity;
class SkillController;
class SkillEventContainer;
class SkillEventContainerModel;
class SkillObject;

// A skill's timeline: its slots in file order, each fired once per run in the first frame whose
// accumulated time is strictly past the slot's time. Owned by its SkillObject and restarted by
// every real start; the controller steps it while it is listed as running.
class HitEventsObject {
public:
    explicit HitEventsObject(SkillController *controller);
    ~HitEventsObject();
    HitEventsObject(const HitEventsObject &) = delete;
    HitEventsObject &operator=(const HitEventsObject &) = delete;

    void OnInit(CharacterEntity *entity, SkillObject *skillObject,
                const std::vector<SkillEventContainerModel> &skillEventListModel);
    // Time 0, every slot unfired.
    void OnStart();
    // One step; the timeline leaves the running list once every slot fired.
    void OnEventUpdate(float deltaTime);
    void OnUpdate(float deltaTime) { OnEventUpdate(deltaTime); }
    bool IsOnEntity(int skillID) const;

    SkillObject *skillObject() const { return _skillObject; }
    const std::vector<std::unique_ptr<SkillEventContainer>> &slots() const { return _eventContainerList; }
    float time() const { return _timeTemp; }

    SkillController *skillController = nullptr;

private:
    std::vector<std::unique_ptr<SkillEventContainer>> _eventContainerList;
    SkillObject *_skillObject = nullptr;
    engine::Handle<CharacterEntity> _entity;
    float _timeTemp = 0.0f;
    int _index = 0;
};
