/*
 * Animates scale alone: the bring-in jumps to a zero-width start as soon as its piece is built,
 * the bring-back leaves from the current scale.
 */
#include "ui/framework/QuickUseViewAnim.h"

#include "engine/tween/Tweens.h"

engine::TweenHandle QuickUseViewAnim::BringInPiece() {
    transform()->SetLocalScale({0.0f, 0.8f, 1.0f});
    return engine::Tweens::ScaleTo(transform(), engine::Vector3::One(), 1.0f).SetEase(engine::Ease::OutExpo);
}

engine::TweenHandle QuickUseViewAnim::BringBackPiece() {
    return engine::Tweens::ScaleTo(transform(), engine::Vector3::Zero(), 1.0f).SetEase(engine::Ease::OutExpo);
}
