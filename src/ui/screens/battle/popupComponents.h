#pragma once

namespace engine {
class ComponentRegistry;
}

// Registers the battle popups, their items and the career tutorials with their template fields.
void RegisterPopupComponents(engine::ComponentRegistry &registry);
