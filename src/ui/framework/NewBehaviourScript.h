/*
 * Declares a component that drives a sprite's outline from its enable, update and disable
 * callbacks.
 */
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class SpriteRenderer;
}

// Outlines the sprite on its object in color while enabled.
class NewBehaviourScript : public engine::Component {
public:
    engine::Color color = engine::Color::White();

    void UpdateOutline(bool outline);

    void OnEnable() override;
    // Written again on each update, so a new color shows without re-enabling.
    void Update() override { UpdateOutline(true); }
    void OnDisable() override { UpdateOutline(false); }

private:
    engine::Handle<engine::SpriteRenderer> spriteRenderer;
};
