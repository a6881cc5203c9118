#pragma once

#include "ui/framework/BaseSwitchViewAnim.h"

// A 0.3 s pause in either direction.
class NormalSwitchViewAnim : public BaseSwitchViewAnim {
protected:
    engine::TweenHandle BringInPiece() override;
    engine::TweenHandle BringBackPiece() override;
};
