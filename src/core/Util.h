#pragma once

#include <any>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Rect.h"
#include "engine/core/Sequence.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {
class MaterialProperties;
class Scene;
class Template;
class Transform;
}  // namespace engine

namespace Lattice {

// Scene-graph helpers of the framework: find objects by name or slash path, attach children, set
// activity and layers down a tree, find components up and down, and a few conversions. Searches
// see inactive objects too. Missing objects and empty names give null (or an empty list); callers
// log their own message.
class Util {
public:
    // Search by name. obj itself is tested first, then its children depth-first in child order:
    // equal names when bExactMatch, else names containing name.
    static engine::GameObject *GetObject(engine::GameObject *obj, std::string_view name, bool bExactMatch);
    static engine::GameObject *GetObject(engine::GameObject *obj, std::string_view name);
    // A relative slash path ("Panel/Close"); each segment is searched anywhere below (or at) the
    // object the previous one found. An empty segment finds nothing.
    static engine::GameObject *GetObjectExactMatch(engine::GameObject *obj, std::string_view name);
    // An absolute slash path ("/Root/Panel"): the root object named by the second part, then the
    // rest as above. Fewer than two parts find nothing.
    static engine::GameObject *GetRootObjectExactMath(const engine::Scene &scene, std::string_view name);
    // Every object of the subtree, obj first, whose name contains name (an empty name takes all).
    static std::vector<engine::GameObject *> GetObjects(engine::GameObject *obj, std::string_view name);
    // "/" and the names from the root down to obj, joined by "/".
    static std::string GetSceneObjectPath(const engine::GameObject *obj);
    // The first ancestor of child (its parent upward) with that name, or null.
    static engine::GameObject *Ascend(std::string_view ancestorName, engine::GameObject *child);

    // Tree edits. AddChild parents newChild with a zero local position, unit scale and no
    // rotation; a missing object logs one error line and changes nothing.
    static void AddChild(engine::GameObject *parent, engine::GameObject *newChild);
    static void AddChild(engine::GameObject *parent, engine::GameObject *newChild,
                         const engine::Vector3 &childLocalPos);
    static void AddChildWorldPosition(engine::GameObject *parent, engine::GameObject *newChild);
    static engine::GameObject *CreateChild(engine::GameObject *parent, const engine::Template &childPrefab);
    // Parents child with an identity local pose and the parent's layer down its subtree; without
    // a parent, detaches it to the world origin.
    static void SetChildIdentity(engine::GameObject *parent, engine::GameObject *child);
    // Reparents keeping the child's local position, rotation and scale.
    static void Parent(engine::Transform *parent, engine::Transform *child);
    static void Parent(engine::GameObject *parent, engine::GameObject *child);
    static void Parent(engine::GameObject *parent, std::string_view name, engine::GameObject *child);
    static void ExchangePosition(engine::GameObject *a, engine::GameObject *b);

    // Recursive settings, obj first, then its descendants (pre-order).
    static void SetActiveRecursive(engine::GameObject *obj, bool active);
    static void SetActiveRecursive(engine::GameObject *obj, std::string_view name, bool active);
    static void SetLayerRecursive(engine::GameObject *obj, int layer);
    static void SetLayerRecursive(engine::GameObject *obj, std::string_view name, int layer);
    static void SetLayerRecursiveCheckRoot(engine::GameObject *root, int layer);
    static void SetLayerRecursiveCheckRoot(engine::GameObject *obj, std::string_view name, int layer);

    // Components: obj's own first, then down (depth-first) or up the tree.
    template <class T>
    static T *FindComponent(engine::GameObject *obj);
    template <class T>
    static T *FindComponentUpwards(engine::GameObject *obj);
    template <class T>
    static std::vector<T *> FindAllComponents(engine::GameObject *obj);
    // Destroys every component of kind T on target itself (never its transform).
    template <class T>
    static void RemoveComponents(engine::GameObject *target);
    // The materials of obj's renderers (sprites, lines, canvas graphics), then of each child's
    // subtree in order; with a name, only those whose name contains it. Use them at once: the
    // pointers belong to the renderers and are not kept across a frame.
    static std::vector<engine::MaterialProperties *> GatherMaterials(engine::GameObject *obj, std::string_view name);
    // Calls the method of that name, with no argument or with value, on every component of every
    // active scene object whose type registered it (ComponentTypeBuilder::Method); components
    // without it are skipped silently, arguments that do not fit are logged.
    static void BroadcastMessage(std::string_view message);
    static void BroadcastMessage(std::string_view message, std::any value);

    // Values. FromList pairs up (key, value, key, value, ...) by the keys' text forms, a later
    // pair replacing an earlier one; an odd length logs "List must be even length!" and gives none.
    static std::optional<std::unordered_map<std::string, std::any>> FromList(const std::vector<std::any> &list);
    // Each non-empty element's text form parsed as an int / a float; what does not parse is skipped.
    static std::vector<int> GetIntArray(const std::vector<std::any> &list);
    static std::vector<float> GetFloatArray(const std::vector<std::any> &list);
    // The rectangle of size centred at pt.
    static engine::Rect RectFromPointSize(const engine::Vector2 &pt, const engine::Vector2 &size);
    // The screen's width and height in pixels, and half of that.
    static engine::Vector2 ScreenSize();
    static engine::Vector2 ScreenCenter();
    static bool isMobilePlatform() { return false; }
    // Waits time seconds of game time, then calls callback; start it on a host component.
    static engine::Sequence TimedCallback(std::function<void()> callback, float time);
};

template <class T>
T *Util::FindComponent(engine::GameObject *obj) {
    return obj ? obj->GetComponentInChildren<T>(true) : nullptr;
}

template <class T>
T *Util::FindComponentUpwards(engine::GameObject *obj) {
    return obj ? obj->GetComponentInParent<T>(true) : nullptr;
}

template <class T>
std::vector<T *> Util::FindAllComponents(engine::GameObject *obj) {
    return obj ? obj->GetComponentsInChildren<T>(true) : std::vector<T *>{};
}

template <class T>
void Util::RemoveComponents(engine::GameObject *target) {
    if (!target)
        return;
    for (T *component : target->GetComponents<T>())
        if (static_cast<engine::Component *>(component) != target->transform())
            target->scene().Destroy(component);
}

}  // namespace Lattice
