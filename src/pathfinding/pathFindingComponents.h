#pragma once

namespace engine {
class ComponentRegistry;
}

// Registers the path finder's scene components with their template fields: the map loader
// "MainPathFinding", the demo components ("BaseMove", "DynimicBlocks", "RandomPath",
// "ShowRandomPoint", "MoveTest") and the authoring generators ("GridCreator", "PortalCreator",
// "PortalDrawArea", "NavLineCreator", "PointDrawArea", "CreateAll"). GameApplication calls it.
void RegisterPathFindingComponents(engine::ComponentRegistry &registry);
