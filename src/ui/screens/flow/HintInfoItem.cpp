/*
 * Moves one hint line through its life: it waits for room, fades in while rising to a rest
 * position, stays, fades out and goes back to its view. OnEnter resets a line before use, and
 * OnUpdate then advances it by one frame. Lines are linked to the one above and the one below, and
 * a rising line pushes those above it to keep the spacing _StartFadePos. A line ends through
 * OnFinish, which unlinks it before the view gets it back.
 */
#include "ui/screens/flow/HintInfoItem.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "ui/screens/flow/NewHintTipsView.h"

using State = HintInfoItem::HintInfoStateType;

namespace {

float DeltaTime() {
    return engine::Engine::Current().time().deltaTime();
}

} // namespace

void HintInfoItem::Awake() {
    _CanvasGroup = GetComponent<engine::CanvasGroup>();
    // Null if the transform is of another type; y() then reads 0 and SetY does nothing.
    _RectTrans = dynamic_cast<engine::RectTransform *>(transform());
    // A speed of zero or less would hold every later line below this one for good.
    if (!(_Speed > 0.0f)) {
        char speed[32];
        std::snprintf(speed, sizeof speed, "%g", static_cast<double>(_Speed));
        engine::Log::Error("HintInfoItem " + gameObject()->name() + ": _Speed " + speed + " is not above 0; using " +
                           std::to_string(static_cast<int>(kFallbackSpeed)));
        _Speed = kFallbackSpeed;
    }
}

// The rest height depends on the number of lines: one or none, two, or more.
float HintInfoItem::EndPos(int n) {
    if (n <= 1)
        return _OneItemEndPos;
    return n == 2 ? kTwoItemRest : kManyItemRest;
}

std::string_view HintInfoItem::StateName(HintInfoStateType state) {
    // Indexed by the enum's value, so the names must stay in the order of the enum.
    static constexpr std::string_view kNames[] = {"Begin", "FadeIn",  "GetTarget",   "MoveUp", "PushMoveUp",
                                                  "Stay",  "FadeOut", "FadeOutStay", "Finish"};
    return kNames[static_cast<int>(state)];
}

float HintInfoItem::y() const {
    engine::RectTransform *rect = _RectTrans.Get();
    return rect ? rect->anchoredPosition().y : 0.0f;
}

float HintInfoItem::alpha() const {
    engine::CanvasGroup *group = _CanvasGroup.Get();
    return group ? group->alpha : 1.0f;
}

void HintInfoItem::SetY(float y) {
    if (engine::RectTransform *rect = _RectTrans.Get()) {
        engine::Vector2 p = rect->anchoredPosition();
        p.y = y;
        rect->SetAnchoredPosition(p);
    }
}

void HintInfoItem::Rename() {
    // Gives names such as "2-Stay", with the show index first.
    gameObject()->SetName(std::to_string(_CurrentShowIndex) + "-" + std::string(StateName(_CurrentHintState)));
}

void HintInfoItem::KillTween() {
    _Tweener.Kill(false);
    _Tweener = {};
}

void HintInfoItem::OnEnter(NewHintTipsView *view) {
    // A reused line must not carry the fade of its earlier life.
    KillTween();
    SetY(0.0f);
    _CurrentHintState = State::Begin;
    _TimeTick = 0.0f;
    _TargetEndYPos = 0.0f;
    _TipsView = view;
    _CurrentShowIndex = 0;
    // Invisible until FadeIn starts the tween.
    if (engine::CanvasGroup *group = _CanvasGroup.Get())
        group->alpha = 0.0f;
}

void HintInfoItem::OnStep() {
    ++_CurrentShowIndex;
    gameObject()->SetName(std::to_string(_CurrentShowIndex));
}

// True when the line above is closer than _StartFadePos. With a spacing of 50, a line at 40 and
// one above at 70: 70 - 50 = 20 is below 40, so it is too close.
bool HintInfoItem::IsTouchUpDistance(float selfY) const {
    HintInfoItem *up = _UpHintItem.Get();
    return up && up->y() - _StartFadePos < selfY;
}

// Each state change restarts the timer. A push travels up the chain by recursion until a gap is
// wide enough, the chain ends or a line is already at kTopPos, which refuses the push and keeps
// its state.
void HintInfoItem::SetState(HintInfoStateType state) {
    if (state == State::PushMoveUp && y() >= kTopPos)
        return;
    _TimeTick = 0.0f;
    _CurrentHintState = state;
    Rename();
    if (state == State::PushMoveUp && IsTouchUpDistance(y())) {
        HintInfoItem *up = _UpHintItem.Get();
        // Moved before its state changes, because its own SetState compares the new height with
        // the next line up.
        up->SetY(y() + _StartFadePos);
        up->SetState(State::PushMoveUp);
    }
}

