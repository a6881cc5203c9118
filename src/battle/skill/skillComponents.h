#pragma once

namespace engine {
class ComponentRegistry;
}

// Registers the components that attack and effect templates carry, with their template fields.
void RegisterSkillComponents(engine::ComponentRegistry &registry);
