#pragma once

#include <vector>

#include "engine/core/Handle.h"

namespace engine {
class GameObject;
}

// Rows made from one template child: each Add clones the template under its parent with the
// template's local pose and scale 1, activated; the template itself stays hidden. Clear destroys
// every clone made (those already gone are skipped).
class CloneList {
public:
    CloneList() = default;
    // The template is hidden here; its parent takes the clones.
    explicit CloneList(engine::GameObject *templateChild);

    // Null (logged) without a template.
    engine::GameObject *Add();
    void Clear();
    // The live clones, in the order made.
    std::vector<engine::GameObject *> items() const;
    engine::GameObject *templateChild() const { return _template.Get(); }

private:
    engine::Handle<engine::GameObject> _template;
    std::vector<engine::Handle<engine::GameObject>> _clones;
};
