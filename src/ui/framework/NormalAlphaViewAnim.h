#pragma once

#include "ui/framework/BaseSwitchViewAnim.h"

// Fades the view's canvas group in (to 1) or out (to 0); without a canvas group the piece is empty.
class NormalAlphaViewAnim : public BaseSwitchViewAnim {
public:
    float duration = 0.08f;

protected:
    engine::TweenHandle BringInPiece() override;
    engine::TweenHandle BringBackPiece() override;
};
