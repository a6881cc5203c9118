#include "ui/framework/NoneRotateViewAnim.h"

#include "engine/tween/Tweens.h"

// The target is absolute, so a view already at that rotation does not visibly turn.
engine::TweenHandle NoneRotateViewAnim::BringInPiece() {
    return engine::Tweens::LocalRotateTo(transform(), {1, 1, 1}, 0.5f).SetEase(engine::Ease::OutSine);
}

engine::TweenHandle NoneRotateViewAnim::BringBackPiece() {
    return BringInPiece();
}
