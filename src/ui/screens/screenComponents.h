#pragma once

namespace engine {
class ComponentRegistry;
}

// Registers the screens' views and their parts with their template fields (each view with the
// fields of BaseView).
void RegisterScreenComponents(engine::ComponentRegistry &registry);
