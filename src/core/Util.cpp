/*
 * Stateless helpers that work on the scene tree, on boxed values and on the screen size. Searches
 * and recursive settings share two walkers: GetObject stops at its first match, while PreOrder
 * visits a whole subtree, parent before children. Slash paths are cut by Split and resolved one
 * segment at a time through GetObject. Tree edits reparent first and write the local pose
 * afterwards, because local values are relative to the parent. List conversions go through the
 * text form from BoxedToString, and broadcasts collect handles to the receivers before calling
 * them.
 */
#include "core/Util.h"

#include <charconv>
#include <string>

#include "core/boxed.h"
#include "engine/assets/Template.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Graphic.h"

namespace Lattice {

namespace {

// Empty pieces are kept: "/Root/Panel" gives "", "Root" and "Panel", and an empty text gives one
// empty piece. The pieces are views into text, so they must not outlive it.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos)
            return parts;
        start = end + 1;
    }
}

// The loose form is a case-sensitive substring test, which an empty name passes for every object;
// callers that don't want that must reject empty names first.
bool Matches(const engine::GameObject &obj, std::string_view name, bool exact) {
    return exact ? obj.name() == name : obj.name().find(name) != std::string::npos;
}

// The child count is read again on each step, so f must not add, remove or reorder children during
// the walk, or siblings could be skipped or visited twice. f is passed down by reference, so one
// closure gathers results for the whole subtree.
template <class F>
void PreOrder(engine::GameObject *obj, F &&f) {
    f(obj);
    for (int i = 0; i < obj->childCount(); ++i)
        PreOrder(obj->child(i), f);
}

// Numbers as the platform's parsers read them: surrounding white space and a leading "+" allowed.
std::string_view Trimmed(std::string_view text) {
    const char *space = " \t\n\r\f\v";
    size_t first = text.find_first_not_of(space);
    if (first == std::string_view::npos)
        return {};
    text = text.substr(first, text.find_last_not_of(space) - first + 1);
    // std::from_chars does not accept a leading plus, so it is dropped here: " +12 " becomes "12".
    // "+-5" and a lone "+" keep theirs and therefore fail to parse.
    if (text.size() > 1 && text[0] == '+' && text[1] != '-')
        text.remove_prefix(1);
    return text;
}

// Parsing the text form lets numbers and numeric strings share one path. A boxed true becomes
// "True" and yields nothing.
template <class T>
std::optional<T> Parse(const std::any &element) {
    if (!element.has_value())
        return std::nullopt;
    std::string text = BoxedToString(element);
    // digits points into text, so the string has to stay a named local until parsing is done.
    std::string_view digits = Trimmed(text);
    T value{};
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The whole text must be consumed: as an int, "2.5" stops at the point and is rejected rather
    // than cut to 2. Values out of range for T are rejected through ec.
    if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size())
        return std::nullopt;
    return value;
}

void ReportMissingChild(const char *operation, engine::GameObject *parent, engine::GameObject *newChild) {
    std::string missing = !parent && !newChild ? "parent and newChild" : !parent ? "parent" : "newChild";
    engine::Log::Error(std::string(operation) + ": " + missing + " is missing. parent:" +
                       (parent ? parent->name() : std::string()) + " child:" +
                       (newChild ? newChild->name() : std::string()));
}

}  // namespace

// Depth comes before breadth: a match deep under the first child wins over the second child
// itself. The empty name is refused at the top because the substring test would otherwise return
// obj at once.
engine::GameObject *Util::GetObject(engine::GameObject *obj, std::string_view name, bool bExactMatch) {
    if (!obj || name.empty())
        return nullptr;
    if (Matches(*obj, name, bExactMatch))
        return obj;
    for (int i = 0; i < obj->childCount(); ++i)
        if (engine::GameObject *found = GetObject(obj->child(i), name, bExactMatch))
            return found;
    return nullptr;
}

engine::GameObject *Util::GetObject(engine::GameObject *obj, std::string_view name) {
    return GetObject(obj, name, false);
}

