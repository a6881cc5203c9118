/*
 * Recolours a label by tween: Awake records its starting colour once, and ToggleState then tweens
 * toward that colour or the selected one.
 */
#include "ui/framework/ToggleLabelHoverColor.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "ui/framework/HButton.h"

void ToggleLabelHoverColor::Awake() {
    if (m_Started)
        return;
    m_Started = true;
    linkBtn = GetComponent<HButton>();
    if (engine::Graphic *text = _HoverText.Get())
        _InitColor = text->color;
    else
        engine::Log::Warning("ToggleLabelHoverColor on " + gameObject()->name() + " has no _HoverText");
}

HButton *ToggleLabelHoverColor::LinkButton() {
    if (!linkBtn)
        linkBtn = GetComponent<HButton>();
    return linkBtn.Get();
}

void ToggleLabelHoverColor::ToggleState(bool isSelect) {
    engine::Graphic *text = _HoverText.Get();
    if (!LinkButton() || !text)
        return;
    // Only one tween may drive the label, so a quick second toggle starts from whatever colour the
    // first had reached.
    _tweener.Kill();
    _tweener = engine::Tweens::ColorTo(text, isSelect ? _SelectColor : _InitColor, duration);
}
