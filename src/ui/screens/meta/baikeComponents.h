#pragma once

namespace engine {
class ComponentRegistry;
}

// Registers the encyclopedia, the character list and the moving pictures with their template fields.
void RegisterBaikeComponents(engine::ComponentRegistry &registry);
