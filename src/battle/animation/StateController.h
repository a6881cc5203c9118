#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/animation/BaseState.h"
#include "battle/animation/StateType.h"
#include "engine/anim/AnimatorOverrideController.h"
#include "engine/core/Handle.h"
#include "engine/core/Sequence.h"

class CharacterEntity;

// A character's animation state machine (CharacterEntity::stateController). It sorts the body's
// clips into state types by keywords in their names, makes one state object per type found and
// plays clips by name through a queue, so a reaction clip can be followed by idle. It also starts
// the death's delayed clear.
class StateController {
public:
    // What a clip name means: its state type and, for some rows, the role it takes.
    enum class ClipRole { None, Idle, Beaten, Jitui, Move, Dead, Jifei, RuChang, Unmatched };
    struct ClipClass {
        StateType type = StateType::IdleState;
        ClipRole role = ClipRole::Unmatched;
    };

    // The keyword table alone, case-sensitive, first matching row wins (the content validator
    // uses it too).
    static ClipClass ClassifyClip(std::string_view clipName);

    StateController();
    ~StateController();

    // Classifies the body's clips and starts the entrance clip (then idle) or idle. A second call
    // (a new body) adds the new clips' states and keeps the existing ones and the queue.
    void OnInit(CharacterEntity *entity);
    // Queues the clip; with needSwitch the queue is emptied first and the clip plays at once.
    void AddAnimation(const std::string &animationName, bool needSwitch);
    // Plays the queue's head. A clip whose state type has no state object is logged and skipped.
    void Switch();
    // The clip's type, recording it as the idle, move or entrance clip or in the reaction lists.
    StateType GetStateType(const std::string &stateName);
    bool AddRuChang(bool needSwitch);
    void AddIdle(bool needSwitch);
    void AddMove(bool needSwitch);
    // Waits one frame on the character, then AddDead on its state controller of that time;
    // skipped when the character was revived or is gone. Static: the controller may be replaced
    // while it waits.
    static engine::Sequence AddDeadCor(engine::Handle<CharacterEntity> entity, bool needSwitch);
    // Starts the delayed clear on Main, then switches to a random death clip when there is one.
    void AddDead(bool needSwitch);
    // A random hit / knock-back / knock-up clip followed by idle, each falling back to the previous.
    void AddBeaten();
    void AddBeatenBack();
    void AddBeatenDown();
    float GetSpeed() const;
    void SetSpeed(float animatorSpeed);
    void PlayAnimation(const std::string &animation, std::vector<std::string> effects);
    void Update();

    BaseState *currentState() const { return _currentState; }
    // The state object of a type, or null.
    BaseState *GetState(StateType type) const;

    std::deque<std::string> animationWillPlayList;
    std::map<StateType, std::unique_ptr<BaseState>> stateMap;
    std::string moveAnimationName;
    std::string idleAnimationName;
    std::string zhandouIdleAnimationName;
    std::string ruchangAnimationName;

    const std::vector<std::string> &beatenNames() const { return _beatenNameList; }
    const std::vector<std::string> &jituiNames() const { return _jituiNameList; }
    const std::vector<std::string> &jifeiNames() const { return _jifeiNameList; }
    const std::vector<std::string> &deathNames() const { return _siwangNameList; }
    const std::map<std::string, StateType> &unmatchedNames() const { return _nameToStateTypeDic; }

private:
    // Hosted by Main so it outlives the character; a clear whose death was undone is skipped.
    static engine::Sequence DelayedClear(engine::Handle<CharacterEntity> entity, uint32_t lifeGeneration);
    static std::unique_ptr<BaseState> CreateState(StateType type);
    void SwitchToRandom(const std::vector<std::string> &names, bool queueIdle);

    BaseState *_currentState = nullptr;
    std::unique_ptr<engine::AnimatorOverrideController> _overrideController;
    engine::Handle<CharacterEntity> _entity;
    std::map<std::string, StateType> _nameToStateTypeDic;
    std::vector<std::string> _beatenNameList;
    std::vector<std::string> _jifeiNameList;
    std::vector<std::string> _jituiNameList;
    std::vector<std::string> _siwangNameList;
    std::vector<std::string> _currentAnimationEffectList;
};
