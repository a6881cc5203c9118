#pragma once

#include "engine/ui/Graphic.h"

namespace engine {

// An invisible graphic: it draws nothing and builds no mesh, but pointer events still hit its
// rectangle, so it can catch or block touches.
class RaycastNull : public Graphic {
public:
    void Draw(UIDrawContext &) override {}
    bool PopulateMesh(UIMesh &, UIDrawContext &) override { return false; }
};

} // namespace engine
