#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/Asset.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"

namespace engine {

class ComponentRegistry;

// An object template ("prefab") read from JSON:
//   { "name": "Hero", "active": true, "layer": "Player", "tag": "Untagged",
//     "transform": { "type": "RectTransform", "position": [x, y, z], "rotation": [ex, ey, ez],
//                    "scale": [x, y, z], "fields": { ... } },
//     "components": [ { "type": "SpriteRenderer", "enabled": true, "fields": { "sprite": "hero/idle" } } ],
//     "children": [ { ...node... }, { "template": "UI/Other", "name": "Renamed", "active": false } ] }
// Field values: numbers, strings, booleans, enum names, [x, y, z] vectors, [r, g, b, a] colours,
// {"keys": [[t, v, in, out]]} curves, {"ref": "Child/Path", "component": "Type"} references inside
// the same template, and lists of these. Rotations are Euler angles in degrees.
struct TemplateComponent {
    std::string type;
    bool enabled = true;
    nlohmann::json fields = nlohmann::json::object();
};

struct TemplateNode {
    std::string name;
    bool active = true;
    std::string layer;
    std::string tag;
    Vector3 position;
    Vector3 rotation;
    Vector3 scale = Vector3::One();
    std::string transformType;
    nlohmann::json transformFields = nlohmann::json::object();
    std::vector<TemplateComponent> components;
    std::vector<TemplateNode> children;
    // A nested template instantiated in place of this node (name, active and pose override it).
    std::string nestedTemplate;
    bool hasName = false;
    bool hasActive = false;
    bool hasPose = false;
};

class Template : public Asset {
public:
    // Parses a template; errors are logged with the source name and the node path. Returns null
    // when the document is not a template at all.
    static std::shared_ptr<Template> Parse(const nlohmann::json &json, const std::string &source);

    const TemplateNode &root() const { return _root; }
    const std::string &name() const { return _root.name; }
    // Names every component type the registry does not know and every unknown field, one line
    // each; returns the number of problems (the content validator calls it).
    int Validate(const ComponentRegistry &registry, std::vector<std::string> *problems = nullptr) const;

private:
    TemplateNode _root;
};

}  // namespace engine
