#pragma once

#include "engine/core/Handle.h"

namespace engine {
class Transform;
}

// The selected item of a roster or list stands out by its scale: selecting one multiplies its
// local scale by 1.25 and divides the previous one's by 1.25. Selecting the selected item again
// changes nothing, so repeated taps never grow it.
class SelectionScaler {
public:
    static constexpr float kFactor = 1.25f;

    void Select(engine::Transform *item);
    // Forgets the selection without touching scales (the list was rebuilt).
    void Forget() { _selected = {}; }
    engine::Transform *selected() const { return _selected.Get(); }

private:
    engine::Handle<engine::Transform> _selected;
};
