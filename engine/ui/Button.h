#pragma once

#include "engine/core/Listeners.h"
#include "engine/ui/Selectable.h"

namespace engine {

// A button: a primary-button click (or submit) on an active, interactable button invokes the
// click listeners. Game buttons derive from it and replace the pointer handlers they need.
class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    Listeners<> onClick;

    void OnPointerClick(PointerEventData &eventData) override;
    void OnSubmit() override;

protected:
    // Invokes onClick when the button is active and interactable.
    void Press();
};

} // namespace engine
