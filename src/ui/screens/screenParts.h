#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"

class HButton;

// Small steps every screen takes on the parts its template gave it, each doing nothing when the
// part is missing (a template without it, or an object already gone).
namespace screenparts {

inline void SetShown(engine::GameObject *obj, bool shown) {
    if (obj)
        obj->SetActive(shown);
}

inline void SetText(engine::Text *text, std::string value) {
    if (text)
        text->SetText(std::move(value));
}

// The component C on the object at path below owner; null when either is missing.
template <class C> C *PartOf(const engine::Component *owner, std::string_view path) {
    engine::Transform *found = owner ? owner->transform()->Find(path) : nullptr;
    return found ? found->gameObject()->GetComponent<C>() : nullptr;
}

// Turns a button's presses on or off, its own image's hits with them, so a spent button does not
// take the press as a tap beside it.
void SetPressable(HButton *btn, bool pressable);

// Holds the battlefield's own input (taps, drags, selection) while a screen takes the touch, or frees
// it; nothing happens outside a battle.
void SetTapUI(bool value);

} // namespace screenparts
