#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Listeners.h"
#include "engine/ui/Button.h"

namespace engine {

class Graphic;
class ToggleGroup;

// An on/off control: a click flips it (within its group's rules), the graphic (a checkmark)
// is enabled while it is on, and onValueChanged hears every change.
class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    bool isOn = false;
    Handle<Graphic> graphic;
    Handle<ToggleGroup> group;
    Listeners<bool> onValueChanged;

    void SetIsOn(bool on, bool notify = true);
    void SetGroup(ToggleGroup *newGroup);

    void OnPointerClick(PointerEventData &eventData) override;
    void OnSubmit() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Flip();
    void UpdateGraphic();
};

} // namespace engine
