/*
 * Keeps a toggle's state, its graphic and the exclusivity of its group in step. Clicks and submits
 * pass through Flip to SetIsOn, which asks the group to turn the others off; that comes back as
 * SetIsOn(false) on those that are on. Toggles register with their group when enabled and leave it
 * when disabled, with isOn kept.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

void ToggleGroup::RegisterToggle(Toggle *toggle) {
    for (const auto &h : _toggles)
        if (h.Get() == toggle)
            return;
    _toggles.emplace_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle *toggle) {
    // Handles whose toggle is gone are dropped on the same pass.
    std::erase_if(_toggles, [toggle](const Handle<Toggle> &h) { return !h.Get() || h.Get() == toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle *toggle) {
    // A copy, because SetIsOn runs listeners that may register or unregister toggles during the
    // loop.
    std::vector<Handle<Toggle>> toggles = _toggles;
    for (const auto &h : toggles)
        if (Toggle *t = h.Get(); t && t != toggle && t->isOn)
            t->SetIsOn(false);
}

bool ToggleGroup::AnyTogglesOn() const {
    return !ActiveToggles().empty();
}

std::vector<Toggle *> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle *> out;
    for (const auto &h : _toggles)
        if (Toggle *t = h.Get(); t && t->isOn)
            out.push_back(t);
    return out;
}

void Toggle::SetIsOn(bool on, bool notify) {
    ToggleGroup *g = group.Get();
    if (!on && g && !g->allowSwitchOff && isOn && isActiveAndEnabled()) {
        bool othersOn = false;
        for (Toggle *t : g->ActiveToggles())
            othersOn = othersOn || t != this;
        if (!othersOn)
            return;
    }
    if (isOn == on)
        return;
    // Set before notifying the group: without allowSwitchOff, the others refuse to go off unless
    // they find this one on. With A on, turning B on makes A's listeners hear false before B's
    // hear true.
    isOn = on;
    if (on && g && isActiveAndEnabled())
        g->NotifyToggleOn(this);
    UpdateGraphic();
    if (notify)
        onValueChanged.Invoke(isOn);
}

void Toggle::SetGroup(ToggleGroup *newGroup) {
    if (ToggleGroup *old = group.Get())
        old->UnregisterToggle(this);
    group = Handle<ToggleGroup>(newGroup);
    if (newGroup && isActiveAndEnabled()) {
        newGroup->RegisterToggle(this);
        if (isOn)
            newGroup->NotifyToggleOn(this);
    }
}

void Toggle::Flip() {
    if (!isActiveAndEnabled() || !IsInteractable())
        return;
    SetIsOn(!isOn);
}

void Toggle::OnPointerClick(PointerEventData &eventData) {
    if (eventData.button == PointerButton::Left)
        Flip();
}

void Toggle::OnSubmit() {
    Flip();
}

void Toggle::OnEnable() {
    if (ToggleGroup *g = group.Get()) {
        // Registered first, since the others' check in SetIsOn sees only registered toggles.
        g->RegisterToggle(this);
        if (isOn)
            g->NotifyToggleOn(this);
    }
    UpdateGraphic();
}

void Toggle::OnDisable() {
    Selectable::OnDisable();
    if (ToggleGroup *g = group.Get())
        g->UnregisterToggle(this);
}

void Toggle::UpdateGraphic() {
    if (Graphic *g = graphic.Get())
        g->SetEnabled(isOn);
}

} // namespace engine
