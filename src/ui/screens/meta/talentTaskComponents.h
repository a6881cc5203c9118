#pragma once

namespace engine {
class ComponentRegistry;
}

// Registers the talent and task screens with their template fields.
void RegisterTalentTaskComponents(engine::ComponentRegistry &registry);
