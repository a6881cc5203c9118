#pragma once

namespace engine {
class ComponentRegistry;
}

// Registers "MainPathFinding" with its three id lists, so a scene template can carry it.
// GameApplication calls it.
void RegisterPathFindingComponents(engine::ComponentRegistry &registry);
