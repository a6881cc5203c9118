#pragma once

#include "engine/core/Component.h"

namespace engine {

class UIMesh;

// A component that reworks the mesh of the graphic on its object (colour gradients, bends).
// While it is active and enabled, the canvas draws that graphic from its mesh and hands the mesh
// to each such effect in component order, every time it builds it.
class BaseMeshEffect : public Component {
public:
    virtual void ModifyMesh(UIMesh &mesh) = 0;
};

} // namespace engine
