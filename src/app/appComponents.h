#pragma once

namespace engine {
class ComponentRegistry;
}

// Registers the application shell's component type (Main) with its template fields, so the
// scene template can name it.
void RegisterAppComponents(engine::ComponentRegistry &registry);
