#pragma once

namespace engine {
class ComponentRegistry;
}

// Registers the application shell's component types (Main, the bloom switch) with their
// template fields, so the scene template can name them.
void RegisterAppComponents(engine::ComponentRegistry &registry);