// Works in two passes: the first settles the target and the movement, the switch then acts on the
// state that results. So GetTarget becomes FadeIn, starts its fade and ends in MoveUp within one
// call.
void HintInfoItem::OnUpdate(int totalCount) {
    const float dt = DeltaTime();
    HintInfoItem *up = _UpHintItem.Get();
    if (_CurrentHintState == State::GetTarget) {
        _TargetEndYPos = EndPos(totalCount);
        SetState(State::FadeIn);
    } else if (_CurrentHintState == State::MoveUp) {
        const float y0 = y();
        if (y0 < _TargetEndYPos) {
            // Capped at the target: from 95 with a step of 15 and a target of 100 the line stops
            // at 100, not 110.
            SetY(std::min(_TargetEndYPos, y0 + _Speed * dt));
            if (IsTouchUpDistance(y())) {
                up->SetY(y() + _StartFadePos);
                up->SetState(State::PushMoveUp);
            }
            _TimeTick = 0.0f;
        } else if (y0 >= kTopPos) {
            SetState(State::FadeOut);
        } else {
            const bool upGone =
                !up || up->_CurrentHintState == State::FadeOutStay || up->_CurrentHintState == State::Finish;
            // The target was fixed when the line began. If more lines have come since and nothing
            // above blocks the way, it rises on to the higher rest position instead of staying.
            if (upGone && EndPos(totalCount) > _TargetEndYPos) {
                _TargetEndYPos = EndPos(totalCount);
                SetY(std::min(_TargetEndYPos, y0 + _Speed * dt));
                return;
            }
            SetState(State::Stay);
            // A pushed line doesn't move by itself, so it comes to rest together with the line
            // that pushed it.
            if (up && up->_CurrentHintState == State::PushMoveUp)
                up->SetState(State::Stay);
        }
    }
    up = _UpHintItem.Get();
    switch (_CurrentHintState) {
    case State::Begin:
        // A new line waits here, still invisible, until the one above is high enough or has
        // stopped rising.
        if (!up || up->y() >= kRoomPos || up->_CurrentHintState == State::Stay ||
            up->_CurrentHintState == State::FadeOut)
            SetState(State::GetTarget);
        break;
    case State::PushMoveUp:
        if (y() >= kTopPos)
            SetState(State::FadeOut);
        break;
    case State::FadeIn:
        if (engine::CanvasGroup *group = _CanvasGroup.Get()) {
            KillTween();
            _Tweener = engine::Tweens::FadeTo(group, 1.0f, _FadeInDuration);
        }
        // The fade runs on by itself while the line rises.
        SetState(State::MoveUp);
        break;
    case State::Stay:
        if (up && up->_CurrentHintState == State::PushMoveUp)
            up->SetState(State::Stay);
        _TimeTick += dt;
        if (_TimeTick > kStayTime)
            SetState(State::FadeOut);
        break;
    case State::FadeOut:
        _TimeTick = 0.0f;
        DoAnimFadeOut();
        SetState(State::FadeOutStay);
        break;
    case State::FadeOutStay:
        _TimeTick += dt;
        // Ends the line even when no fade was started, as happens without a canvas group.
        if (_TimeTick > kFadeOutStayTime) {
            OnFinish();
            SetState(State::Finish);
        }
        break;
    case State::GetTarget:
    case State::MoveUp:
    case State::Finish:
        break;
    }
}

void HintInfoItem::DoAnimFadeOut() {
    KillTween();
    engine::CanvasGroup *group = _CanvasGroup.Get();
    if (!group)
        return;
    float delay = 0.0f;
    if (y() < kTopPos) {
        NewHintTipsView *view = _TipsView.Get();
        // Below the top, lines fade one after another: with 4 live lines, index 4 gets no delay,
        // index 3 one kFadeDelayStep and index 1 three. A difference of 4 or more also gets none.
        const int k = (view ? view->liveCount() : 0) - _CurrentShowIndex;
        if (k > 0 && k < 4)
            delay = static_cast<float>(k) * kFadeDelayStep;
    }
    engine::Handle<HintInfoItem> self(this);
    _Tweener = engine::Tweens::FadeTo(group, 0.0f, _FadeOutDuration).SetDelay(delay).OnComplete([self] {
        if (HintInfoItem *item = self.Get())
            item->OnFinish();
    });
}

void HintInfoItem::OnFinish() {
    if (_CurrentHintState == State::Finish)
        return;
    // Both the timer and the fade end a line; whichever comes second must not reach a reused one.
    KillTween();
    // State and links are cleared before the view is called, so the line it takes back is no
    // longer part of a chain.
    _CurrentHintState = State::Finish;
    ClearUpDownItem();
    if (NewHintTipsView *view = _TipsView.Get()) {
        view->OnFinishRemoveItem(this);
        view->OnFinishRecycleItem(this);
    }
}

void HintInfoItem::ClearUpDownItem() {
    // Only links that still point here: a recycled line may already sit in another chain.
    if (HintInfoItem *down = _DownHintItem.Get(); down && down->_UpHintItem == this)
        down->_UpHintItem = {};
    if (HintInfoItem *up = _UpHintItem.Get(); up && up->_DownHintItem == this)
        up->_DownHintItem = {};
    // The neighbours are not joined to each other; the line below now has nothing above it, which
    // OnUpdate treats as free room.
    _UpHintItem = {};
    _DownHintItem = {};
}
