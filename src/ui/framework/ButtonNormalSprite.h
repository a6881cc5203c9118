#pragma once

#include "ui/framework/ButtonHoverSprite.h"

// Fades the resting picture ("NormalSprite" by default) out while the pointer is over the button
// or it is selected.
class ButtonNormalSprite : public ButtonHoverSprite {
protected:
    const char *DefaultPath() const override { return "NormalSprite"; }
    float RestAlpha() const override { return 1.0f; }
};
