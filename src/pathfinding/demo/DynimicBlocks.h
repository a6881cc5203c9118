#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Sequence.h"

namespace engine {
class Transform;
}

namespace Lattice::PathFinding {

class DynamicBlock;

// Demo scene component: one moving block that shuttles between two transforms (speed 1) and
// occupies the cells it sweeps. It makes its block one frame after it starts, when the maps are
// loaded, registers it with the world and carries its object along with it.
class DynimicBlocks : public engine::Component {
public:
    void Start() override;
    void Update() override;

    int dynimicBlockID = 0;
    std::shared_ptr<DynamicBlock> dynimickBlock;
    float halfLength = 0.0f;
    float halfWidth = 0.0f;
    engine::Handle<engine::Transform> pos1;
    engine::Handle<engine::Transform> pos2;

private:
    static engine::Sequence MakeLater(engine::Handle<DynimicBlocks> self);
    void Make();
};

} // namespace Lattice::PathFinding
