#pragma once

#include <memory>

#include "data/skillTypes.h"
#include "engine/core/Handle.h"

class BaseSkillEventModel;
class CharacterEntity;
class SkillEventContainer;
class SkillObject;

// Base of the skill-event classes, one per SkillEventType (skillEventRegistry builds them). An
// event object is made once per character and skill when the skill loads and acts each time its
// slot fires; it keeps its record (shared with the skill's data) and its caster. Events own the
// work they start and create nothing per frame.
class BaseSAEvent {
public:
    explicit BaseSAEvent(SkillEventType type) : skillEventType(type) {}
    virtual ~BaseSAEvent() = default;
    BaseSAEvent(const BaseSAEvent &) = delete;
    BaseSAEvent &operator=(const BaseSAEvent &) = delete;

    // Keeps the record and the caster.
    virtual void OnInit(std::shared_ptr<const BaseSkillEventModel> eventModel, CharacterEntity *entity);
    // The action, when the slot fires.
    virtual void OnEventStart() {}

    // The slot's skill, or null before the event joined a slot.
    SkillObject *skill() const;

    std::shared_ptr<const BaseSkillEventModel> model;
    const SkillEventType skillEventType;
    SkillEventContainer *container = nullptr;

protected:
    // The record as its own kind; the table gives every kind the class of that kind.
    template <class M> std::shared_ptr<const M> Record() const { return std::static_pointer_cast<const M>(model); }

    engine::Handle<CharacterEntity> _entity;
};
