/*
 * Fades an image between a rest alpha and its opposite as the toggle state changes; subclasses
 * choose the default image and the rest alpha through the virtual methods.
 */
#include "ui/framework/ToggleHoverSprite.h"

#include "core/Util.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "ui/framework/HButton.h"

void ToggleHoverSprite::Awake() {
    // A repeated call must not reset the alpha.
    if (m_Started)
        return;
    m_Started = true;
    linkBtn = GetComponent<HButton>();
    if (!_HoverImage)
        if (engine::GameObject *found = Lattice::Util::GetObjectExactMatch(gameObject(), DefaultPath()))
            _HoverImage = found->GetComponent<engine::Image>();
    if (engine::Image *image = _HoverImage.Get())
        image->SetAlpha(RestAlpha());
}

HButton *ToggleHoverSprite::LinkButton() {
    if (!linkBtn)
        linkBtn = GetComponent<HButton>();
    return linkBtn.Get();
}

void ToggleHoverSprite::ToggleState(bool isSelect) {
    engine::Image *image = _HoverImage.Get();
    if (!LinkButton() || !image)
        return;
    // Stops the previous fade so that two tweens never drive the same alpha.
    _tweener.Kill();
    _tweener = engine::Tweens::FadeTo(image, isSelect ? 1.0f - RestAlpha() : RestAlpha(), duration);
}
