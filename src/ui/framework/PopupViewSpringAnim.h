#pragma once

#include "ui/framework/BaseSwitchViewAnim.h"

// Springs the view in from nothing over 0.3 s (back ease out, overshoot 1.3) and pulls it out
// over 0.3 s (back ease in, overshoot 1.5).
class PopupViewSpringAnim : public BaseSwitchViewAnim {
public:
    // A spring curve over t = time / duration clamped to 0..1; the last two parameters are not
    // used, and nothing uses the curve as an ease.
    static float spring(float time, float duration, float overshootOrAmplitude, float period);

protected:
    engine::TweenHandle BringInPiece() override;
    engine::TweenHandle BringBackPiece() override;
};
