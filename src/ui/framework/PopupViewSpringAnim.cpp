/*
 * Builds scale tweens for both directions and offers a separate spring curve as a plain function;
 * only the bring-in sets a starting scale.
 */
#include "ui/framework/PopupViewSpringAnim.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/tween/Tweens.h"

float PopupViewSpringAnim::spring(float time, float duration, float overshootOrAmplitude, float period) {
    (void)overshootOrAmplitude;
    (void)period;
    // A zero or negative duration counts as finished, so the curve returns 1.
    float t = duration > 0.0f ? std::clamp(time / duration, 0.0f, 1.0f) : 1.0f;
    const float pi = std::numbers::pi_v<float>;
    // Starts at 0 and ends at 1, overshooting on the way: t = 0.5 gives 1.6 * (0.5 + 0.157), about
    // 1.05.
    return (1.0f + 1.2f * (1.0f - t)) * (t + std::sin(pi * t * (2.5f * t * t * t + 0.2f)) * std::pow(1.0f - t, 2.2f));
}

engine::TweenHandle PopupViewSpringAnim::BringInPiece() {
    transform()->SetLocalScale(engine::Vector3::Zero());
    return engine::Tweens::ScaleTo(transform(), engine::Vector3::One(), 0.3f).SetEase(engine::Ease::OutBack, 1.3f);
}

engine::TweenHandle PopupViewSpringAnim::BringBackPiece() {
    return engine::Tweens::ScaleTo(transform(), engine::Vector3::Zero(), 0.3f).SetEase(engine::Ease::InBack, 1.5f);
}
