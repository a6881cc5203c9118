#pragma once

#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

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

} // namespace screenparts
