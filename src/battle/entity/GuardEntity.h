#pragma once

#include "battle/entity/CharacterEntity.h"
#include "engine/core/Handle.h"

class SlotEntity;

// A guard: the back-line character a guard slot creates for the career the player chose. It owns
// the skill button of its slot's index, stands still (speed 0) and, when it dies without rebirth,
// leaves its slot empty. A guard switched out is deactivated but kept by its slot.
class GuardEntity : public CharacterEntity {
public:
    static constexpr float kTeachCastDelay = 0.5f;

    void LoadFinish() override;
    void OnSpawn() override;
    void OnDeSpawn() override;
    void Clear() override;
    void OnLeaveScene() override;
    void Dead() override;
    void ShowProgress() override;
    void Show3DLabel(int value) override { (void)value; }
    void PlaySkill(int skillID, bool needMove) override;
    bool CanBuffBeAdded(const BaseBuffModel &buffModel) const override;

    // The tutorial demonstrations: career 201 until step Teach_10 is passed, 300 until Teach_8;
    // marks the step passed and casts the first special skill 0.5 s later.
    void NewTeachUseSkill();
    static engine::Sequence TeachCastCor(engine::Handle<CharacterEntity> guard);

    // The slot's skill-button index and the slot.
    int index = 0;
    engine::Handle<SlotEntity> slotEntity;
};
