#pragma once

#include "engine/core/Component.h"

namespace engine {

// Fades, disables and hides from raycasts everything below its object. Groups multiply down the
// tree unless ignoreParentGroups is set.
class CanvasGroup : public Component {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;
};

} // namespace engine
