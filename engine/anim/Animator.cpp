/*
 * Plays one clip at a time on a game object by writing sprite frames and transform keys, running
 * the state's behaviours and sending clip events to sibling components. Callers only record
 * wishes, a trigger or a new controller; Step turns them into state changes, through EnterState
 * when a clip starts. State index, state time and the entered and ended flags are shared by these
 * methods. The per-state lists of behaviours and targets must match the controller's states, so
 * Rebuild has to run before a new controller plays.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationSystem.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

namespace {

// Gives currentClipName something with static lifetime to return by reference when there is no
// state.
const std::string kNoClip;

// Field errors of behaviours name the controller and the state.
class BehaviourReadContext : public FieldReadContext {
public:
    // Keeps references only, so both strings must outlive the context; Rebuild uses it within one
    // loop pass.
    BehaviourReadContext(const std::string &source, const std::string &state) : _source(source), _state(state) {}
    GameObject *ResolveObject(std::string_view) const override {
        Error("object references are not allowed in behaviour fields");
        return nullptr;
    }
    void Error(std::string_view message) const override {
        Log::Error("Animator controller " + _source + ", state " + _state + ": " + std::string(message));
    }

private:
    const std::string &_source;
    const std::string &_state;
};

} // namespace

// The system lists animators by raw pointer, so one still listed has to leave before its memory
// goes.
Animator::~Animator() {
    if (_inSystem)
        if (AnimationSystem *system = AnimationSystem::Current())
            system->Remove(this);
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    // Behaviours run inside the step; their list must not change under them.
    if (_inStep) {
        // A second call within the same step replaces the first. The separate flag is needed
        // because null is a valid controller to switch to.
        _deferredController = std::move(controller);
        _hasDeferredController = true;
        return;
    }
    _controller = std::move(controller);
    Rebuild();
}

void Animator::SetSpeed(float speed) {
    // NaN fails the comparison too and becomes 0.
    _speed = speed > 0.0f ? speed : 0.0f;
}

// Creates fresh behaviour objects and empty targets, one slot per state in controller order, then
// restarts. Values that old behaviours had gathered are lost, even when the same controller is set
// again.
void Animator::Rebuild() {
    _builtFor = _controller.get();
    _behaviours.clear();
    _targets.clear();
    if (_controller) {
        const auto &states = _controller->states();
        _behaviours.resize(states.size());
        _targets.resize(states.size());
        AnimationSystem *system = AnimationSystem::Current();
        for (size_t i = 0; i < states.size(); ++i) {
            for (const AnimatorController::BehaviourSetup &setup : states[i].behaviours) {
                const auto *entry = system ? system->behaviours().Find(setup.type) : nullptr;
                BehaviourReadContext ctx(_controller->path(), states[i].clip->name);
                if (!entry) {
                    // A bad entry is skipped and the clip still plays. Without a running animation
                    // system every type counts as unknown.
                    ctx.Error("unknown behaviour type " + setup.type);
                    continue;
                }
                std::unique_ptr<StateMachineBehaviour> behaviour = entry->create();
                DataClassRegistry<StateMachineBehaviour>::ReadFields(*entry, *behaviour, setup.fields, ctx);
                _behaviours[i].push_back(std::move(behaviour));
            }
        }
    }
    Restart();
}

// Goes back to the idle state and shows its first pose at once, without calling OnStateExit on the
// state left. Clearing the entered flag makes the next Step call OnStateEnter, unless a trigger
// arrives first and its state is entered instead.
void Animator::Restart() {
    _state = _controller ? _controller->idleState() : -1;
    _pendingState = -1;
    _time = 0.0f;
    _entered = false;
    _ended = false;
    if (_state >= 0)
        Apply();
}

void Animator::SetTrigger(std::string_view clipName) {
    int state = _controller ? _controller->FindState(clipName) : -1;
    if (state >= 0) {
        _pendingState = state;
        return;
    }
    if (std::find(_warnedTriggers.begin(), _warnedTriggers.end(), clipName) != _warnedTriggers.end())
        return;
    // Remembering the name keeps a trigger that is set every frame from filling the log.
    _warnedTriggers.emplace_back(clipName);
    Log::Warning("Animator on " + name() +
                 (_controller ? " has no clip named " : " has no controller for the trigger ") + std::string(clipName));
}

// Withdraws the pending trigger only if it is for this clip; a later trigger for another clip
// stays.
void Animator::ResetTrigger(std::string_view clipName) {
    if (_controller && _pendingState >= 0 && _controller->FindState(clipName) == _pendingState)
        _pendingState = -1;
}

const AnimatorController::State *Animator::CurrentState() const {
    if (!_controller || _state < 0 || _state >= static_cast<int>(_controller->states().size()))
        return nullptr;
    return &_controller->states()[static_cast<size_t>(_state)];
}

std::optional<AnimatorClipInfo> Animator::GetCurrentClipInfo() const {
    const AnimatorController::State *s = CurrentState();
    if (!s)
        return std::nullopt;
    return AnimatorClipInfo{s->clip.get(), 1.0f};
}

// State time is not wrapped for loops, so 1.5 seconds into a looping clip of 0.5 seconds reads as
// 3. The division needs a clip length above zero. The name points into the clip and is valid only
// while that clip lives.
AnimatorStateInfo Animator::GetCurrentStateInfo() const {
    const AnimatorController::State *s = CurrentState();
    if (!s)
        return {};
    return {&s->clip->name, s->clip->length, _time / s->clip->length, s->clip->loop};
}

const std::string &Animator::currentClipName() const {
    const AnimatorController::State *s = CurrentState();
    return s ? s->clip->name : kNoClip;
}

float Animator::currentClipLength() const {
    const AnimatorController::State *s = CurrentState();
    return s ? s->clip->length : 0.0f;
}

float Animator::normalizedTime() const {
    return GetCurrentStateInfo().normalizedTime;
}

StateMachineBehaviour *Animator::FindBehaviour(std::string_view clipName,
                                               bool (*matches)(StateMachineBehaviour *)) const {
    int state = _controller ? _controller->FindState(clipName) : -1;
    // The controller field can be filled before Rebuild has run, and then the behaviour list is
    // still empty.
    if (state < 0 || state >= static_cast<int>(_behaviours.size()))
        return nullptr;
    for (const auto &b : _behaviours[static_cast<size_t>(state)])
        if (matches(b.get()))
            return b.get();
    return nullptr;
}

void Animator::Step(float deltaTime) {
    if (!CurrentState())
        return;
    _inStep = true;
    if (_pendingState >= 0) {
        int next = _pendingState;
        // Cleared before entering, so that a trigger set by a behaviour or clip event during the
        // switch is kept for the next step.
        _pendingState = -1;
        EnterState(next);
    } else if (!_entered) {
        // First step after a restart: the idle state is entered at time 0 and this frame's delta
        // is not added.
        _entered = true;
        Call(Callback::Enter);
        Apply();
        if (const AnimatorController::State *s = CurrentState())
            FireClipEvents(*s->clip, 0.0f, 0.0f, true);
    } else {
        // Speed is checked again because the template field writes it directly, without the clamp
        // in SetSpeed.
        float step = _speed > 0.0f ? deltaTime * _speed : 0.0f;
        const AnimationClip &clip = *CurrentState()->clip;
        // The end is noticed in one step and acted on in a later one. With length 0.5 and steps of
        // 0.3, the second step reaches 0.6 and shows the last pose at normalised time 1.2; the
        // third enters idle. A step of 0 keeps holding.
        if (_ended && step > 0.0f) {
            EnterState(_controller->idleState());
        } else {
            float before = _time;
            _time += step;
            if (!clip.loop && _time >= clip.length)
                _ended = true;
            // The pose is written before the callbacks, so OnStateUpdate can adjust what the clip
            // has just set.
            Apply();
            Call(Callback::Update);
            if (step > 0.0f)
                FireClipEvents(clip, before, _time, false);
        }
    }
    // Must be false before SetController is called below, or the controller would be deferred
    // again.
    _inStep = false;
    if (_hasDeferredController) {
        _hasDeferredController = false;
        SetController(std::move(_deferredController));
    }
}

// The open start keeps an event that falls exactly on a step boundary from firing twice; the
// inclusive form is for entry, where an event at time 0 has no earlier step to catch it.
void Animator::FireClipEvents(const AnimationClip &clip, float from, float to, bool inclusive) {
    if (clip.events.empty())
        return;
    AnimationSystem *system = AnimationSystem::Current();
    ComponentRegistry *registry = system ? system->componentRegistry() : nullptr;
    if (!registry)
        return;
    // The state times due, then the calls: a called method may switch clips or remove the object.
    std::vector<std::string> due;
    float cycle = clip.loop ? clip.length : 0.0f;
    for (const ClipEvent &e : clip.events) {
        // Starts at the loop pass that contains the from time. For a looping clip of length 1 with
        // an event at 0.2, going from 0.9 to 2.3 tests 0.2, 1.2, 2.2 and 3.2 and queues the method
        // twice.
        float base = cycle > 0.0f ? std::floor(from / cycle) * cycle : 0.0f;
        for (int pass = 0; pass < 1024; ++pass) {
            float t = base + e.time;
            if (t > to)
                break;
            if (t > from || (inclusive && t >= from))
                due.push_back(e.method);
            if (cycle <= 0.0f)
                break;
            base += cycle;
        }
    }
    Handle<GameObject> holder(gameObject());
    for (const std::string &method : due) {
        GameObject *go = holder.Get();
        if (!go)
            return;
        // Handles are collected first because a called method may add or remove components while
        // the messages go out.
        std::vector<Handle<Component>> receivers;
        for (const auto &c : go->components())
            receivers.emplace_back(c.get());
        bool delivered = false;
        // Every component still alive gets the message, even after one has accepted it; the
        // animator itself is left out.
        for (const Handle<Component> &h : receivers)
            if (Component *c = h.Get(); c && c != this)
                delivered |= registry->SendMessage(*c, method, {}) == MessageResult::Delivered;
        if (!delivered && std::find(_warnedEvents.begin(), _warnedEvents.end(), method) == _warnedEvents.end()) {
            _warnedEvents.push_back(method);
            Log::Error("Clip event " + method + " of clip " + clip.name + " found no receiver on " + go->name());
        }
    }
}

// Also serves re-entry of the playing state, which then gets Exit and Enter like any other switch.
// Exit must run before the index and time change, since Call reads both. A state that was chosen
// but never entered gets no Exit.
void Animator::EnterState(int state) {
    if (_entered)
        Call(Callback::Exit);
    _state = state;
    _time = 0.0f;
    _ended = false;
    _entered = true;
    Call(Callback::Enter);
    Apply();
    if (const AnimatorController::State *s = CurrentState())
        FireClipEvents(*s->clip, 0.0f, 0.0f, true);
}

void Animator::Call(Callback which) {
    if (_state < 0 || _state >= static_cast<int>(_behaviours.size()))
        return;
    // Taken once, so all behaviours of the state see the same values.
    AnimatorStateInfo info = GetCurrentStateInfo();
    auto &list = _behaviours[static_cast<size_t>(_state)];
    for (size_t i = 0; i < list.size(); ++i) {
        // Tested before each behaviour, because an earlier one may have disabled the animator or
        // its object.
        if (!isActiveAndEnabled())
            return;
        StateMachineBehaviour *b = list[i].get();
        if (which == Callback::Enter)
            b->OnStateEnter(*this, info);
        else if (which == Callback::Update)
            b->OnStateUpdate(*this, info);
        else
            b->OnStateExit(*this, info);
    }
}

// Looks objects up on first use and again when a handle no longer resolves, so a replaced child is
// found by its path. A missing object is searched for at each call but logged once per state until
// the next Rebuild.
Animator::Target &Animator::ResolveTarget(int state) {
    Target &target = _targets[static_cast<size_t>(state)];
    const AnimationClip &clip = *_controller->states()[static_cast<size_t>(state)].clip;
    if (!target.transform.Get()) {
        Transform *t = clip.path.empty() ? transform() : transform()->Find(clip.path);
        target.transform = t;
        target.sprite = {};
        if (!t && !target.reported) {
            target.reported = true;
            Log::Error("Animator on " + name() + ": clip " + clip.name + " animates a missing object " + clip.path);
        }
    }
    if (!clip.frames.empty() && !target.sprite.Get())
        if (Transform *t = target.transform.Get()) {
            // A renderer on the target itself wins over one on its children.
            SpriteRenderer *r = t->gameObject()->GetComponent<SpriteRenderer>();
            target.sprite = r ? r : t->gameObject()->GetComponentInChildren<SpriteRenderer>(true);
        }
    return target;
}

void Animator::Apply() {
    const AnimatorController::State *s = CurrentState();
    if (!s || _targets.empty())
        return;
    const AnimationClip &clip = *s->clip;
    // A clip with nothing to show needs no target, so its path is not looked up or reported.
    if (clip.frames.empty() && !clip.hasTransformKeys())
        return;
    Target &target = ResolveTarget(_state);
    float t = clip.ClipTime(_time);
    if (SpriteRenderer *r = clip.frames.empty() ? nullptr : target.sprite.Get()) {
        const std::string &frame = clip.frames[static_cast<size_t>(clip.FrameAt(t))];
        if (r->sprite != frame)
            r->sprite = frame;
    }
    if (Transform *tr = target.transform.Get()) {
        // Channels without keys are left alone, so other code can drive them while the clip plays.
        if (!clip.positionKeys.empty())
            tr->SetLocalPosition(AnimationClip::Sample(clip.positionKeys, t));
        if (!clip.rotationKeys.empty())
            tr->SetLocalEulerAngles(AnimationClip::Sample(clip.rotationKeys, t));
        if (!clip.scaleKeys.empty())
            tr->SetLocalScale(AnimationClip::Sample(clip.scaleKeys, t));
    }
}

// A controller loaded through the template field has not been through SetController, and the
// pointer comparison catches that. Otherwise the behaviours are kept and only playback starts
// over.
void Animator::OnEnable() {
    if (_builtFor != _controller.get())
        Rebuild();
    else
        Restart();
    if (AnimationSystem *system = AnimationSystem::Current())
        system->Add(this);
}

void Animator::OnDisable() {
    if (_inSystem)
        if (AnimationSystem *system = AnimationSystem::Current())
            system->Remove(this);
}

void Animator::RegisterType(ComponentRegistry &registry) {
    registry.Register<Animator>("Animator")
        .Field("controller", &Animator::_controller)
        .Field("speed", &Animator::_speed);
}

} // namespace engine
