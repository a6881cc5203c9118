#pragma once

#include <string>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/MaterialProperties.h"

namespace engine {

// Draws one sprite at its object's transform. The sprite is an asset key ("Tex/hero/idle_0");
// animators change it frame by frame. Sorting: layer name first, then order, then y.
class SpriteRenderer : public Component {
public:
    std::string sprite;
    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;

    // Per-renderer material properties; "_Color" multiplies color when set.
    MaterialProperties &material() { return _material; }
    const MaterialProperties &material() const { return _material; }

private:
    MaterialProperties _material;
};

}  // namespace engine
