#pragma once

#include "engine/core/Component.h"
#include "engine/render/TextAnchor.h"

namespace engine {

class RectTransform;

// Base of the layout groups: arranges the active children of its object inside its rectangle
// less the padding, in sibling order, once per frame before drawing and raycasts. Children are
// anchored to the top-left corner of the group.
class LayoutGroup : public Component {
public:
    float paddingLeft = 0.0f;
    float paddingRight = 0.0f;
    float paddingTop = 0.0f;
    float paddingBottom = 0.0f;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    virtual void ApplyLayout() {}

protected:
    // Places child so that its rectangle's top-left corner is at (x, -y) from the group's
    // top-left corner, with the given size.
    static void Place(RectTransform &child, float x, float y, float width, float height);
};

} // namespace engine
