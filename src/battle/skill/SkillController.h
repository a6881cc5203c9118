#pragma once

#include <map>
#include <memory>
#include <vector>

#include "battle/skill/TapSkillStage.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector3.h"

class BaseStageEntity;
class CharacterEntity;
class HitEventsObject;
class SkillObject;

namespace engine {
struct Ray;
}

// A character's skills: the table of skills it can cast, the cast, the cooldowns, the animation
// chain of the skill that plays and the timelines that run. Created by the character's load
// completion, which owns it, and ticked by the character's update (after its state machine).
// Casts come from the AI, the character's cast operations and chaining skill events.
//
// The tap wait is shared by every controller: at most one tap-aimed skill waits at a time. The
// battlefield input aims it (AimTapSkill) while the player drags over the ground and fires it on
// release (ReleaseTapSkill); while a skill waits, a drag aims it instead of moving a character.
class SkillController {
public:
    // Ground layer and ray length of the aim.
    static constexpr const char *kTapLayer = "Terrian";
    static constexpr float kTapRayLength = 5000.0f;
    // Where a new aim marker waits, out of sight.
    static constexpr engine::Vector3 kMarkerParking{1000.0f, 1000.0f, 1000.0f};

    SkillController();
    ~SkillController();
    SkillController(const SkillController &) = delete;
    SkillController &operator=(const SkillController &) = delete;

    // Binds the owner, takes both lists and loads the special skills, then the normal ones.
    void OnInit(CharacterEntity *entity, std::vector<int> skillIDList, std::vector<int> normalSkillIDList);
    // Loads each id not loaded yet; an id without a skill file (the reader logs it) is skipped.
    void LoadSkillData(CharacterEntity *entity, const std::vector<int> &skillIDList, bool isNormalSkill);

    // Casting. PlaySkill is false for an unknown id (logged), a skill in cooldown, or a failed
    // level or condition check; a skill becomes the current one only when its start succeeded.
    bool PlaySkill(int skillID, bool needMove);
    // Whether the skill could be cast now by level: a query, it changes nothing.
    bool IsLevelUnlock(int skillID) const;
    // Stops the current skill's timeline and returns the owner to idle; its cooldown runs on.
    void StopCurrentSkill();
    // False while the current skill cannot be interrupted; otherwise stops it and answers true.
    bool CanCurrentSkillBeBreak();
    SkillObject *GetCurrentSkill() const { return _currentSkillObject; }
    // The special skill at index, -1 past the end.
    int GetSkillID(int index) const;
    // The current skill's animations are over (or the hero was steered away).
    void FinishAnimation() { _currentSkillObject = nullptr; }
    // The current skill leaves cooldown now, keeping its elapsed time.
    void ResetCD();
    // Every cooling skill leaves cooldown and reads 0 remaining.
    void ResetAllCD();
    // Forwards to the current skill; nothing in the game calls it.
    void PlaySkillResBack();

    // The timed swap of the skill lists (the change-skill event).
    void ChangeNormalSkill(const std::vector<int> &normalSkills);
    void ChangeSkill(const std::vector<int> &skills);
    void SetChangeSkillDuration(float duration);

    // Running timelines and cooling skills, each listed once.
    void AddEventObject(HitEventsObject *hitEventsObject);
    void RemoveFinishHitEventsObject(HitEventsObject *hitEventsObject);
    void RemoveFinishSkillObject(SkillObject *skillObject);
    bool IsRunning(const HitEventsObject *hitEventsObject) const;
    const std::vector<HitEventsObject *> &runningTimelines() const { return _hitEventsObjectList; }
    const std::vector<SkillObject *> &coolingSkills() const { return _runningSkillObject; }
    // The loaded skill of an id, or null.
    SkillObject *Find(int skillID) const;

    // The frame step: cooldowns, the current skill's animation, the timelines, the timed swap.
    void OnUpdate(float deltaTime);

    // The tap wait. Aim: a ray onto the ground moves the marker to the hit and readies the
    // release; false when no skill waits or the ray misses. Release: fires the waiting skill once
    // it is aimed and forgets the wait and its marker; false when there is nothing to fire.
    static bool AimTapSkill(const engine::Ray &ray);
    static bool ReleaseTapSkill();
    static SkillObject *WaitingTapSkill();
    // Forgets the wait and clears its marker.
    static void ClearTapWait();
    // Called when the owner dies, is cleared or leaves the scene: a wait of its own ends.
    void CancelTapWait();

    // Class-wide tap state.
    static inline std::weak_ptr<SkillObject> waitSkillObject;
    static inline engine::Vector3 waitSkillTapPosition;
    static inline engine::Handle<BaseStageEntity> effectEntity;
    static inline TapSkillStage tapStage = TapSkillStage::Wait;

    // Every loaded skill by id.
    std::map<int, std::shared_ptr<SkillObject>> skillObjectList;
    std::vector<int> normalSkillList;
    std::vector<int> skillList;
    std::vector<int> tempNormalSkillList;
    std::vector<int> tempSkillList;

private:
    void LoadSkillDataI(CharacterEntity *entity, int skillID);

    std::vector<SkillObject *> _runningSkillObject;
    std::vector<HitEventsObject *> _hitEventsObjectList;
    // Snapshots the sweeps walk, so a list that changes under a sweep skips no one.
    std::vector<SkillObject *> _cooldownSweep;
    std::vector<HitEventsObject *> _timelineSweep;
    SkillObject *_currentSkillObject = nullptr;
    float _changeSkillDurationTemp = 0.0f;
    float _changeSkillDuration = 0.0f;
    engine::Handle<CharacterEntity> _entity;
};
