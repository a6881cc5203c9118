/*
 * Moves the enlargement from one item to the next: an item at scale 0.8 grows to 1.0 and returns
 * to 0.8 when another, or null, is selected.
 */
#include "ui/screens/kit/SelectionScaler.h"

#include "engine/core/Transform.h"

void SelectionScaler::Select(engine::Transform *item) {
    engine::Transform *previous = _selected.Get();
    if (item == previous)
        return;
    if (previous)
        previous->SetLocalScale(previous->localScale() / kFactor);
    if (item)
        item->SetLocalScale(item->localScale() * kFactor);
    _selected = engine::Handle<engine::Transform>(item);
}
