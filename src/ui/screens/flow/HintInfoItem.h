#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class CanvasGroup;
class RectTransform;
} // namespace engine
class NewHintTipsView;

// One line of the hint stack: it waits until the line above has made room, fades in at the
// bottom, rises to its resting height (pushing older lines up the chain), stays 1.5 s, fades out
// and goes back to the view's cache. Heights are the line's anchored y in the view's units.
class HintInfoItem : public engine::Component {
public:
    enum class HintInfoStateType {
        Begin = 0,
        FadeIn = 1,
        GetTarget = 2,
        MoveUp = 3,
        PushMoveUp = 4,
        Stay = 5,
        FadeOut = 6,
        FadeOutStay = 7,
        Finish = 8
    };

    // Set on the template: rising speed (units per second) and the fade times.
    float _Speed = 1.0f;
    float _FadeInDuration = 0.5f;
    float _FadeOutDuration = 0.3f;
    // Used if the template's speed is not above zero.
    static constexpr float kFallbackSpeed = 300.0f;
    // The gap between a line and the line it pushes, and the resting heights for one, two and
    // three or more lines.
    static constexpr float _StartFadePos = 57.0f;
    static constexpr float _OneItemEndPos = 112.0f;
    static constexpr float kTwoItemRest = 86.0f;
    static constexpr float kManyItemRest = 54.01f;
    // A new line waits until the line above has risen this far.
    static constexpr float kRoomPos = 54.0f;
    // A line pushed this high takes no more pushes and fades out.
    static constexpr float kTopPos = 220.0f;
    static constexpr float kStayTime = 1.5f;
    static constexpr float kFadeOutStayTime = 1.0f;
    static constexpr float kFadeDelayStep = 0.2f;

    void Awake() override;

    void OnEnter(NewHintTipsView *view);
    void OnStep();
    void OnUpdate(int totalCount);
    void SetState(HintInfoStateType state);
    bool IsTouchUpDistance(float selfY) const;
    bool IsFinish() const { return _CurrentHintState == HintInfoStateType::Finish; }
    void DoAnimFadeOut();
    void OnFinish();
    void ClearUpDownItem();
    void SetUpItem(HintInfoItem *item) { _UpHintItem = item; }
    void SetDownItem(HintInfoItem *item) { _DownHintItem = item; }
    // Stops the running fade without completing it.
    void KillTween();

    HintInfoStateType state() const { return _CurrentHintState; }
    int showIndex() const { return _CurrentShowIndex; }
    float y() const;
    float alpha() const;
    HintInfoItem *upItem() const { return _UpHintItem.Get(); }
    HintInfoItem *downItem() const { return _DownHintItem.Get(); }
    bool hasRunningTween() const { return _Tweener.IsActive(); }

    // Resting height for n live lines.
    static float EndPos(int n);
    static std::string_view StateName(HintInfoStateType state);

private:
    void SetY(float y);
    void Rename();

    engine::Handle<NewHintTipsView> _TipsView;
    int _CurrentShowIndex = 0;
    engine::Handle<HintInfoItem> _UpHintItem;
    engine::Handle<HintInfoItem> _DownHintItem;
    HintInfoStateType _CurrentHintState = HintInfoStateType::Begin;
    engine::TweenHandle _Tweener;
    engine::Handle<engine::CanvasGroup> _CanvasGroup;
    engine::Handle<engine::RectTransform> _RectTrans;
    float _TargetEndYPos = 0.0f;
    float _TimeTick = 0.0f;
};
