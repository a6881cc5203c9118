#pragma once

#include "ui/framework/BaseSwitchViewAnim.h"

// Widens the view from a vertical line at 80 % height over 1 s (exponential ease out) and
// shrinks it to nothing over 0.5 s (sine ease out).
class PopupViewBaseAnim : public BaseSwitchViewAnim {
protected:
    engine::TweenHandle BringInPiece() override;
    engine::TweenHandle BringBackPiece() override;
};
