#pragma once

namespace engine {
class ComponentRegistry;
}

// Registers the platform components that scene templates name.
void RegisterPlatformComponents(engine::ComponentRegistry &registry);