// There is no backtracking: for "Panel/Close", if the first Panel found has no Close, a second
// Panel is not tried. A leading slash makes an empty first segment and so gives null. As each
// search starts at the object just found, "Panel/Panel" can resolve to a single object.
engine::GameObject *Util::GetObjectExactMatch(engine::GameObject *obj, std::string_view name) {
    engine::GameObject *current = obj;
    for (std::string_view segment : Split(name, '/')) {
        current = GetObject(current, segment, true);
        if (!current)
            return nullptr;
    }
    return current;
}

// For "/Root/Panel" the parts are "", "Root" and "Panel": part 0 is ignored, part 1 must equal a
// root's name, and the search below starts at part 2. "/Root" alone returns the root itself, and
// the first of several equally named roots is taken.
engine::GameObject *Util::GetRootObjectExactMath(const engine::Scene &scene, std::string_view name) {
    std::vector<std::string_view> parts = Split(name, '/');
    if (parts.size() < 2)
        return nullptr;
    engine::GameObject *current = nullptr;
    for (engine::Transform *root : scene.rootObjects()) {
        if (root->gameObject()->name() == parts[1]) {
            current = root->gameObject();
            break;
        }
    }
    for (size_t i = 2; current && i < parts.size(); ++i)
        current = GetObject(current, parts[i], true);
    return current;
}

// The walk continues below a match, so nested matches are all listed.
std::vector<engine::GameObject *> Util::GetObjects(engine::GameObject *obj, std::string_view name) {
    std::vector<engine::GameObject *> found;
    if (obj)
        PreOrder(obj, [&](engine::GameObject *o) {
            if (Matches(*o, name, false))
                found.push_back(o);
        });
    return found;
}

// Builds the path from the end by putting each ancestor's name in front; null gives an empty
// string. Equally named objects share a path, so looking it up again may find a different one.
std::string Util::GetSceneObjectPath(const engine::GameObject *obj) {
    std::string path;
    for (const engine::GameObject *o = obj; o; o = o->parent())
        path = "/" + o->name() + path;
    return path;
}

engine::GameObject *Util::Ascend(std::string_view ancestorName, engine::GameObject *child) {
    for (engine::GameObject *o = child ? child->parent() : nullptr; o; o = o->parent())
        if (o->name() == ancestorName)
            return o;
    return nullptr;
}

void Util::AddChild(engine::GameObject *parent, engine::GameObject *newChild) {
    if (!parent || !newChild) {
        ReportMissingChild("AddChild", parent, newChild);
        return;
    }
    engine::Transform *t = newChild->transform();
    t->SetParent(parent->transform());
    // Written after SetParent so that they replace whatever local pose the reparenting left. The
    // layer is not touched, unlike in SetChildIdentity.
    t->SetLocalPosition(engine::Vector3::Zero());
    t->SetLocalScale(engine::Vector3::One());
    t->SetLocalRotation(engine::Quaternion::Identity());
}

void Util::AddChild(engine::GameObject *parent, engine::GameObject *newChild, const engine::Vector3 &childLocalPos) {
    if (!parent || !newChild) {
        ReportMissingChild("AddChild", parent, newChild);
        return;
    }
    AddChild(parent, newChild);
    // Must follow the other overload, which resets the local position to zero.
    newChild->transform()->SetLocalPosition(childLocalPos);
}

// Writes no local values itself, since AddChild's zero position would move the child onto its
// parent.
void Util::AddChildWorldPosition(engine::GameObject *parent, engine::GameObject *newChild) {
    if (!parent || !newChild) {
        ReportMissingChild("AddChildWorldPosition", parent, newChild);
        return;
    }
    newChild->transform()->SetParent(parent->transform(), true);
}

engine::GameObject *Util::CreateChild(engine::GameObject *parent, const engine::Template &childPrefab) {
    engine::GameObject *copy = engine::Engine::Current().Instantiate(childPrefab);
    SetChildIdentity(parent, copy);
    return copy;
}

