/*
 * Carries a view's scale from its hide animation to its next show animation.
 */
#include "ui/framework/NoneSwitchViewAnim.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"

engine::TweenHandle NoneSwitchViewAnim::BringInPiece() {
    if (auto *group = GetComponent<engine::CanvasGroup>())
        group->alpha = 1.0f;
    // The scale was stored on a separate bring-back component; the last match wins, and with none
    // this component's own fromScale is used.
    for (NoneSwitchViewAnim *other : gameObject()->GetComponents<NoneSwitchViewAnim>())
        if (other->_KMViewAnimType == KMViewAnimType::BringBack)
            fromScale = other->fromScale;
    return engine::Tweens::ScaleTo(transform(), fromScale, Duration).SetEase(engine::Ease::OutSine);
}

engine::TweenHandle NoneSwitchViewAnim::BringBackPiece() {
    fromScale = transform()->localScale();
    return engine::Tweens::ScaleTo(transform(), fromScale, Duration).SetEase(engine::Ease::OutSine);
}
