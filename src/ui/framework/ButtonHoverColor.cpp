/*
 * Fades a sprite's colour between two tints over durTime. Each new target replaces the running
 * tween, and disabling the component snaps the colour back to rest.
 */
#include "ui/framework/ButtonHoverColor.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Selectable.h"

void ButtonHoverColor::Setup() {
    // Searches from the enclosing selectable, so the sprite may be a sibling branch of this
    // object; without one, from the own object.
    engine::Selectable *button = GetComponentInParent<engine::Selectable>(true);
    engine::GameObject *below = button ? button->gameObject() : gameObject();
    _MeshRender = below->GetComponentInChildren<engine::SpriteRenderer>(true);
    if (engine::SpriteRenderer *renderer = _MeshRender.Get())
        renderer->color = _InitColor;
}

void ButtonHoverColor::ColorTo(const engine::Color &to) {
    engine::SpriteRenderer *renderer = _MeshRender.Get();
    if (!renderer)
        return;
    // Stopped before the colour is read, so a reversal starts from the present tint without a
    // jump.
    _tweener.Kill();
    engine::Color from = renderer->color;
    auto progress = std::make_shared<float>(0.0f);
    engine::Handle<engine::SpriteRenderer> target = renderer;
    _tweener = engine::Tweens::FloatTo([progress] { return *progress; },
                                       [progress, target, from, to](float t) {
                                           *progress = t;
                                           if (engine::SpriteRenderer *r = target.Get())
                                               r->color = engine::Color::Lerp(from, to, t);
                                       },
                                       1.0f, durTime, renderer);
}

void ButtonHoverColor::OnDisable() {
    _tweener.Kill();
    // Comes after the kill, so the old tween cannot overwrite the resting colour.
    if (engine::SpriteRenderer *renderer = _MeshRender.Get())
        renderer->color = _InitColor;
    _hasSelection = false;
    ClearSelection();
}
