#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/tween/TweenHandle.h"

// The panel of every view object: the view's shown state and its bring-in (show) and bring-back
// (hide) animations. Each animation is one sequence built from the animation pieces on the view
// object (BaseSwitchViewAnim components and ViewTweenAnimation components of that direction);
// an object with neither kind pops: scale 0, a 0.2 s wait, then up to 1 over 0.5 s, and back down
// over 0.5 s. The sequences run on unscaled time, so views animate while the game is paused.
//
// The view manager starts the animations and learns through the two callbacks when a sequence
// starts (at its first update, never inside the Play call) and when it completes.
class RVUIPanel : public engine::Component {
public:
    using Callback = std::function<void()>;

    // Read by the section views.
    bool _IsKeepSectionView = true;
    // Not read.
    bool NotDestroyOnLoad = true;
    std::string ViewShowName;
    // Seconds before the bring-in pieces start; set on the template.
    float _ShowViewDelay = 0.0f;
    // Never set, so a panel is never "in its showing animation" once the game has run.
    float _endShowingTime = 0.0f;

    // Kills both sequences without completing them, and forgets them.
    void Init();
    // Marks the view shown and plays the bring-in, its pieces inserted at delayShow. A running
    // bring-in is completed first; a running bring-back is stopped without completing, so its
    // end callback (the close handling of the view manager) never runs on an object that is being
    // shown again.
    void PlayBringIn(float delayShow, Callback startAction, Callback endAction);
    // Marks the view hidden and plays the bring-back. A running bring-in is completed first (its
    // end callback runs now), then a running bring-back.
    void PlayBringBack(Callback startAction, Callback endAction);
    engine::TweenHandle CommonViewBringinAnim();
    engine::TweenHandle CommonViewBringbackAnim();

    void SetShowState(bool isShow) { _isShow = isShow; }
    void SetViewName(std::string name) { ViewShowName = std::move(name); }
    void UpdateViewName() {}
    bool IsShow() const { return _isShow; }
    bool IsInShowingAnim() const;

    const engine::TweenHandle &bringInSequence() const { return _bringInSequence; }
    const engine::TweenHandle &bringBackSequence() const { return _bringBackSequence; }

private:
    void Play(engine::TweenHandle &slot, engine::TweenHandle sequence, Callback startAction, Callback endAction);

    bool _isShow = false;
    engine::TweenHandle _bringInSequence;
    engine::TweenHandle _bringBackSequence;
};
