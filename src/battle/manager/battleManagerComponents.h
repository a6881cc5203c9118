#pragma once

namespace engine {
class ComponentRegistry;
}

// Registers the components of the battle scenes and of the screen shatter with their template
// fields.
void RegisterBattleManagerComponents(engine::ComponentRegistry &registry);
