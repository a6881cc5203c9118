/*
 * Builds object trees in two passes. From a template, BuildNode creates objects and components
 * recursively, BuildNested pulls in other templates, and JSON fields are queued in _pending for
 * BindFields. From a live object, CopyNode clones the tree and records which copy belongs to which
 * original, and the registered fields are then copied with that map. The second pass must wait for
 * the first, because a field may refer to an object made later in the tree. The name suffix and
 * the root's final active state come last.
 */
#include "engine/assets/Instantiator.h"

#include "engine/assets/AssetStore.h"
#include "engine/assets/Template.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {

// Counts templates inside templates, not the depth of child objects: BuildNode hands its children
// the same depth, and only BuildNested adds one.
constexpr int kMaxNesting = 16;
constexpr const char *kCloneSuffix = "(Clone)";

// Gives a field reader the object its paths start from and the details for its error lines. It
// keeps references to the strings, so it must not outlive the PendingFields entry and binding it
// was made from.
class ReadContext : public FieldReadContext {
public:
    ReadContext(GameObject *root, const std::string &source, const std::string &where, const std::string &field)
        : _root(root), _source(source), _where(where), _field(field) {}

    GameObject *ResolveObject(std::string_view path) const override {
        // An empty path or "." means the root of the template that holds the field, which for a
        // nested template is the nested root, not the outermost one.
        if (path.empty() || path == ".")
            return _root;
        Transform *t = _root->transform()->Find(path);
        if (!t)
            Error("reference to a missing object " + std::string(path));
        return t ? t->gameObject() : nullptr;
    }
    void Error(std::string_view message) const override {
        Log::Error("Template " + _source + ": " + std::string(message) + " in field " + _field + " at " + _where);
    }

private:
    GameObject *_root;
    const std::string &_source;
    const std::string &_where;
    const std::string &_field;
};

}  // namespace

Instantiator::Instantiator(Scene &scene, const ComponentRegistry &registry, Layers &layers, AssetStore *assets)
    : _scene(scene), _registry(registry), _layers(layers), _assets(assets) {}

GameObject *Instantiator::Instantiate(const Template &source, Transform *parent) {
    // Drops entries left by an earlier build that returned before BindFields.
    _pending.clear();
    GameObject *root = BuildNode(source.root(), parent, source.path(), source.root().name, nullptr, 0, true);
    if (!root)
        return nullptr;
    // Fields are bound before SetActive, so that code run by the activation finds its fields
    // filled in.
    BindFields();
    root->SetName(root->name() + kCloneSuffix);
    root->SetActive(source.root().active);
    return root;
}

