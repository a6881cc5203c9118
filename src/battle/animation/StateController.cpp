/*
 * Turns clip names into states and plays them in order. OnInit sorts the body's clips, fills the
 * name lists and builds the states; afterwards the Add methods put names into
 * animationWillPlayList, and Switch takes the head, finds its state and enters it. Update drives
 * the current state alone, and timed states such as a hit clip call Switch when they are done,
 * which is how a queued idle follows a reaction. A death also starts a delayed clear that does not
 * depend on the queue.
 */
#include "battle/animation/StateController.h"

#include <algorithm>

#include "battle/animation/BeatenState.h"
#include "battle/animation/DeadState.h"
#include "battle/animation/IdleState.h"
#include "battle/animation/MoveState.h"
#include "battle/animation/RuChangState.h"
#include "battle/animation/SkillState.h"
#include "battle/animation/ZhandouIdleState.h"
#include "battle/entity/CharacterEntity.h"
#include "battle/entity/mainHost.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/runtime/Engine.h"

namespace {

constexpr float kClearDelay = 5.0f;

bool ContainsAny(std::string_view name, std::initializer_list<std::string_view> words) {
    return std::any_of(words.begin(), words.end(),
                       [&](std::string_view w) { return name.find(w) != std::string_view::npos; });
}

// Switch classifies a name again when it plays it. Without this check a replayed hit clip would be
// listed twice and then be drawn more often.
void AddOnce(std::vector<std::string> &list, const std::string &name) {
    if (std::find(list.begin(), list.end(), name) == list.end())
        list.push_back(name);
}

} // namespace

StateController::StateController() = default;
StateController::~StateController() = default;

// Keywords match anywhere in the name, so the order of the rows decides when several fit:
// "skill_move" is a skill clip and "dead_idle" an idle one. Moving a row changes how such clips
// are sorted.
StateController::ClipClass StateController::ClassifyClip(std::string_view name) {
    using T = StateType;
    if (ContainsAny(name, {"idle", "stand", "daiji"}))
        return {T::IdleState, ClipRole::Idle};
    if (ContainsAny(name, {"skill", "pugong", "gongji", "attack"}))
        return {T::SkillState, ClipRole::None};
    if (ContainsAny(name, {"shouji"}))
        return {T::BeatenState, ClipRole::Beaten};
    if (ContainsAny(name, {"jitui"}))
        return {T::BeatenState, ClipRole::Jitui};
    if (ContainsAny(name, {"run", "move"}))
        return {T::MoveState, ClipRole::Move};
    if (ContainsAny(name, {"dead"}))
        return {T::DeadState, ClipRole::Dead};
    if (ContainsAny(name, {"xuanyun", "chanrao"}))
        return {T::SkillState, ClipRole::None};
    if (ContainsAny(name, {"miss", "appear", "tuci"}))
        return {T::SkillState, ClipRole::None};
    if (ContainsAny(name, {"jifei"}))
        return {T::BeatenState, ClipRole::Jifei};
    if (ContainsAny(name, {"ruchang"}))
        return {T::RuChangState, ClipRole::RuChang};
    return {T::IdleState, ClipRole::Unmatched};
}

// The idle, move and entrance names hold one clip each, so the last one classified wins, while the
// lists gather all of theirs. As Switch comes through here too, playing a different idle clip by
// name also makes it the idle that later reactions return to.
StateType StateController::GetStateType(const std::string &stateName) {
    ClipClass c = ClassifyClip(stateName);
    switch (c.role) {
    case ClipRole::Idle:
        idleAnimationName = stateName;
        break;
    case ClipRole::Beaten:
        AddOnce(_beatenNameList, stateName);
        break;
    case ClipRole::Jitui:
        AddOnce(_jituiNameList, stateName);
        break;
    case ClipRole::Move:
        moveAnimationName = stateName;
        break;
    case ClipRole::Dead:
        AddOnce(_siwangNameList, stateName);
        break;
    case ClipRole::Jifei:
        AddOnce(_jifeiNameList, stateName);
        break;
    case ClipRole::RuChang:
        ruchangAnimationName = stateName;
        break;
    case ClipRole::Unmatched:
        // Remembered so that Switch finds the type without classifying again. The clip plays as
        // idle but does not replace idleAnimationName.
        _nameToStateTypeDic[stateName] = StateType::IdleState;
        break;
    case ClipRole::None:
        break;
    }
    return c.type;
}

