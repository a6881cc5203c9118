#pragma once

#include "ui/framework/BaseSwitchViewAnim.h"

// Turns the view to a rotation of (1, 1, 1) degrees over 0.5 s, in both directions.
class NoneRotateViewAnim : public BaseSwitchViewAnim {
protected:
    engine::TweenHandle BringInPiece() override;
    engine::TweenHandle BringBackPiece() override;
};