GameObject *Instantiator::BuildNode(const TemplateNode &node, Transform *parent, const std::string &source,
                                    const std::string &where, GameObject *root, int depth, bool isRoot) {
    if (!node.nestedTemplate.empty())
        return BuildNested(node, parent, where, depth);

    Transform *transform = nullptr;
    GameObject *go = nullptr;
    const ComponentType *transformType = nullptr;
    if (!node.transformType.empty()) {
        transformType = _registry.Find(node.transformType);
        if (!transformType || !transformType->isTransform) {
            // An unknown transform type costs only the special type and its fields; the object is
            // still made with a plain Transform, so its children and components survive.
            Log::Error("Template " + source + ": unknown transform type " + node.transformType + " at " + where);
            transformType = nullptr;
        }
    }
    if (transformType) {
        std::unique_ptr<Component> made = transformType->create();
        // The downcast relies on the isTransform check above.
        std::unique_ptr<Transform> t(static_cast<Transform *>(made.release()));
        go = _scene.NewObject(node.name, parent, std::move(t));
        go->transform()->_typeName = &transformType->name;
    } else {
        go = _scene.NewObject(node.name, parent, std::make_unique<Transform>());
    }
    // A child only has its flag written, with no SetActive call during the build; the root is
    // switched on by Instantiate once everything is bound.
    if (isRoot)
        go->SetActive(false);
    else
        go->_activeSelf = node.active;
    // A null root marks the top node of a template, which becomes the starting point for the
    // references of all nodes below it.
    if (!root)
        root = go;
    transform = go->transform();
    transform->SetLocalPosition(node.position);
    transform->SetLocalRotation(Quaternion::Euler(node.rotation));
    transform->SetLocalScale(node.scale);
    if (!node.layer.empty()) {
        int layer = _layers.Define(node.layer);
        // A negative result leaves the object on the layer it was created with.
        if (layer >= 0)
            go->SetLayer(layer);
    }
    if (!node.tag.empty())
        go->SetTag(node.tag);
    // The entry points into the template's own JSON, so that template has to stay alive until
    // BindFields has run.
    if (transformType && !node.transformFields.empty())
        _pending.push_back({transform, transformType, &node.transformFields, root, source, where});

    for (const TemplateComponent &tc : node.components) {
        const ComponentType *type = _registry.Find(tc.type);
        if (!type || type->isTransform) {
            Log::Error("Template " + source + ": unknown component type " + tc.type + " at " + where);
            continue;
        }
        std::unique_ptr<Component> component = type->create();
        component->_enabled = tc.enabled;
        Component *raw = go->AddComponent(std::move(component), type->callbacks, &type->name);
        if (!tc.fields.empty())
            _pending.push_back({raw, type, &tc.fields, root, source, where});
    }
    // The path grows with each level, so a Button under Menu is reported at "Menu/Button". A child
    // that fails is left out and its siblings are still built.
    for (const TemplateNode &child : node.children)
        BuildNode(child, transform, source, where + "/" + child.name, root, depth, false);
    return go;
}

// Builds the root of another template in place of the node, then applies the node's own name,
// active flag and pose where it states them. Nothing else on the node is used.
GameObject *Instantiator::BuildNested(const TemplateNode &node, Transform *parent, const std::string &where, int depth) {
    // The outer template has depth 0, so nesting is accepted at depths 0 to 15 and refused at 16.
    // A template that contains itself therefore ends after 16 nested levels.
    if (depth >= kMaxNesting) {
        Log::Error("Template nesting too deep (a template that contains itself?) at " + where);
        return nullptr;
    }
    // The queued fields point into this template after the local pointer is gone. The store's
    // cache keeps it alive, so assets must not be unloaded between here and BindFields.
    std::shared_ptr<Template> nested = _assets ? _assets->Load<Template>(node.nestedTemplate) : nullptr;
    if (!nested) {
        Log::Error("Nested template not found: " + node.nestedTemplate + " at " + where);
        return nullptr;
    }
    // The null root makes references inside the nested template resolve from its own top object.
    // Error lines name the nested template but keep the position in the outer tree.
    GameObject *go = BuildNode(nested->root(), parent, nested->path(), where, nullptr, depth + 1, false);
    if (!go)
        return nullptr;
    if (node.hasName)
        go->SetName(node.name);
    go->_activeSelf = node.hasActive ? node.active : nested->root().active;
    if (node.hasPose) {
        go->transform()->SetLocalPosition(node.position);
        go->transform()->SetLocalRotation(Quaternion::Euler(node.rotation));
        go->transform()->SetLocalScale(node.scale);
    }
    return go;
}

void Instantiator::BindFields() {
    // Works on a local list, so a build started while fields are being read cannot change the list
    // under the loop.
    std::vector<PendingFields> pending = std::move(_pending);
    _pending.clear();
    for (const PendingFields &p : pending) {
        for (auto it = p.fields->begin(); it != p.fields->end(); ++it) {
            const FieldBinding *binding = p.type->FindField(it.key());
            if (!binding) {
                Log::Error("Template " + p.source + ": unknown field " + it.key() + " of " + p.type->name + " at " +
                           p.where);
                // A bad field is logged and skipped; the other fields and components are still
                // bound.
                continue;
            }
            ReadContext ctx(p.root, p.source, p.where, binding->name);
            if (!binding->read(*p.component, *it, ctx))
                ctx.Error("value does not fit the field of " + p.type->name);
        }
    }
}