std::unique_ptr<BaseState> StateController::CreateState(StateType type) {
    switch (type) {
    case StateType::IdleState:
        return std::make_unique<IdleState>();
    case StateType::ZhandouIdleState:
        return std::make_unique<ZhandouIdleState>();
    case StateType::MoveState:
        return std::make_unique<MoveState>();
    case StateType::BeatenState:
        return std::make_unique<BeatenState>();
    case StateType::SkillState:
        return std::make_unique<SkillState>();
    case StateType::DeadState:
        return std::make_unique<DeadState>();
    case StateType::RuChangState:
        return std::make_unique<RuChangState>();
    case StateType::ControlState:
    case StateType::WaitState:
        break;
    }
    return nullptr;
}

void StateController::OnInit(CharacterEntity *entity) {
    _entity = entity;
    engine::Animator *a = entity ? entity->animator.Get() : nullptr;
    if (!a || !a->controller()) {
        engine::Log::Error("StateController : no animator controller on " +
                           (entity ? entity->gameObject()->name() : std::string("?")));
        return;
    }
    _overrideController = std::make_unique<engine::AnimatorOverrideController>(a->controller());
    for (const auto &clip : _overrideController->animationClips()) {
        if (!clip)
            continue;
        // Classified before the check for an existing state: a second hit clip needs no state of
        // its own but still has to join its list.
        StateType type = GetStateType(clip->name);
        if (stateMap.count(type))
            continue;
        std::unique_ptr<BaseState> state = CreateState(type);
        if (!state)
            continue;
        state->animationName = clip->name;
        state->entity = entity;
        state->animator = a;
        stateMap.emplace(type, std::move(state));
    }
    if (stateMap.count(StateType::RuChangState)) {
        // The entrance must be added first, since its switch empties the queue; idle then waits
        // behind it until RuChangState switches.
        AddRuChang(true);
        AddAnimation(idleAnimationName, false);
    } else if (stateMap.count(StateType::IdleState)) {
        AddAnimation(idleAnimationName, true);
    }
}

void StateController::AddAnimation(const std::string &animationName, bool needSwitch) {
    if (needSwitch) {
        // Whatever was waiting is dropped, such as the idle queued behind an interrupted hit clip.
        animationWillPlayList.clear();
        animationWillPlayList.push_back(animationName);
        Switch();
        return;
    }
    animationWillPlayList.push_back(animationName);
}

void StateController::Switch() {
    if (animationWillPlayList.empty())
        return;
    // A copy, because the pop below destroys the queued string while the name is still needed.
    std::string name = animationWillPlayList.front();
    auto known = _nameToStateTypeDic.find(name);
    StateType type = known != _nameToStateTypeDic.end() ? known->second : GetStateType(name);
    // Removed before the state is looked up, so a clip without a state cannot block the queue. In
    // that case the current state simply goes on.
    animationWillPlayList.pop_front();
    BaseState *next = GetState(type);
    if (!next) {
        CharacterEntity *entity = _entity.Get();
        engine::Log::Error("StateController : no state for the clip \"" + name + "\" on " +
                           (entity ? entity->gameObject()->name() : std::string("?")));
        return;
    }
    if (_currentState)
        _currentState->Exit();
    _currentState = next;
    _currentState->Enter(name);
}

BaseState *StateController::GetState(StateType type) const {
    auto it = stateMap.find(type);
    return it == stateMap.end() ? nullptr : it->second.get();
}

