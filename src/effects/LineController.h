#pragma once

#include "effects/LineState.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class CharacterEntity;

namespace engine {
class LineRenderer;
}

// The drag line from the move marker (this object) to the character being dragged: Show follows
// both ends, Hide fades it out over 1 / alphaSpeed seconds through its "_TintColor".
class LineController : public engine::Component {
public:
    LineState lineState = LineState::Show;
    float alphaSpeed = 1.0f;
    engine::Handle<engine::LineRenderer> lineRenderer;
    // Weak: a character destroyed meanwhile counts as missing.
    engine::Handle<CharacterEntity> choseEntity;

    void Show(CharacterEntity *entity);
    void Hide();
    float alpha() const { return _alpha; }
    const engine::Color &lastTint() const { return _color; }

    void Start() override;
    void Update() override;

private:
    float _alpha = 1.0f;
    engine::Color _color;
};
