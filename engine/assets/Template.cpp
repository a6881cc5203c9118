/*
 * Turns a JSON document into a tree of template nodes and, as a separate step, checks such a tree
 * against the component registry. Parsing knows nothing of registered types: it copies type names
 * and raw field JSON into the nodes, logs shape errors with the path of the node, and carries on
 * where it can. Validation walks the finished tree, looks those names up and counts what the
 * registry does not know. Both walks recurse through the children and extend a slash-separated
 * path as they descend.
 */
#include "engine/assets/Template.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

// The root counts as depth 0, so a node at depth 64 is still read and one at depth 65 is refused.
// The limit bounds the recursion of parsing and, through the tree it produces, that of validation.
constexpr int kMaxDepth = 64;
constexpr size_t kMaxChildren = 100000;

// Takes two or three numbers and fills a missing z with 0, so [3, 4] reads as (3, 4, 0). The
// output is written only after every element has passed, which lets a failed read leave the node's
// default in place.
bool ReadVector(const nlohmann::json &j, Vector3 &out) {
    if (!j.is_array() || j.size() < 2 || j.size() > 3)
        return false;
    for (const auto &v : j)
        if (!v.is_number())
            return false;
    out = {j[0].get<float>(), j[1].get<float>(), j.size() > 2 ? j[2].get<float>() : 0.0f};
    return true;
}

// Fills the node from its JSON and returns false when it or a descendant had a logged problem.
// Only a non-object or too deep a node returns early; after other problems the remaining members
// are still read, so the node holds whatever was usable.
bool ParseNode(const nlohmann::json &j, TemplateNode &node, const std::string &source, const std::string &where,
               int depth) {
    if (!j.is_object()) {
        Log::Error("Template " + source + ": node " + where + " is not an object");
        return false;
    }
    if (depth > kMaxDepth) {
        Log::Error("Template " + source + ": nesting deeper than " + std::to_string(kMaxDepth) + " at " + where);
        return false;
    }
    bool ok = true;
    // Marks the node as failed without leaving the function, so one pass can log several problems
    // of the same node.
    auto fail = [&](const std::string &what) {
        Log::Error("Template " + source + ": " + what + " at " + where);
        ok = false;
    };
    if (auto it = j.find("name"); it != j.end()) {
        if (it->is_string()) {
            node.name = it->get<std::string>();
            node.hasName = true;
        } else {
            fail("name is not a string");
        }
    }
    if (auto it = j.find("template"); it != j.end()) {
        if (it->is_string())
            node.nestedTemplate = it->get<std::string>();
        else
            fail("template is not a string");
    }
    if (auto it = j.find("active"); it != j.end()) {
        if (it->is_boolean()) {
            node.active = it->get<bool>();
            // The value alone cannot tell an explicit true from the default, so the flag records
            // that the template set it.
            node.hasActive = true;
        } else {
            fail("active is not a boolean");
        }
    }
    if (auto it = j.find("layer"); it != j.end()) {
        if (it->is_string())
            node.layer = it->get<std::string>();
        else
            fail("layer is not a string");
    }
    if (auto it = j.find("tag"); it != j.end() && it->is_string())
        node.tag = it->get<std::string>();
    if (auto it = j.find("transform"); it != j.end()) {
        const nlohmann::json &t = *it;
        if (!t.is_object()) {
            fail("transform is not an object");
        } else {
            if (auto p = t.find("position"); p != t.end() && !ReadVector(*p, node.position))
                fail("transform position is not a vector");
            if (auto r = t.find("rotation"); r != t.end() && !ReadVector(*r, node.rotation))
                fail("transform rotation is not a vector");
            // ReadVector gives a two-number vector a z of 0, which would flatten the object, so a
            // scale of [2, 2] is corrected here to (2, 2, 1).
            if (auto s = t.find("scale"); s != t.end()) {
                if (!ReadVector(*s, node.scale))
                    fail("transform scale is not a vector");
                else if (s->size() == 2)
                    node.scale.z = 1.0f;
            }
            if (auto ty = t.find("type"); ty != t.end() && ty->is_string())
                node.transformType = ty->get<std::string>();
            if (auto f = t.find("fields"); f != t.end() && f->is_object())
                node.transformFields = *f;
            // Set for any transform object, even an empty one or one whose vectors failed to read.
            node.hasPose = true;
        }
    }
    if (auto it = j.find("components"); it != j.end()) {
        if (!it->is_array()) {
            fail("components is not a list");
        } else {
            for (const auto &c : *it) {
                // The presence test must come before the lookup: indexing a const JSON object with
                // a missing key is undefined. A component without a usable type is dropped, while
                // those after it are still read.
                if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) {
                    fail("a component has no type");
                    continue;
                }
                TemplateComponent tc;
                tc.type = c["type"].get<std::string>();
                if (auto e = c.find("enabled"); e != c.end() && e->is_boolean())
                    tc.enabled = e->get<bool>();
                // When the fields are not an object the component is still added with its default
                // empty object, so later code can iterate over the fields without checking their
                // kind.
                if (auto f = c.find("fields"); f != c.end()) {
                    if (f->is_object())
                        tc.fields = *f;
                    else
                        fail("fields of " + tc.type + " is not an object");
                }
                node.components.push_back(std::move(tc));
            }
        }
    }
    if (auto it = j.find("children"); it != j.end()) {
        if (!it->is_array() || it->size() > kMaxChildren) {
            fail("children is not a list");
        } else {
            for (const auto &c : *it) {
                TemplateNode child;
                // Used only to build the path for messages: a nameless child of Hero is reported
                // as "Hero/?".
                std::string childName = c.is_object() && c.contains("name") && c["name"].is_string()
                                            ? c["name"].get<std::string>()
                                            : std::string("?");
                // A child is kept only if its whole subtree parsed without a logged problem. A
                // failure travels upwards through the return value, so a bad grandchild also keeps
                // its parent out of this list.
                if (ParseNode(c, child, source, where + "/" + childName, depth + 1))
                    node.children.push_back(std::move(child));
                else
                    ok = false;
            }
        }
    }
    // A node that refers to another template may go without a name. An empty string counts as a
    // name, because the flag is tested and not the text.
    if (!node.hasName && node.nestedTemplate.empty())
        fail("node has no name");
    return ok;
}

