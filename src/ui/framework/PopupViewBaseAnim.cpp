/*
 * Animates the view's scale only; the bring-back sets no starting scale and shrinks from the
 * current one.
 */
#include "ui/framework/PopupViewBaseAnim.h"

#include "engine/tween/Tweens.h"

engine::TweenHandle PopupViewBaseAnim::BringInPiece() {
    // Set while the piece is built, so the view has no width even before the tween starts.
    transform()->SetLocalScale({0.0f, 0.8f, 1.0f});
    return engine::Tweens::ScaleTo(transform(), engine::Vector3::One(), 1.0f).SetEase(engine::Ease::OutExpo);
}

engine::TweenHandle PopupViewBaseAnim::BringBackPiece() {
    return engine::Tweens::ScaleTo(transform(), engine::Vector3::Zero(), 0.5f).SetEase(engine::Ease::OutSine);
}
