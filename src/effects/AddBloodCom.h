#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class LaserController;

namespace engine {
class Transform;
}

// The healing beam: every frame it keeps the beam of the laser controller on its object from
// here to target.
class AddBloodCom : public engine::Component {
public:
    engine::Handle<engine::Transform> target;
    // Kept: read by nothing.
    float speed = 0.0f;

    void OnEnable() override;
    void Update() override;

private:
    engine::Handle<LaserController> _laserController;
};
