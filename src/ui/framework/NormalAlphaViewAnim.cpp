/*
 * Builds both fades through one helper that differs only in the target alpha; neither direction
 * sets a starting alpha, so each fade begins from what the group has.
 */
#include "ui/framework/NormalAlphaViewAnim.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"

namespace {

engine::TweenHandle Fade(engine::CanvasGroup *group, float alpha, float duration) {
    // The caller gets a handle even with nothing to fade.
    if (!group)
        return engine::Tweens::Sequence();
    return engine::Tweens::FadeTo(group, alpha, duration).SetEase(engine::Ease::OutSine);
}

} // namespace

engine::TweenHandle NormalAlphaViewAnim::BringInPiece() {
    return Fade(GetComponent<engine::CanvasGroup>(), 1.0f, duration);
}

engine::TweenHandle NormalAlphaViewAnim::BringBackPiece() {
    return Fade(GetComponent<engine::CanvasGroup>(), 0.0f, duration);
}
