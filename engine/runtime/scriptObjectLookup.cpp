/*
 * Finds a scene object by a slash-separated path and works out where it is on screen, so that an
 * input script can point at it. Match walks the hierarchy and picks one object; LookUpScriptObject
 * then projects it through its canvas if it has a RectTransform, or through the main camera
 * otherwise. When nothing matches, the default ScriptObject is returned.
 */
#include "engine/runtime/scriptObjectLookup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasCollector.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// Keeps overwriting root on the way up, so the outermost canvas wins over nested ones; the
// object's own canvas counts too.
const Canvas *RootCanvasOf(const GameObject &object) {
    const Canvas *root = nullptr;
    for (const Transform *t = object.transform(); t; t = t->parent())
        if (const Canvas *c = t->gameObject()->GetComponent<Canvas>())
            root = c;
    return root;
}

// Every object at rest (child names below t), depth-first, until visit returns true.
template <class F> bool WalkPath(const Transform &t, std::string_view rest, F &visit) {
    if (rest.empty())
        return visit(t.gameObject());
    size_t slash = rest.find('/');
    std::string_view segment = rest.substr(0, slash);
    std::string_view after = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
    if (segment.empty())
        return false;
    for (const Transform *child : t.children())
        if (child->gameObject()->name() == segment && !child->gameObject()->isDestroying() &&
            WalkPath(*child, after, visit))
            return true;
    return false;
}

// The first name may sit at any depth: "Panel/Ok" is found under Main/Panel as well. If the rest
// of the path fails here, the search goes on into the children.
template <class F> bool WalkNamed(const Transform &t, std::string_view first, std::string_view rest, F &visit) {
    if (t.gameObject()->name() == first && !t.gameObject()->isDestroying() && WalkPath(t, rest, visit))
        return true;
    for (const Transform *child : t.children())
        if (WalkNamed(*child, first, rest, visit))
            return true;
    return false;
}

// A path can match more than one object (a closed view's copy kept beside the open one): the
// first active match wins, else the first match.
GameObject *Match(const Scene &scene, std::string_view path) {
    size_t slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    std::string_view rest = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    // Rejects "", "/a" and "a/".
    if (first.empty() || (slash != std::string_view::npos && rest.empty()))
        return nullptr;
    GameObject *any = nullptr;
    GameObject *active = nullptr;
    auto visit = [&](GameObject *go) {
        if (!any)
            any = go;
        // Only an active match ends the walk; an inactive one is remembered in any while the
        // search continues.
        if (go->activeInHierarchy())
            active = go;
        return active != nullptr;
    };
    for (const Transform *root : scene.rootObjects())
        if (WalkNamed(*root, first, rest, visit))
            break;
    return active ? active : any;
}

} // namespace

ScriptObject LookUpScriptObject(const Scene &scene, std::string_view path) {
    ScriptObject out;
    GameObject *object = Match(scene, path);
    if (!object)
        return out;
    out.active = object->activeInHierarchy();
    if (const RectTransform *rect = RectTransform::Of(object->transform())) {
        const Canvas *canvas = RootCanvasOf(*object);
        // Without a canvas there is no screen position, but active is already filled in.
        if (!canvas)
            return out;
        // Laid out as the UI events will see it this frame, as a raycast would be.
        CanvasCollector::UpdateLayouts();
        Vector2 centre = rect->rect().Center();
        out.screenPoint = canvas->WorldToScreen(rect->TransformPoint({centre.x, centre.y, 0.0f}));
    } else if (const Camera *camera = Camera::main()) {
        Vector3 p = camera->WorldToScreenPoint(object->transform()->position());
        out.screenPoint = Vector2(p.x, p.y);
    }
    return out;
}

// Captures the scene by reference, so the scene must outlive any call. Each call searches afresh.
ScriptObjectLookup ScriptObjectsOf(const Scene &scene) {
    return [&scene](std::string_view path) { return LookUpScriptObject(scene, path); };
}

} // namespace engine