void Util::SetChildIdentity(engine::GameObject *parent, engine::GameObject *child) {
    if (!child)
        return;
    engine::Transform *t = child->transform();
    if (parent) {
        t->SetParent(parent->transform());
        t->SetLocalPosition(engine::Vector3::Zero());
        t->SetLocalRotation(engine::Quaternion::Identity());
        t->SetLocalScale(engine::Vector3::One());
        // Overwrites the layer of every descendant too, even those that had a layer of their own.
        SetLayerRecursive(child, parent->layer());
    } else {
        t->SetParent(nullptr);
        t->SetPosition(engine::Vector3::Zero());
        t->SetRotation(engine::Quaternion::Identity());
        t->SetLocalScale(engine::Vector3::One());
    }
}

// A null parent is passed on to SetParent here, while the GameObject overload below ignores the
// call and leaves the child where it is.
void Util::Parent(engine::Transform *parent, engine::Transform *child) {
    if (!child)
        return;
    // Read before SetParent, which may rewrite the local values.
    engine::Vector3 position = child->localPosition();
    engine::Quaternion rotation = child->localRotation();
    engine::Vector3 scale = child->localScale();
    child->SetParent(parent);
    child->SetLocalPosition(position);
    child->SetLocalRotation(rotation);
    child->SetLocalScale(scale);
}

void Util::Parent(engine::GameObject *parent, engine::GameObject *child) {
    if (parent && child)
        Parent(parent->transform(), child->transform());
}

// When the path finds nothing, the child keeps its present parent.
void Util::Parent(engine::GameObject *parent, std::string_view name, engine::GameObject *child) {
    Parent(GetObjectExactMatch(parent, name), child);
}

void Util::ExchangePosition(engine::GameObject *a, engine::GameObject *b) {
    if (!a || !b)
        return;
    engine::Vector3 first = a->transform()->position();
    a->transform()->SetPosition(b->transform()->position());
    b->transform()->SetPosition(first);
}

// Writes each object's own flag, so descendants that were switched off individually lose that
// state.
void Util::SetActiveRecursive(engine::GameObject *obj, bool active) {
    if (obj)
        PreOrder(obj, [active](engine::GameObject *o) { o->SetActive(active); });
}

void Util::SetActiveRecursive(engine::GameObject *obj, std::string_view name, bool active) {
    SetActiveRecursive(GetObject(obj, name, true), active);
}

void Util::SetLayerRecursive(engine::GameObject *obj, int layer) {
    if (obj)
        PreOrder(obj, [layer](engine::GameObject *o) { o->SetLayer(layer); });
}

// The name is matched as a substring, whereas the SetActiveRecursive overload with a name needs an
// equal one.
void Util::SetLayerRecursive(engine::GameObject *obj, std::string_view name, int layer) {
    SetLayerRecursive(GetObject(obj, name, false), layer);
}

// A root already on the layer ends the call without a walk, so descendants on other layers stay as
// they are.
void Util::SetLayerRecursiveCheckRoot(engine::GameObject *root, int layer) {
    if (root && root->layer() != layer)
        SetLayerRecursive(root, layer);
}

void Util::SetLayerRecursiveCheckRoot(engine::GameObject *obj, std::string_view name, int layer) {
    if (obj && obj->layer() != layer)
        SetLayerRecursive(GetObject(obj, name, false), layer);
}

std::optional<std::unordered_map<std::string, std::any>> Util::FromList(const std::vector<std::any> &list) {
    if (list.size() % 2 != 0) {
        engine::Log::Error("List must be even length!");
        return std::nullopt;
    }
    std::unordered_map<std::string, std::any> table;
    // Keys are compared as text, so the int 1 and the string "1" are the same key. The list ("a",
    // 1, "a", 2) leaves "a" with 2.
    for (size_t i = 0; i < list.size(); i += 2)
        table[BoxedToString(list[i])] = list[i + 1];
    return table;
}

