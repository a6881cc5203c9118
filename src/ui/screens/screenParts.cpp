#include "ui/screens/screenParts.h"

#include "engine/ui/Image.h"
#include "ui/framework/HButton.h"

namespace screenparts {

void SetPressable(HButton *btn, bool pressable) {
    if (!btn)
        return;
    btn->interactable = pressable;
    if (engine::Image *own = btn->GetComponent<engine::Image>())
        own->raycastTarget = pressable;
}

} // namespace screenparts
