#pragma once

namespace engine {
class ComponentRegistry;
}

// Registers the result screens and the reward popups with their template fields.
void RegisterResultComponents(engine::ComponentRegistry &registry);
