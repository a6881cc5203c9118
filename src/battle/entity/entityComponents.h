#pragma once

namespace engine {
class ComponentRegistry;
}

// Registers the battle entities' scene components with their template fields (the guard slot).
void RegisterEntityComponents(engine::ComponentRegistry &registry);
