/*
 * Fades a child picture between its resting opacity and the opposite one, and restores the resting
 * one on disable.
 */
#include "ui/framework/ButtonHoverSprite.h"

#include "core/Util.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

void ButtonHoverSprite::Setup() {
    // A picture assigned beforehand wins over the default path.
    if (!_HoverSprite)
        _HoverSprite = Lattice::Util::GetObjectExactMatch(gameObject(), DefaultPath());
    if (engine::GameObject *target = _HoverSprite.Get())
        if (auto *image = target->GetComponent<engine::Image>())
            image->SetAlpha(RestAlpha());
}

void ButtonHoverSprite::FadeTo(float alpha) {
    engine::GameObject *target = _HoverSprite.Get();
    engine::Image *image = target ? target->GetComponent<engine::Image>() : nullptr;
    if (!image)
        return;
    _tweener.Kill();
    _tweener = engine::Tweens::FadeTo(image, alpha, durTime);
}

void ButtonHoverSprite::OnDisable() {
    _tweener.Kill();
    if (engine::GameObject *target = _HoverSprite.Get())
        if (auto *image = target->GetComponent<engine::Image>())
            image->SetAlpha(RestAlpha());
    _hasSelection = false;
    ClearSelection();
}
