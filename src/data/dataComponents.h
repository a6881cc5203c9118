#pragma once

namespace engine {
class ComponentRegistry;
}

// Registers the component types of the game data that templates name: "GameLevelModel" (level
// round templates) and "CharacterResource" (character bodies). GameApplication calls it.
void RegisterDataComponents(engine::ComponentRegistry &registry);
