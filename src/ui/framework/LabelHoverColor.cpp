/*
 * Fades a graphic between the colour captured in Setup and a highlight colour, one tween at a
 * time.
 */
#include "ui/framework/LabelHoverColor.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"

void LabelHoverColor::Setup() {
    if (engine::Graphic *text = _Text.Get())
        _InitColor = text->color;
}

void LabelHoverColor::ColorTo(const engine::Color &to) {
    engine::Graphic *text = _Text.Get();
    if (!text)
        return;
    _tweener.Kill();
    _tweener = engine::Tweens::ColorTo(text, to, durTime);
}

void LabelHoverColor::OnDisable() {
    // Killed first, or a running tween could overwrite the restored colour.
    _tweener.Kill();
    if (engine::Graphic *text = _Text.Get())
        text->color = _InitColor;
}
