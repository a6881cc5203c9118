#pragma once

#include "ui/framework/BaseSwitchViewAnim.h"

// Keeps the view's scale across a hide and show: the bring-back piece stores the scale it
// finds (and lasts Duration without changing it), the bring-in piece restores the scale stored by
// the object's bring-back components of this class, and makes its canvas group opaque.
class NoneSwitchViewAnim : public BaseSwitchViewAnim {
public:
    float Duration = 0.0f;
    engine::Vector3 fromScale = engine::Vector3::One();

protected:
    engine::TweenHandle BringInPiece() override;
    engine::TweenHandle BringBackPiece() override;
};
