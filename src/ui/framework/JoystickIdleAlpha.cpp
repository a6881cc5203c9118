/*
 * Sets an image's alpha by state: 0.1 on waking, a fade to the idle level on enable, a fade to
 * full on Show, and 0 at once on disable.
 */
#include "ui/framework/JoystickIdleAlpha.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

void JoystickIdleAlpha::Awake() {
    // Copied once, so later changes to idleAlpha do not reach the fade.
    initAlpha = idleAlpha;
    image = GetComponent<engine::Image>();
    if (engine::Image *img = image.Get())
        img->SetAlpha(0.1f);
}

void JoystickIdleAlpha::OnEnable() {
    if (engine::Image *img = image.Get())
        engine::Tweens::FadeTo(img, initAlpha, hideDuration).SetUnscaledTime();
}

void JoystickIdleAlpha::Show() {
    if (engine::Image *img = image.Get())
        engine::Tweens::FadeTo(img, 1.0f, showDuration).SetUnscaledTime();
}

void JoystickIdleAlpha::OnDisable() {
    if (engine::Image *img = image.Get())
        img->SetAlpha(0.0f);
}