GameObject *Instantiator::Instantiate(const GameObject &original, Transform *parent) {
    FieldCopyContext ctx;
    std::vector<std::pair<const Component *, Component *>> pairs;
    GameObject *root = CopyNode(original, parent, ctx, pairs, true);
    // CopyNode has set the local pose, which is right under a parent only. Without one, the world
    // pose keeps the copy in place: an original at local x 1 under an unrotated, unscaled parent
    // at x 5 lands at x 6.
    if (!parent) {
        root->transform()->SetLocalPosition(original.transform()->position());
        root->transform()->SetLocalRotation(original.transform()->rotation());
        root->transform()->SetLocalScale(original.transform()->lossyScale());
    }
    for (const auto &[src, dst] : pairs) {
        // Looked up by the runtime type of the original, so the fields of the derived class are
        // copied.
        const ComponentType *type = _registry.Find(typeid(*src));
        if (!type)
            continue;
        for (const FieldBinding &f : type->fields)
            f.copy(*src, *dst, ctx);
    }
    root->SetName(original.name() + kCloneSuffix);
    root->SetActive(original.activeSelf());
    return root;
}

// Clones one object and its subtree, without field values. Each copied object, transform and
// component goes into ctx.map, which lets the later field copy turn references inside the original
// tree into references inside the copy.
GameObject *Instantiator::CopyNode(const GameObject &original, Transform *parent, FieldCopyContext &ctx,
                                   std::vector<std::pair<const Component *, Component *>> &pairs, bool isRoot) {
    const Transform *srcTransform = original.transform();
    const ComponentType *transformType = nullptr;
    // A plain Transform needs no field copy, as its pose is set below. A derived type that is not
    // registered also becomes a plain Transform.
    if (typeid(*srcTransform) != typeid(Transform))
        transformType = _registry.Find(typeid(*srcTransform));
    GameObject *go = nullptr;
    if (transformType) {
        std::unique_ptr<Component> made = transformType->create();
        go = _scene.NewObject(original.name(), parent, std::unique_ptr<Transform>(static_cast<Transform *>(made.release())));
        go->transform()->_typeName = &transformType->name;
        pairs.emplace_back(srcTransform, go->transform());
    } else {
        go = _scene.NewObject(original.name(), parent, std::make_unique<Transform>());
    }
    if (isRoot)
        go->SetActive(false);
    else
        go->_activeSelf = original.activeSelf();
    go->SetLayer(original.layer());
    go->SetTag(original.tag());
    go->transform()->SetLocalPosition(srcTransform->localPosition());
    go->transform()->SetLocalRotation(srcTransform->localRotation());
    go->transform()->SetLocalScale(srcTransform->localScale());
    ctx.map[&original] = go;
    ctx.map[srcTransform] = go->transform();

    const auto &components = original.components();
    // Starts at 1 because the transform was already handled above.
    for (size_t i = 1; i < components.size(); ++i) {
        const Component *src = components[i].get();
        if (src->isDestroying())
            continue;
        const ComponentType *type = _registry.Find(typeid(*src));
        if (!type) {
            Log::Warning("Copy of " + original.name() + " leaves out a component of an unregistered type");
            continue;
        }
        std::unique_ptr<Component> made = type->create();
        made->_enabled = src->enabled();
        Component *dst = go->AddComponent(std::move(made), type->callbacks, &type->name);
        ctx.map[src] = dst;
        pairs.emplace_back(src, dst);
    }
    // Objects being destroyed are left out with their whole subtree, so they have no entry in the
    // map.
    for (Transform *child : srcTransform->children())
        if (!child->gameObject()->isDestroying())
            CopyNode(*child->gameObject(), go->transform(), ctx, pairs, false);
    return go;
}

}  // namespace engine