bool StateController::AddRuChang(bool needSwitch) {
    if (ruchangAnimationName.empty())
        return false;
    AddAnimation(ruchangAnimationName, needSwitch);
    return true;
}

void StateController::AddIdle(bool needSwitch) {
    AddAnimation(idleAnimationName, needSwitch);
}

void StateController::AddMove(bool needSwitch) {
    AddAnimation(moveAnimationName, needSwitch);
}

engine::Sequence StateController::AddDeadCor(engine::Handle<CharacterEntity> handle, bool needSwitch) {
    CharacterEntity *entity = handle.Get();
    uint32_t generation = entity ? entity->lifeGeneration() : 0;
    co_await engine::NextFrame{};
    entity = handle.Get();
    if (!entity || entity->lifeGeneration() != generation || !entity->stateController)
        co_return;
    entity->stateController->AddDead(needSwitch);
}

void StateController::AddDead(bool needSwitch) {
    (void)needSwitch;
    CharacterEntity *entity = _entity.Get();
    if (!entity)
        return;
    // Started before a death clip is looked for, so a body without one is still cleared.
    mainhost::Start(DelayedClear(_entity, entity->lifeGeneration()), *entity);
    // No idle is queued, so the character does not stand up again after the death clip.
    if (!_siwangNameList.empty())
        SwitchToRandom(_siwangNameList, false);
}

engine::Sequence StateController::DelayedClear(engine::Handle<CharacterEntity> handle, uint32_t lifeGeneration) {
    co_await engine::WaitSeconds(kClearDelay);
    // Once the delay is over, a stopped character is waited for frame by frame. The handle is
    // resolved anew each time, so the loop also ends when the character is gone.
    while (CharacterEntity *entity = handle.Get()) {
        if (!entity->isStop())
            break;
        co_await engine::NextFrame{};
    }
    CharacterEntity *entity = handle.Get();
    // A revival (rebirth talent, paid revival) since this death makes this clear stale.
    if (!entity || entity->lifeGeneration() != lifeGeneration)
        co_return;
    entity->Clear();
    // Written after Clear, so isDead ends up true whatever Clear leaves in it.
    entity->characterInfo.isDead = true;
}

void StateController::SwitchToRandom(const std::vector<std::string> &names, bool queueIdle) {
    // The list must not be empty, which the callers check, as there would be no index to draw. For
    // three names the index has to be 0, 1 or 2.
    int index = engine::Engine::Current().random().Range(0, static_cast<int>(names.size()));
    AddAnimation(names[index], true);
    // Added after the clip, whose switch would otherwise have emptied it from the queue.
    if (queueIdle)
        AddAnimation(idleAnimationName, false);
}

void StateController::AddBeaten() {
    if (!_beatenNameList.empty())
        SwitchToRandom(_beatenNameList, true);
}

void StateController::AddBeatenBack() {
    if (_jituiNameList.empty()) {
        AddBeaten();
        return;
    }
    SwitchToRandom(_jituiNameList, true);
}

// The fallback goes from jifei through jitui to shouji clips. With none of them nothing is queued
// and the current state carries on.
void StateController::AddBeatenDown() {
    if (_jifeiNameList.empty()) {
        AddBeatenBack();
        return;
    }
    SwitchToRandom(_jifeiNameList, true);
}

float StateController::GetSpeed() const {
    CharacterEntity *entity = _entity.Get();
    engine::Animator *a = entity ? entity->animator.Get() : nullptr;
    // A result of 0 can mean a halted animator or none at all.
    return a ? a->speed() : 0.0f;
}

void StateController::SetSpeed(float animatorSpeed) {
    CharacterEntity *entity = _entity.Get();
    if (engine::Animator *a = entity ? entity->animator.Get() : nullptr)
        a->SetSpeed(animatorSpeed);
}

void StateController::PlayAnimation(const std::string &animation, std::vector<std::string> effects) {
    (void)animation;
    _currentAnimationEffectList = std::move(effects);
}

void StateController::Update() {
    if (_currentState)
        _currentState->Update();
}
