/*
 * Turns a show or hide request into one tween sequence. Both play methods first settle the
 * sequences that are still running, then collect pieces from the animation components on the
 * object, and Play stores the result in that direction's slot and starts it. The stored handles
 * are what a later request, or Init, uses to stop the animation.
 */
#include "ui/framework/RVUIPanel.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/runtime/Engine.h"
#include "engine/tween/Tweens.h"
#include "ui/framework/BaseSwitchViewAnim.h"
#include "ui/framework/ViewTweenAnimation.h"

namespace {

// Reverses the component order: components A, B, C have their pieces built and added as C, B, A.
template <class T> std::vector<T *> LastToFirst(engine::GameObject *go) {
    std::vector<T *> list = go->GetComponents<T>();
    return {list.rbegin(), list.rend()};
}

} // namespace

void RVUIPanel::Init() {
    _bringInSequence.Kill(false);
    _bringBackSequence.Kill(false);
    _bringInSequence = {};
    _bringBackSequence = {};
}

void RVUIPanel::PlayBringIn(float delayShow, Callback startAction, Callback endAction) {
    _isShow = true;
    // Completing the bring-back here would run the close handling (deactivate, OnClose, the
    // closed-view cache) on the object that is being shown: stop it instead.
    _bringBackSequence.Kill(false);
    _bringBackSequence = {};
    _bringInSequence.Kill(true);
    _bringInSequence = {};

    engine::TweenHandle sequence = engine::Tweens::Sequence();
    auto switchAnims = LastToFirst<BaseSwitchViewAnim>(gameObject());
    auto tweenAnims = LastToFirst<ViewTweenAnimation>(gameObject());
    // All pieces go in at the same offset and run side by side: with a delay of 0.3 s, a 1 s piece
    // ends at 1.3 s. Invalid pieces are left out.
    for (BaseSwitchViewAnim *anim : switchAnims)
        if (anim->_KMViewAnimType == KMViewAnimType::BringIn)
            if (engine::TweenHandle piece = anim->PlayAnim(KMViewAnimType::BringIn); piece.IsValid())
                sequence.Insert(delayShow, piece);
    for (ViewTweenAnimation *anim : tweenAnims)
        if (anim->_KMViewAnimType == KMViewAnimType::BringIn)
            if (engine::TweenHandle piece = anim->GetTween(); piece.IsValid())
                sequence.Insert(delayShow, piece);
    // Tests for components of either direction. An object that has only bring-back animations
    // therefore gets no default pop here, and its bring-in is an empty sequence.
    if (switchAnims.empty() && tweenAnims.empty())
        sequence.Insert(delayShow, CommonViewBringinAnim());
    Play(_bringInSequence, sequence, std::move(startAction), std::move(endAction));
}

void RVUIPanel::PlayBringBack(Callback startAction, Callback endAction) {
    // Set before the kills below, because completing the bring-in runs its end callback, which
    // then already sees the panel as hidden.
    _isShow = false;
    // Completing moves the view to the bring-in's end values, so the bring-back leaves from the
    // fully shown state.
    _bringInSequence.Kill(true);
    _bringBackSequence.Kill(true);
    _bringBackSequence = {};

    engine::TweenHandle sequence = engine::Tweens::Sequence();
    auto switchAnims = LastToFirst<BaseSwitchViewAnim>(gameObject());
    auto tweenAnims = LastToFirst<ViewTweenAnimation>(gameObject());
    for (BaseSwitchViewAnim *anim : switchAnims)
        if (anim->_KMViewAnimType == KMViewAnimType::BringBack)
            if (engine::TweenHandle piece = anim->PlayAnim(KMViewAnimType::BringBack); piece.IsValid())
                sequence.Join(piece);
    for (ViewTweenAnimation *anim : tweenAnims)
        if (anim->_KMViewAnimType == KMViewAnimType::BringBack)
            if (engine::TweenHandle piece = anim->GetTween(); piece.IsValid())
                sequence.Join(piece);
    if (switchAnims.empty() && tweenAnims.empty())
        sequence.Insert(0.0f, CommonViewBringbackAnim());
    Play(_bringBackSequence, sequence, std::move(startAction), std::move(endAction));
}

void RVUIPanel::Play(engine::TweenHandle &slot, engine::TweenHandle sequence, Callback startAction,
                     Callback endAction) {
    // The slot is filled before playback starts, so a callback that asks the panel for its
    // sequence finds this one.
    slot = sequence;
    sequence.SetUnscaledTime(true);
    // An empty callback is not registered, since calling an empty std::function throws.
    if (startAction)
        sequence.OnStart(std::move(startAction));
    if (endAction)
        sequence.OnComplete(std::move(endAction));
    sequence.Play();
}

engine::TweenHandle RVUIPanel::CommonViewBringinAnim() {
    // Applied while the sequence is built, so the view is invisible through the delay as well:
    // with delayShow 0.1 it starts to grow at 0.3 s and is full size at 0.8 s.
    transform()->SetLocalScale(engine::Vector3::Zero());
    engine::TweenHandle sequence = engine::Tweens::Sequence();
    sequence.AppendInterval(0.2f);
    sequence.Append(engine::Tweens::ScaleTo(transform(), engine::Vector3::One(), 0.5f).SetEase(engine::Ease::OutSine));
    return sequence;
}

engine::TweenHandle RVUIPanel::CommonViewBringbackAnim() {
    return engine::Tweens::ScaleTo(transform(), engine::Vector3::Zero(), 0.5f).SetEase(engine::Ease::OutSine);
}

bool RVUIPanel::IsInShowingAnim() const {
    return engine::Engine::Current().time().time() <= _endShowingTime;
}
