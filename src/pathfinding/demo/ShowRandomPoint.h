#pragma once

#include "engine/core/Component.h"

namespace Lattice::PathFinding {

// Demo scene component on a random-point marker: while debug drawing is on, a flag mark (a circle)
// 1 above its object.
class ShowRandomPoint : public engine::Component {
public:
    void Update() override;
};

} // namespace Lattice::PathFinding
