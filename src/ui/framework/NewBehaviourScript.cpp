/*
 * Switches a sprite's outline through two material properties, after finding the renderer on
 * enable; without a renderer it does nothing.
 */
#include "ui/framework/NewBehaviourScript.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

void NewBehaviourScript::OnEnable() {
    spriteRenderer = GetComponent<engine::SpriteRenderer>();
    UpdateOutline(true);
}

void NewBehaviourScript::UpdateOutline(bool outline) {
    engine::SpriteRenderer *renderer = spriteRenderer.Get();
    if (!renderer)
        return;
    renderer->material().SetFloat("_Outline", outline ? 1.0f : 0.0f);
    renderer->material().SetColor("_OutlineColor", color);
}
