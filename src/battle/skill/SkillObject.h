#pragma once

#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Sequence.h"

class CharacterEntity;
class HitEventsObject;
class SkillAnimation;
class SkillController;
class SkillResourceModel;

// One loaded skill of one character: its animation steps, its timeline and its cooldown. Made
// once when the skill loads and reused by every cast. Its controller holds it shared, so area
// attacks and the tap wait can hold it weakly: both outlive a character that dies meanwhile.
class SkillObject : public std::enable_shared_from_this<SkillObject> {
public:
    // Kept: the cooldown ends this many seconds before the cd x CD_SLOW that the cast announces
    // and GetCurrentCDTime reports, as designed.
    static constexpr float kCooldownEndsEarly = 10.0f;

    SkillObject();
    ~SkillObject();
    SkillObject(const SkillObject &) = delete;
    SkillObject &operator=(const SkillObject &) = delete;

    // Builds one step per animation record and the timeline; the elapsed cooldown starts at cd.
    void OnInit(std::shared_ptr<const SkillResourceModel> model, CharacterEntity *entity);

    // The cast after the controller's checks: level, conditions, then the tap wait or the real
    // start. False when a check fails.
    bool StartSkill(bool needMove);
    // Tilt, facing, the first animation step, the timeline and the cooldown.
    void RealStartSkil();
    bool IsLevelUnlock() const;
    bool IsConditionFull() const;
    // Leaves cooldown and the controller's cooldown list.
    void FinishSkill();
    // Leaves cooldown; the remaining time reads 0; stays listed.
    void ResetCD();
    // cd x CD_SLOW minus the elapsed time.
    float GetCurrentCDTime() const;
    // The step that plays, while there is one.
    void UpdateAnimation(float deltaTime);
    // The cooldown tick.
    void OnUpdate(float deltaTime);
    // Announces the cooldown ("SetArmBtnCDState") and starts it.
    void PlaySkillResBack();
    // The end of a step: the next one, or back to idle and the end of the chain.
    void AnimationFinishCallback();

    const SkillResourceModel &GetModel() const { return *_model; }
    const std::shared_ptr<const SkillResourceModel> &model() const { return _model; }
    int skillId() const;
    HitEventsObject *timeline() const { return _eventObject.get(); }
    float elapsedCooldown() const { return _timeTemp; }

    SkillController *skillController = nullptr;
    bool isInCD = false;
    engine::Handle<CharacterEntity> entity;
    bool needMove = false;

private:
    void TurnZ();
    void RotateByType();
    static void TurnAround(CharacterEntity &caster, const CharacterEntity &target);
    static engine::Sequence IdleNextFrameCor(engine::Handle<CharacterEntity> caster);

    std::shared_ptr<const SkillResourceModel> _model;
    std::vector<std::unique_ptr<SkillAnimation>> _skillAnimationList;
    int _skillAnimationIndex = 0;
    float _timeTemp = 0.0f;
    std::unique_ptr<HitEventsObject> _eventObject;
};
