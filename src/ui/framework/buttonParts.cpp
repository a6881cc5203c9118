/*
 * Holds the selection and label lookup that several button kinds share, working only through the
 * button, handles and flag the caller passes in.
 */
#include "ui/framework/buttonParts.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/framework/IToggleState.h"

namespace buttonparts {

void SetToggleState(engine::Component &button, engine::Handle<engine::Image> &image, bool &isSelect, bool value) {
    // The image is looked up only while the handle is empty, so later calls reuse it.
    if (!image)
        image = button.GetComponent<engine::Image>();
    if (engine::Image *found = image.Get()) {
        found->raycastTarget = !value;
        // isSelect changes only when an image is found, while the toggle components below are told
        // the value either way.
        isSelect = value;
    }
    for (const auto &component : button.gameObject()->components())
        if (auto *toggle = dynamic_cast<IToggleState *>(component.get()); toggle && !component->isDestroying())
            toggle->ToggleState(value);
}

engine::Text *ChildText(engine::Component &button, engine::Handle<engine::Text> &cache) {
    if (engine::Text *cached = cache.Get())
        return cached;
    for (engine::Transform *child : button.transform()->children())
        if (child->gameObject()->name() == "Text")
            if (auto *found = child->gameObject()->GetComponent<engine::Text>()) {
                // Only a hit is cached; a miss searches again next call.
                cache = found;
                return found;
            }
    return nullptr;
}

}  // namespace buttonparts
