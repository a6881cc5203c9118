#pragma once

#include <string>
#include <vector>

#include "engine/core/FieldTraits.h"

namespace engine {

class AssetStore;
class Component;
class ComponentRegistry;
class GameObject;
class Layers;
class Scene;
class Template;
class Transform;
struct ComponentType;
struct TemplateNode;

// Makes scene objects from templates and copies live objects. The whole tree is built inactive,
// fields are bound (references remapped into the new tree), and only then is the root activated,
// so Awake and OnEnable see a complete object. Copies are named after the original with "(Clone)"
// appended; callers that need another name rename the copy.
class Instantiator {
public:
    Instantiator(Scene &scene, const ComponentRegistry &registry, Layers &layers, AssetStore *assets);

    // Under parent with the template's local pose, or at the root.
    GameObject *Instantiate(const Template &source, Transform *parent = nullptr);
    // Under parent with the original's local pose, or at the root with its world pose. Only the
    // registered fields of registered component types are copied.
    GameObject *Instantiate(const GameObject &original, Transform *parent = nullptr);

private:
    struct PendingFields {
        Component *component = nullptr;
        const ComponentType *type = nullptr;
        const nlohmann::json *fields = nullptr;
        GameObject *root = nullptr;
        std::string source;
        std::string where;
    };

    GameObject *BuildNode(const TemplateNode &node, Transform *parent, const std::string &source,
                          const std::string &where, GameObject *root, int depth, bool isRoot);
    GameObject *BuildNested(const TemplateNode &node, Transform *parent, const std::string &where, int depth);
    GameObject *CopyNode(const GameObject &original, Transform *parent, FieldCopyContext &ctx,
                         std::vector<std::pair<const Component *, Component *>> &pairs, bool isRoot);
    void BindFields();

    Scene &_scene;
    const ComponentRegistry &_registry;
    Layers &_layers;
    AssetStore *_assets = nullptr;
    std::vector<PendingFields> _pending;
};

}  // namespace engine
