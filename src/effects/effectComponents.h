#pragma once

namespace engine {
class Engine;
}

// Registers the visual effects' component types with their template fields (post effects,
// presentation behaviours, lines and lightning, camera drivers, small UI and scene behaviours)
// and the animation-state behaviour AnimationSpeedController.
void RegisterEffectComponents(engine::Engine &engine);