// The count is shared by reference across the recursion, so it ends up covering the whole tree.
// With a null problems list the walk only counts.
void ValidateNode(const TemplateNode &node, const ComponentRegistry &registry, const std::string &source,
                  const std::string &where, std::vector<std::string> *problems, int &count) {
    auto report = [&](const std::string &what) {
        ++count;
        std::string line = "Template " + source + ": " + what + " at " + where;
        if (problems)
            problems->push_back(line);
    };
    // Compares field names only; the values are not examined.
    auto checkFields = [&](const ComponentType *type, const nlohmann::json &fields) {
        for (auto it = fields.begin(); it != fields.end(); ++it)
            if (!type->FindField(it.key()))
                report("unknown field " + it.key() + " of " + type->name);
    };
    if (!node.transformType.empty()) {
        const ComponentType *type = registry.Find(node.transformType);
        if (!type || !type->isTransform)
            report("unknown transform type " + node.transformType);
        else
            checkFields(type, node.transformFields);
    }
    for (const TemplateComponent &c : node.components) {
        const ComponentType *type = registry.Find(c.type);
        if (!type) {
            report("unknown component type " + c.type);
            continue;
        }
        // Tested after the null check, since it reads the type. Fields of a rejected component are
        // not checked, so it adds one problem however many fields it has.
        if (type->isTransform) {
            report("transform type " + c.type + " listed as a component");
            continue;
        }
        checkFields(type, c.fields);
    }
    for (const TemplateNode &child : node.children)
        ValidateNode(child, registry, source, where + "/" + child.name, problems, count);
}

}  // namespace

// Any JSON object yields a template, even when ParseNode reported problems, so a caller that needs
// a faultless one cannot rely on a non-null result.
std::shared_ptr<Template> Template::Parse(const nlohmann::json &json, const std::string &source) {
    auto t = std::make_shared<Template>();
    if (!ParseNode(json, t->_root, source, json.is_object() && json.contains("name") && json["name"].is_string()
                                                ? json["name"].get<std::string>()
                                                : std::string("?"),
                   0)) {
        // A root that is not an object cannot be used; a node with problems is used as far as it goes.
        if (!json.is_object())
            return nullptr;
    }
    // Validate reads this path back as the source name in its messages.
    t->SetPath(source);
    return t;
}

// Appends to the caller's list without clearing it, so the return value, not the list's size,
// tells how many problems this call found.
int Template::Validate(const ComponentRegistry &registry, std::vector<std::string> *problems) const {
    int count = 0;
    ValidateNode(_root, registry, path(), _root.name, problems, count);
    return count;
}

}  // namespace engine
