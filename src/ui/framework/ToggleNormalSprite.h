#pragma once

#include "ui/framework/ToggleHoverSprite.h"

// Fades the resting picture ("NormalSprite" by default) out while the button is toggled on.
class ToggleNormalSprite : public ToggleHoverSprite {
protected:
    const char *DefaultPath() const override { return "NormalSprite"; }
    float RestAlpha() const override { return 1.0f; }
};
