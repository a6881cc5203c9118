#pragma once

namespace engine {
class ComponentRegistry;
}

// Registers the shop, the settings and the language choice with their template fields.
void RegisterShopScreenComponents(engine::ComponentRegistry &registry);
