#pragma once

#include "engine/core/Vector3.h"
#include "ui/framework/BaseSwitchViewAnim.h"

// Widens the view from a vertical line at 80 % height over 1 s, and shrinks it to nothing over
// 1 s (exponential ease out). Duration and fromScale are carried but not read.
class QuickUseViewAnim : public BaseSwitchViewAnim {
public:
    float Duration = 0.0f;
    engine::Vector3 fromScale = engine::Vector3::One();

protected:
    engine::TweenHandle BringInPiece() override;
    engine::TweenHandle BringBackPiece() override;
};
