#pragma once

#include <optional>
#include <string>

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"

namespace engine {
class GameObject;
class Template;
class Transform;
}  // namespace engine

// Instantiates a template, or creates an empty object, as a named child.
class SceneObjectExtended {
public:
    // Applies each optional local value that is given, in the order position, scale, rotation.
    static engine::GameObject *InstantiateAsChild(engine::Transform *parent,
                                                  const engine::Template *objectToInstantiate,
                                                  std::string nameOfObject,
                                                  std::optional<engine::Vector3> localPosition,
                                                  std::optional<engine::Vector3> localScale,
                                                  std::optional<engine::Quaternion> localRotation);
    // The same with a zero position, unit scale and no rotation.
    static engine::GameObject *InstantiateAsChild(engine::Transform *parent,
                                                  const engine::Template *objectToInstantiate,
                                                  std::string nameOfObject);
};