// Skipped elements leave no gap, so positions may not line up with the input: (1, "x", "+3") gives
// 1 and 3.
std::vector<int> Util::GetIntArray(const std::vector<std::any> &list) {
    std::vector<int> values;
    for (const std::any &element : list)
        if (std::optional<int> value = Parse<int>(element))
            values.push_back(*value);
    return values;
}

std::vector<float> Util::GetFloatArray(const std::vector<std::any> &list) {
    std::vector<float> values;
    for (const std::any &element : list)
        if (std::optional<float> value = Parse<float>(element))
            values.push_back(*value);
    return values;
}

// Moves from the centre to the corner by half the size: point (10, 10) with size (4, 6) gives x 8,
// y 7, width 4, height 6.
engine::Rect Util::RectFromPointSize(const engine::Vector2 &pt, const engine::Vector2 &size) {
    return {pt.x - size.x / 2, pt.y - size.y / 2, size.x, size.y};
}

engine::Vector2 Util::ScreenSize() {
    return {static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())};
}

engine::Vector2 Util::ScreenCenter() {
    return ScreenSize() * 0.5f;
}

std::vector<engine::MaterialProperties *> Util::GatherMaterials(engine::GameObject *obj, std::string_view name) {
    std::vector<engine::MaterialProperties *> materials;
    if (!obj)
        return materials;
    PreOrder(obj, [&](engine::GameObject *o) {
        for (const auto &c : o->components()) {
            // A component marked for destruction can still be in the list, and its material should
            // not be handed out.
            if (c->isDestroying())
                continue;
            engine::MaterialProperties *material = nullptr;
            if (auto *sprite = dynamic_cast<engine::SpriteRenderer *>(c.get()))
                material = &sprite->material();
            else if (auto *line = dynamic_cast<engine::LineRenderer *>(c.get()))
                material = &line->material();
            else if (auto *graphic = dynamic_cast<engine::Graphic *>(c.get()))
                material = &graphic->material();
            if (material && (name.empty() || material->name().find(name) != std::string::npos))
                materials.push_back(material);
        }
    });
    return materials;
}

namespace {

void Broadcast(std::string_view message, std::span<const std::any> args) {
    engine::Engine &engine = engine::Engine::Current();
    // Receivers may add or remove objects, so the receivers are listed first and resolved at each call.
    std::vector<engine::Handle<engine::Component>> receivers;
    for (engine::Transform *root : engine.scene().rootObjects())
        PreOrder(root->gameObject(), [&](engine::GameObject *o) {
            // Objects inactive at this point get no message, even if an earlier receiver activates
            // them.
            if (o->activeInHierarchy())
                for (const auto &c : o->components())
                    receivers.emplace_back(c.get());
        });
    for (const engine::Handle<engine::Component> &handle : receivers) {
        engine::Component *c = handle.Get();
        // Checked again because an earlier receiver may have destroyed this component or
        // deactivated its object since the listing.
        if (!c || c->isDestroying() || !c->gameObject()->activeInHierarchy())
            continue;
        if (engine.components().SendMessage(*c, message, args) == engine::MessageResult::BadArguments)
            engine::Log::Error("BroadcastMessage: " + std::string(message) + " on " + Util::GetSceneObjectPath(c->gameObject()) +
                               " does not take these arguments");
    }
}

}  // namespace

void Util::BroadcastMessage(std::string_view message) {
    Broadcast(message, {});
}

void Util::BroadcastMessage(std::string_view message, std::any value) {
    // The span points at the parameter itself, which lives until Broadcast has returned.
    Broadcast(message, std::span<const std::any>(&value, 1));
}

// callback is taken by value so that the coroutine keeps its own copy across the wait; a reference
// could dangle by then. Calling an empty std::function would throw, hence the test.
engine::Sequence Util::TimedCallback(std::function<void()> callback, float time) {
    co_await engine::WaitSeconds(time);
    if (callback)
        callback();
}

}  // namespace Lattice
