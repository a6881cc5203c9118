#pragma once

namespace engine {
class ComponentRegistry;
}

// Registers the view framework's component types with their template fields: the view bases,
// RVUIPanel, the switch animations, the authored view tween, the bind containers and HButton.
// A screen registers its view with the base's fields:
//   registry.Register<GameView, BaseView>("GameView");
void RegisterViewComponents(engine::ComponentRegistry &registry);
