#pragma once

namespace engine {
class ComponentRegistry;
}

// Registers the character screen and the new-character showcase with their template fields.
void RegisterCharScreenComponents(engine::ComponentRegistry &registry);
